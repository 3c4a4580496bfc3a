#pragma once

#include "study/RoomMemory.h"
#include "screen/WorkflowState.h"
#include "screen/WorkflowUi.h"

#include <cstddef>
#include <functional>
#include <string>

namespace dvor {

// Changes to a room after its elements were included: one element edited in its dialogs or
// removed, the room's own data edited, or another month chosen. Each recalculates the room
// from its remembered elements and shows the result windows again.
class RoomEditing {
  public:
    RoomEditing(Input& input, CalcState& calc, RoomFacades& room, WorkflowState& state,
                WorkflowUi& ui, RoomMemory& memory)
        : input_(input), calc_(calc), room_(room), state_(state), ui_(ui), memory_(memory) {}

    // The element's dialogs, prefilled; false (nothing changed) when one was cancelled.
    bool EditElement(std::size_t index);
    // Removes the element after the question; false when declined or refused.
    bool DeleteElement(std::size_t index);
    // The room and internal-load dialogs with the workflow's hour checks; every element is
    // then calculated again.
    bool EditRoomData();
    // The room for another month, as if it had been typed in the room dialog.
    void ChooseMonth(int month);

    // Asked after the room dialog with a changed name: true when the name is refused, which
    // the check has told the user; the dialog then comes again.
    using NameCheck = std::function<bool(const std::string& name)>;
    void CheckNamesWith(NameCheck check) { nameRefused_ = std::move(check); }

    // The room from its elements, the element `shown` in the facade window, which keeps its
    // own number there and in its report.
    void Recalculate(std::size_t shown);

  private:
    // Before the facade record takes an element's own number.
    void KeepRunningNumber();
    bool EditOuterFacade();
    bool HasElements() const { return !memory_.elements.empty(); }

    Input& input_;
    CalcState& calc_;
    RoomFacades& room_;
    WorkflowState& state_;
    WorkflowUi& ui_;
    RoomMemory& memory_;
    NameCheck nameRefused_;
};

} // namespace dvor
