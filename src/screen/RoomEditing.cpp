/*
 * Edits the room on the screen: its elements, its own data and its month. An edit works directly
 * on the shared input through the dialogs, with a copy taken beforehand that is put back when the
 * user gives up. Accepted changes end in Recalculate, which rebuilds the whole room from the list
 * of elements and then updates the state, the results on the screen and the available commands.
 */
#include "screen/RoomEditing.h"

#include "screen/Workflow.h"

namespace dvor {

// The dialogs run in this order and the first refusal ends the chain. The input may be half
// changed by then; EditElement restores it.
bool RoomEditing::EditOuterFacade() {
    if (!ui_.EditFacadeData() || !ui_.EditWallData() || !EditWindowsWithinWall(ui_, input_))
        return false;
    if (NothingToCalculate(input_)) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        return false;
    }
    return true;
}

bool RoomEditing::EditElement(std::size_t index) {
    if (index >= memory_.elements.size()) return false;
    // Has to come before ApplyElement, which puts the element's own number into the input; the
    // running number would be lost otherwise.
    KeepRunningNumber();
    const Input before = input_;
    RoomElement& element = memory_.elements[index];
    // The dialogs show the element's own records, its number included.
    ApplyElement(input_, element);
    const bool accepted = element.IsFacade() ? EditOuterFacade() : ui_.EditInnerWallData();
    if (!accepted) {
        input_ = before;
        return false;
    }
    element = CaptureElement(input_, element.Kind);
    Recalculate(index);
    return true;
}

bool RoomEditing::DeleteElement(std::size_t index) {
    std::vector<RoomElement>& elements = memory_.elements;
    if (index >= elements.size()) return false;
    if (elements.size() == 1) {
        ui_.Error(WorkflowMessage::LastElement);
        return false;
    }
    // The list must begin with a facade, so the first element can go only when the second is one
    // too. The check for a single element above guarantees that elements[1] exists.
    if (index == 0 && !elements[1].IsFacade()) {
        ui_.Error(WorkflowMessage::FirstMustBeFacade);
        return false;
    }
    if (!ui_.Confirm(WorkflowMessage::DeleteElement)) return false;
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    Recalculate(elements.size() - 1);
    return true;
}

bool RoomEditing::EditRoomData() {
    const Input before = input_;
    bool accepted = false;
    // Asks again until the operating hours are in order and the name is either unchanged or not
    // refused. Without a nameRefused_ function any name passes.
    for (;;) {
        accepted = ui_.EditRoomData();
        if (OperatingTimeReversed(input_.Room)) ui_.Error(WorkflowMessage::WrongOperatingTime);
        if (!accepted) break;
        if (OperatingTimeReversed(input_.Room)) continue;
        if (input_.Room.RoomName == before.Room.RoomName || !nameRefused_ ||
            !nameRefused_(input_.Room.RoomName))
            break;
    }
    if (accepted &&
        (input_.Room.OperFrom != before.Room.OperFrom || input_.Room.OperTo != before.Room.OperTo))
        CopyOperatingHours(input_);
    if (accepted && input_.Parameters.ComputeInternalLoads()) {
        // Cancelling here undoes the room data accepted above as well, since both share one saved
        // input.
        for (;;) {
            accepted = ui_.EditInternalLoads();
            const std::optional<LoadPeriod> reversed = FirstReversedLoadPeriod(input_.Loads);
            if (reversed) ui_.WrongLoadPeriod(*reversed);
            if (!accepted || !reversed) break;
        }
    }
    if (!accepted) {
        input_ = before;
        return false;
    }
    // SIZE_MAX lies past any index, so Recalculate shows the last element.
    Recalculate(SIZE_MAX);
    return true;
}

void RoomEditing::ChooseMonth(int month) {
    input_.Room.Month = month;
    Recalculate(SIZE_MAX);
}

void RoomEditing::KeepRunningNumber() {
    // Only the first call stores the number; later ones must not replace it with that of an
    // element loaded meanwhile.
    if (!memory_.runningNumber) memory_.runningNumber = input_.Facade.CalcNumber;
}

void RoomEditing::Recalculate(std::size_t shown) {
    KeepRunningNumber();
    if (!input_.Parameters.ComputeInternalLoads()) ClearInternalLoads(input_);
    calc_.room.accumulationOn = HasAccumulation(input_.Room);
    RebuildRoom(input_, calc_, room_, memory_.elements, shown);
    if (HasElements()) {
        // An index past the end means the last element: with three elements SIZE_MAX gives 2.
        // HasElements guards the subtraction against an empty list.
        const std::size_t index =
            shown < memory_.elements.size() ? shown : memory_.elements.size() - 1;
        memory_.calculated = memory_.elements[index];
        state_.OuterFacade = memory_.elements[index].IsFacade();
        state_.FacadeWindowOpen = ui_.ShowFacadeResults();
    }
    state_.NewRoom = false;
    state_.FacadeAdded = true;
    state_.FacadeReady = HasElements();
    state_.FacadeDeclined = false;
    // The results are new, so neither the facade nor the room counts as reported any more.
    state_.FacadeReported = false;
    state_.RoomReported = false;
    memory_.edited = true;
    ui_.ShowRoomResults();
    ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade, cmPrintRoom, cmSaveRoom});
    if (state_.OuterFacade) ui_.EnableCommands({cmInnerWall});
    ui_.DisableWindowClose();
}

} // namespace dvor
