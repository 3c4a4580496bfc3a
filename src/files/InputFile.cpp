#include "files/InputFile.h"

#include "files/FileAccess.h"
#include "files/RecordBytes.h"
#include "model/FieldTable.h"

#include <algorithm>

namespace dvor {

namespace {

// The numeric fields of the record, each checked against its range.
constexpr FieldId kStoredNumbers[] = {
    FieldId::Month,         FieldId::IndoorTemp,  FieldId::IndoorRise,  FieldId::OperFrom,
    FieldId::OperTo,        FieldId::Altitude,    FieldId::CleanCorr,   FieldId::SurroundMass,
    FieldId::Overshoot,     FieldId::Azimuth,     FieldId::Slope,       FieldId::WindowCount,
    FieldId::ShadingCoef,   FieldId::WindowU,     FieldId::GlassWidth,  FieldId::GlassHeight,
    FieldId::ShadeDistH,    FieldId::ShadeDistV,  FieldId::ShadeDepthH, FieldId::ShadeDepthV,
    FieldId::FrameWidthH,   FieldId::FrameWidthV, FieldId::Thickness,   FieldId::Absorptivity,
    FieldId::WallU,         FieldId::WallWidth,   FieldId::WallHeight,  FieldId::Persons,
    FieldId::PersonsFrom,   FieldId::PersonsTo,   FieldId::LightPower,  FieldId::LightSimult,
    FieldId::LightResidual, FieldId::LightFrom,   FieldId::LightTo,     FieldId::TechLoad,
    FieldId::TechFrom,      FieldId::TechTo,      FieldId::OtherLoad,   FieldId::OtherFrom,
    FieldId::OtherTo,
};

FileMessage Error(std::string text) {
    return {FileMessage::Kind::Error, std::move(text)};
}

std::string Centred(const std::string& line) {
    return std::string(1, kCentre) + line;
}

std::string TwoLines(const std::string& first, const std::string& second) {
    return Centred(first) + kLineBreak + Centred(second);
}

} // namespace

TInputFileRecord TInputFileRecord::FromInput(const Input& input) {
    TInputFileRecord r;
    ApplyInputRecord(r.data, input, LoadAs::NewRoom);
    return r;
}

void ApplyInputRecord(Input& input, const Input& stored, LoadAs as) {
    input.Facade.FacadeName = stored.Facade.FacadeName;
    input.Facade.Azimuth = stored.Facade.Azimuth;
    input.Facade.Slope = stored.Facade.Slope;
    input.Window = stored.Window;
    input.Wall = stored.Wall;
    if (as == LoadAs::Facade) return;
    input.Job = stored.Job;
    input.Room = stored.Room;
    input.Loads = stored.Loads;
}

std::array<std::uint8_t, TInputFileRecord::Size> TInputFileRecord::Encode() const {
    const Input& d = data;
    RecordWriter w;
    w.LString(d.Job.JobName, 60);
    w.LString(d.Job.JobNumber, 20);
    w.LString(d.Room.RoomName, 20);
    w.Int32(d.Room.Month);
    w.Real(d.Room.IndoorTemp);
    w.Real(d.Room.IndoorRise);
    w.Int32(d.Room.OperFrom);
    w.Int32(d.Room.OperTo);
    w.Real(d.Room.Altitude);
    w.Real(d.Room.CleanCorr);
    w.Real(d.Room.SurroundMass);
    w.Int32(d.Room.Overshoot);
    w.LString(d.Facade.FacadeName, 30);
    w.Real(d.Facade.Azimuth);
    w.Real(d.Facade.Slope);
    w.Int32(d.Window.WindowCount);
    w.Real(d.Window.ShadingCoef);
    w.Real(d.Window.WindowU);
    w.Real(d.Window.GlassWidth);
    w.Real(d.Window.GlassHeight);
    w.Real(d.Window.ShadeDistH);
    w.Real(d.Window.ShadeDistV);
    w.Real(d.Window.ShadeDepthH);
    w.Real(d.Window.ShadeDepthV);
    w.Real(d.Window.FrameWidthH);
    w.Real(d.Window.FrameWidthV);
    w.Real(d.Wall.Thickness);
    w.Real(d.Wall.Absorptivity);
    w.Real(d.Wall.WallU);
    w.Real(d.Wall.WallWidth);
    w.Real(d.Wall.WallHeight);
    w.Real(d.Loads.Persons);
    w.Int32(d.Loads.PersonsFrom);
    w.Int32(d.Loads.PersonsTo);
    w.Real(d.Loads.LightPower);
    w.Real(d.Loads.LightSimult);
    w.Real(d.Loads.LightResidual);
    w.Int32(d.Loads.LightFrom);
    w.Int32(d.Loads.LightTo);
    w.Real(d.Loads.TechLoad);
    w.Int32(d.Loads.TechFrom);
    w.Int32(d.Loads.TechTo);
    w.LString(d.Loads.OtherText, 40);
    w.Real(d.Loads.OtherLoad);
    w.Int32(d.Loads.OtherFrom);
    w.Int32(d.Loads.OtherTo);
    std::array<std::uint8_t, Size> out{};
    std::copy_n(w.Bytes().begin(), std::min(Size, w.Bytes().size()), out.begin());
    return out;
}

TInputFileRecord TInputFileRecord::Decode(std::span<const std::uint8_t> bytes) {
    TInputFileRecord r;
    Input& d = r.data;
    RecordReader in(bytes.data(), std::min(bytes.size(), Size));
    d.Job.JobName = in.LString(60);
    d.Job.JobNumber = in.LString(20);
    d.Room.RoomName = in.LString(20);
    d.Room.Month = in.Int32();
    d.Room.IndoorTemp = in.Real();
    d.Room.IndoorRise = in.Real();
    d.Room.OperFrom = in.Int32();
    d.Room.OperTo = in.Int32();
    d.Room.Altitude = in.Real();
    d.Room.CleanCorr = in.Real();
    d.Room.SurroundMass = in.Real();
    d.Room.Overshoot = in.Int32();
    d.Facade.FacadeName = in.LString(30);
    d.Facade.Azimuth = in.Real();
    d.Facade.Slope = in.Real();
    d.Window.WindowCount = in.Int32();
    d.Window.ShadingCoef = in.Real();
    d.Window.WindowU = in.Real();
    d.Window.GlassWidth = in.Real();
    d.Window.GlassHeight = in.Real();
    d.Window.ShadeDistH = in.Real();
    d.Window.ShadeDistV = in.Real();
    d.Window.ShadeDepthH = in.Real();
    d.Window.ShadeDepthV = in.Real();
    d.Window.FrameWidthH = in.Real();
    d.Window.FrameWidthV = in.Real();
    d.Wall.Thickness = in.Real();
    d.Wall.Absorptivity = in.Real();
    d.Wall.WallU = in.Real();
    d.Wall.WallWidth = in.Real();
    d.Wall.WallHeight = in.Real();
    d.Loads.Persons = in.Real();
    d.Loads.PersonsFrom = in.Int32();
    d.Loads.PersonsTo = in.Int32();
    d.Loads.LightPower = in.Real();
    d.Loads.LightSimult = in.Real();
    d.Loads.LightResidual = in.Real();
    d.Loads.LightFrom = in.Int32();
    d.Loads.LightTo = in.Int32();
    d.Loads.TechLoad = in.Real();
    d.Loads.TechFrom = in.Int32();
    d.Loads.TechTo = in.Int32();
    d.Loads.OtherText = in.LString(40);
    d.Loads.OtherLoad = in.Real();
    d.Loads.OtherFrom = in.Int32();
    d.Loads.OtherTo = in.Int32();
    return r;
}

bool ValidateInputRecord(const TInputFileRecord& record) {
    return FieldsInRange(record.data, kStoredNumbers);
}

std::optional<TInputFileRecord> ReadInputRecord(const std::string& fileName) {
    const auto bytes = ReadFilePrefix(fileName, TInputFileRecord::Size);
    if (!bytes || bytes->size() != TInputFileRecord::Size) return std::nullopt;
    TInputFileRecord record = TInputFileRecord::Decode(*bytes);
    if (!ValidateInputRecord(record)) return std::nullopt;
    return record;
}

LoadOutcome ReadInputFile(Input& input, const std::string& fileName, LoadAs as, bool newRoomFlag,
                          bool showMessages) {
    // Names are not cut to the old 79 characters: a Linux path is often longer, and a cut
    // one names another file.
    const std::string& name = fileName;
    LoadOutcome outcome;

    const std::optional<std::uintmax_t> size = FileSize(name);
    if (!FileExists(name) || (size && *size == 0)) {
        if (showMessages)
            outcome.message =
                Error(TwoLines("DATOVY SOUBOR " + name + " NENALEZEN, NEBO JE PRAZDNY",
                               "POCITAM S VLASTNIMI DATY"));
        if (as == LoadAs::NewRoom && newRoomFlag) SetInputDefaults(input);
        return outcome;
    }

    // The file is read into a separate record; the live records change only after the
    // whole record has passed the range check.
    const std::optional<TInputFileRecord> record = ReadInputRecord(name);
    if (!record) {
        outcome.result = FileResult::Failure(
            ReadFilePrefix(name, TInputFileRecord::Size) ? FileStep::Content : FileStep::Read, 0);
        if (as == LoadAs::NewRoom) {
            if (showMessages)
                outcome.message =
                    Error(TwoLines("CHYBA PRI CTENI DATOVEHO SOUBORU", "POCITAM S VLASTNIMI DATY"));
            SetInputDefaults(input);
        } else if (showMessages) {
            outcome.message =
                Error(TwoLines("CHYBA PRI CTENI DATOVEHO SOUBORU", "NACTENE HODNOTY IGNOROVANY"));
        }
        return outcome;
    }

    ApplyInputRecord(input, record->data, as);
    outcome.applied = true;
    if (showMessages)
        outcome.message = FileMessage{FileMessage::Kind::Information,
                                      Centred("DATA PRECTENA ZE SOUBORU " + name)};
    return outcome;
}

SaveOutcome WriteInputFile(const Input& input, const std::string& fileName, KeepOld keep) {
    const auto bytes = TInputFileRecord::FromInput(input).Encode();
    SaveOutcome outcome;
    outcome.result = WriteFileAtomically(
        fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        keep);
    if (!outcome.result.Ok()) outcome.message = Error(Centred("CHYBA PRI ZAPISU DATOVEHO SOUBORU"));
    return outcome;
}

} // namespace dvor
