/*
 * Opens windows that explain how one hour's value came about, for the current element, for the
 * room, or for one element chosen inside the room's explanation. The first two read the session's
 * present state. The third calculates the kept element again on copies, so the session's tables
 * stay as they are. A new window takes the place of an open one of the same kind.
 */
#include "app/ExplainScreens.h"

#include "app/Commands.h"
#include "app/RoomMemory.h"
#include "calc/FacadeCalculation.h"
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
    // Place 0 is the first calculated hour: with HourFrom 7, place 2 is hour 9. A negative place
    // or one past the last hour gives no value.
    const int hour = calc.HourFrom + place;
    if (place < 0 || hour < FirstHour(calc) || hour > LastHour(calc)) return std::nullopt;
    return static_cast<CalcHour>(hour);
}

TRect Bounds(TProgram& program, const TExplainWindow* open) {
    // A replacement takes over the bounds of the open window. Otherwise the window is centred: on
    // a desktop 80 wide it gets w = 74 and x = 3, and on one 60 wide it fills the width from x =
    // 0.
    if (open != nullptr) return open->GetBounds();
    const TRect desk = program.DeskTop()->GetExtent();
    const int w = std::min(kWidth, desk.b.x);
    const int x = std::max(0, (desk.b.x - w) / 2);
    return TRect(x, 0, x + w, desk.b.y);
}

void Open(TProgram& program, TExplainWindow::Kind kind, const TExplanation& explanation) {
    TExplainWindow* open = FindExplainWindow(*program.DeskTop(), kind);
    // The new window is built while the old one is still on the desktop, because Bounds reads the
    // old one. Only the Room kind is given a command for choosing an element.
    auto window = std::make_unique<TExplainWindow>(
        kind, Bounds(program, open), explanation,
        kind == TExplainWindow::Kind::Room ? cmExplainElementHour : 0);
    if (open != nullptr) program.DeskTop()->Delete(open);
    program.InsertWindow(std::move(window));
}

// The element at the place given in the room, calculated again from its kept records for the
// prepared room: the same steps that gave the room its tables, so the same values.
std::optional<CalcState> KeptElementState(const Session& s, int place) {
    const std::vector<RoomElement>& kept = s.memory.elements;
    // The kept list must have as many elements as the room counted; otherwise a place in the room
    // need not mean the same element in the list, and no state is returned.
    if (place < 0 || static_cast<std::size_t>(place) >= kept.size() ||
        static_cast<int>(kept.size()) != s.room.FacadeCount)
        return std::nullopt;
    const RoomElement& e = kept[static_cast<std::size_t>(place)];
    Input input = s.input;
    ApplyElement(input, e);
    CalcState calc = s.calc;
    ClearFacadeTables(calc);
    CalcFacade(input, calc, e.IsFacade());
    return calc;
}

} // namespace

bool ExplainScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    const TCommand command = event.message.command;
    if (command == cmExplainElementHour) {
        const auto* room = static_cast<const TExplainWindow*>(event.message.infoPtr);
        // The sender must still be the room window found on the desktop before its Hour() is read.
        // The null test is needed separately, since a null sender would equal a search that found
        // nothing.
        if (room == nullptr ||
            FindExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Room) != room)
            return true;
        const int place = event.message.infoInt;
        if (const std::optional<CalcState> calc = KeptElementState(s_, place)) {
            Input input = s_.input;
            ApplyElement(input, s_.memory.elements[static_cast<std::size_t>(place)]);
            Open(program_, TExplainWindow::Kind::Element,
                 ExplainElementHour(input, *calc, room->Hour()));
        }
        // The command counts as handled even when no window was opened; false is returned only for
        // events that belong elsewhere.
        return true;
    }
    if (command != cmExplainFacadeHour && command != cmExplainRoomHour) return false;
    const std::optional<CalcHour> hour = HourAt(s_.calc, event.message.infoInt);
    if (!hour) return true;
    if (command == cmExplainFacadeHour)
        Open(program_, TExplainWindow::Kind::Element, ExplainElementHour(s_.input, s_.calc, *hour));
    else
        Open(program_, TExplainWindow::Kind::Room,
             ExplainRoomHour(s_.input, s_.calc, s_.room, *hour));
    return true;
}

} // namespace dvor
