/*
 * Loads and saves the one-record input data file and words the messages about it. A load goes from
 * a check of the file's size through ReadInputRecord, which decodes and range-checks into a record
 * of its own, to ApplyInputRecord, which changes the live input last. A save copies the stored
 * fields out with FromInput, encodes them and hands the bytes to the atomic write. The field
 * table's list of stored fields serves both the encoding and the decoding, so the two agree on the
 * layout.
 */
#include "files/InputFile.h"

#include "files/FieldCoding.h"
#include "files/FileAccess.h"
#include "model/FieldTable.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dvor {

namespace {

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
    // The facade's fields are taken one by one, so whatever else input.Facade holds, which the
    // file does not store, keeps its live value.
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
    RecordWriter w;
    WriteFields(w, data, StoredFields(StoredIn::InputFile));
    std::array<std::uint8_t, Size> out{};
    // A shorter writing leaves zeros from out{} at the end, and a longer one is cut at Size, so
    // the record has the same length either way.
    std::copy_n(w.Bytes().begin(), std::min(Size, w.Bytes().size()), out.begin());
    return out;
}

TInputFileRecord TInputFileRecord::Decode(std::span<const std::uint8_t> bytes) {
    TInputFileRecord r;
    // first() needs a count within the span, hence the smaller of the two lengths. The answer of
    // the range check is dropped here; a caller that needs it uses ReadInputRecord or
    // ValidateInputRecord.
    ReadRecord(bytes.first(std::min(bytes.size(), Size)), r.data, StoredIn::InputFile);
    return r;
}

bool ValidateInputRecord(const TInputFileRecord& record) {
    return FieldsInRange(record.data, StoredFields(StoredIn::InputFile));
}

std::optional<TInputFileRecord> ReadInputRecord(const std::string& fileName) {
    std::array<std::uint8_t, TInputFileRecord::Size> bytes;
    // The one record is returned in place, so it is not copied on the way out.
    std::optional<TInputFileRecord> record;
    if (!ReadFileStart(fileName, bytes)) return record;
    // The range check goes along with the reading, into a record of its own.
    record.emplace();
    if (!ReadRecord(bytes, record->data, StoredIn::InputFile)) record.reset();
    return record;
}

LoadOutcome ReadInputFile(Input& input, const std::string& fileName, LoadAs as, bool newRoomFlag,
                          bool showMessages) {
    // Names are not cut to the old 79 characters: a Linux path is often longer, and a cut
    // one names another file.
    const std::string& name = fileName;
    LoadOutcome outcome;

    const std::optional<std::uintmax_t> size = FileSize(name);
    // A file that exists but whose size cannot be told is not taken for an empty one: it goes on
    // to the reading and may fail there.
    if (!FileExists(name) || (size && *size == 0)) {
        if (showMessages)
            outcome.message =
                Error(TwoLines("DATOVY SOUBOR " + QuotedName(name) + " NENALEZEN, NEBO JE PRAZDNY",
                               "POCITAM S VLASTNIMI DATY"));
        if (as == LoadAs::NewRoom && newRoomFlag) SetInputDefaults(input);
        return outcome;
    }

    // The file is read into a separate record; the live records change only after the
    // whole record has passed the range check.
    const std::optional<TInputFileRecord> record = ReadInputRecord(name);
    if (!record) {
        // An absent record does not say why, so the file is asked again: if Size bytes can be
        // read, the content was at fault, otherwise the reading.
        outcome.result = FileResult::Failure(
            ReadFilePrefix(name, TInputFileRecord::Size) ? FileStep::Content : FileStep::Read, 0);
        if (as == LoadAs::NewRoom) {
            if (showMessages)
                outcome.message =
                    Error(TwoLines("CHYBA PRI CTENI DATOVEHO SOUBORU", "POCITAM S VLASTNIMI DATY"));
            // Unlike for a missing file, the defaults are set here whatever newRoomFlag says.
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
                                      Centred("DATA PRECTENA ZE SOUBORU " + QuotedName(name))};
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
