#include "batch/BatchRoomFiles.h"

#include "calc/ProjectCalculation.h"
#include "calc/RoomFacades.h"
#include "calc/WallGain.h"
#include "files/FaultMessages.h"
#include "files/InputFile.h"
#include "files/ProjectFile.h"
#include "model/Input.h"
#include "study/WorkflowMessages.h"
#include "text/QuotedName.h"

#include <string>
#include <vector>

namespace dvor {

namespace {

// A workflow message on one line, with the file it concerns.
BatchError Message(WorkflowMessage message, const std::string& file = "") {
    std::string line(MessageText(message));
    if (!file.empty()) line += " " + QuotedName(file);
    return {line};
}

BatchError ReadError(const std::string& name) {
    return {"CHYBA PRI CTENI DATOVEHO SOUBORU " + QuotedName(name)};
}

// A facade file whose windows are larger than its wall gives a negative net wall; such files
// were always calculated, so it is only told.
void NoteWindowsBeyondWall(const Input& input, const std::string& file, DatRoom& dat) {
    if (const std::optional<WindowsBeyondWall> areas = WindowsBeyondWallOf(input))
        dat.warnings.push_back(QuotedName(file) + ": " + FaultWhat(WindowsBeyondWallFault(*areas)));
}

} // namespace

BatchOr<DatRoom> ReadDatRoom(const BatchOptions& o) {
    if (1 + o.items.size() > static_cast<std::size_t>(MaxFacades))
        return Message(WorkflowMessage::TooManyFacades);

    Input input;
    if (!ReadConfiguration(input.Parameters, o.config,
                           o.configNamed ? ConfigName::Named : ConfigName::Usual)
             .result.Ok())
        return BatchError{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};

    // The room file as a new room: every stored field, the internal-load hours included.
    const std::optional<TInputFileRecord> stored = ReadInputRecord(o.roomFile);
    if (!stored) return ReadError(o.roomFile);
    ApplyInputRecord(input, stored->data, LoadAs::NewRoom);

    if (HoursReversed(input)) return Message(WorkflowMessage::WrongOperatingTime);

    DatRoom dat{{input.Job, input.Room, input.Loads, {}, std::nullopt}, input.Parameters, {}};
    std::vector<RoomElement>& elements = dat.room.Elements;
    elements.reserve(1 + o.items.size());
    if (NothingToCalculate(input)) return Message(WorkflowMessage::NothingToCalculate, o.roomFile);
    NoteWindowsBeyondWall(input, o.roomFile, dat);
    elements.push_back(FacadeElement(input.Facade, input.Window, input.Wall));

    for (const BatchItem& item : o.items) {
        if (const auto* file = std::get_if<std::string>(&item)) {
            const std::optional<TInputFileRecord> facade = ReadInputRecord(*file);
            if (!facade) return ReadError(*file);
            ApplyInputRecord(input, facade->data, LoadAs::Facade);
            if (NothingToCalculate(input))
                return Message(WorkflowMessage::NothingToCalculate, *file);
            NoteWindowsBeyondWall(input, *file, dat);
            elements.push_back(FacadeElement(input.Facade, input.Window, input.Wall));
        } else {
            // The inner wall goes by the name of the facade before it, as on the screen.
            const InnerWallItem& w = std::get<InnerWallItem>(item);
            PrepareInnerWall(input);
            TInnerWallData inner = input.InnerWall;
            inner.WallU = w.wallU;
            inner.TempBehind = w.tempBehind;
            inner.WallWidth = w.width;
            inner.WallHeight = w.height;
            elements.push_back(InnerElement(inner));
        }
    }
    return dat;
}

} // namespace dvor
