#include "screen/ExplainScreens.h"

#include "screen/Commands.h"
#include "study/RoomMemory.h"
#include "calc/FacadeCalculation.h"
#include "reports/AirExplanation.h"
#include "reports/Explanation.h"
#include "results/ExplainWindow.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace dvor {

namespace {

constexpr int kWidth = 74; // the longest chain line, its margin, the frame and the scroll bar

// The calculation hour of the hour line at the place given, when it is one.
std::optional<CalcHour> HourAt(const CalcState& calc, int place) {
    const int hour = calc.inputs.hourFrom + place;
    if (place < 0 || hour < FirstHour(calc) || hour > LastHour(calc)) return std::nullopt;
    return static_cast<CalcHour>(hour);
}

TRect Bounds(TProgram& program, const TExplainWindow* open) {
    if (open != nullptr) return open->GetBounds();
    const TRect desk = program.DeskTop()->GetExtent();
    const int w = std::min(kWidth, desk.b.x);
    const int x = std::max(0, (desk.b.x - w) / 2);
    return TRect(x, 0, x + w, desk.b.y);
}

void Open(TProgram& program, TExplainWindow::Kind kind, const TExplanation& explanation) {
    TExplainWindow* open = FindExplainWindow(*program.DeskTop(), kind);
    auto window = std::make_unique<TExplainWindow>(
        kind, Bounds(program, open), explanation,
        kind == TExplainWindow::Kind::Room ? cmExplainElementHour : 0);
    if (open != nullptr) program.DeskTop()->Delete(open);
    program.InsertWindow(std::move(window));
}

// The chain of the element at the place given in the room: what its entry kept when it was
// included (its breakdown and tables), read with the records it was calculated from.
std::optional<TExplanation> ExplainKeptElement(const Session& s, int place, CalcHour hour) {
    const std::vector<RoomElement>& kept = s.memory.elements;
    const RoomFacades& room = ShownRoom(s);
    if (place < 0 || place >= room.FacadeCount() || place >= MaxFacades ||
        static_cast<int>(kept.size()) != room.FacadeCount() ||
        room.Breakdowns.size() != kept.size())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(place);
    Input input = ShownInput(s);
    ApplyElement(input, kept[at]);
    return ExplainRoomElementHour(input, ShownCalc(s), room.FacadeList[at], room.Breakdowns[at],
                                  hour);
}

} // namespace

bool ExplainScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    const TCommand command = event.message.command;
    if (command == cmExplainElementHour) {
        const auto* room = static_cast<const TExplainWindow*>(event.message.infoPtr);
        if (room == nullptr ||
            FindExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Room) != room)
            return true;
        if (const std::optional<TExplanation> chain =
                ExplainKeptElement(s_, event.message.infoInt, room->Hour()))
            Open(program_, TExplainWindow::Kind::Element, *chain);
        return true;
    }
    if (command != cmExplainFacadeHour && command != cmExplainRoomHour) return false;
    if (command == cmExplainFacadeHour) {
        const std::optional<CalcHour> hour = HourAt(s_.calc, event.message.infoInt);
        if (hour)
            Open(program_, TExplainWindow::Kind::Element,
                 ExplainElementHour(s_.input, s_.calc.inputs, s_.calc.element, *hour));
        return true;
    }
    // The room window may show another month than the room's own.
    const std::optional<CalcHour> hour = HourAt(ShownCalc(s_), event.message.infoInt);
    if (hour) {
        // Beside the method: the outdoor air and moisture at the same hour.
        const RoomAirMonth air =
            CalculateRoomAir(ShownInput(s_), ShownCalc(s_), OpenedRoomAir(s_),
                             s_.project.project.AirParameters, OpenedRoomFloorArea(s_));
        Open(program_, TExplainWindow::Kind::Room,
             ExplainRoomAndAirHour(ShownInput(s_), ShownCalc(s_), ShownRoom(s_), air, *hour));
    }
    return true;
}

} // namespace dvor
