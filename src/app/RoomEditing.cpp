/*
 * Changes a room that already has elements: one element, the room data or the month. The dialogs
 * write straight into input_, so each edit keeps a copy and puts it back if the user declines.
 * Accepted changes end in Recalculate, which rebuilds the room from the kept elements, resets the
 * workflow state and shows the results again.
 */
#include "app/RoomEditing.h"

#include "app/Workflow.h"

namespace dvor {

namespace RoomEditingText {
const char* const DeleteQuestion = "\x03Odstranit prvek z mistnosti ?";
const char* const LastElement = "\x03MISTNOST MUSI MIT ASPON JEDEN PRVEK !";
const char* const FirstMustBeFacade = "\x03PRVNI PRVEK MISTNOSTI MUSI BYT FASADA !";
} // namespace RoomEditingText

bool RoomEditing::EditOuterFacade() {
    // The dialogs run in the order facade, wall, window, and the first one declined skips the
    // rest. Restoring the input is left to the caller.
    if (!ui_.EditFacadeData() || !ui_.EditWallData() || !ui_.EditWindowData()) return false;
    // Either part is enough: a facade with windows may have zero wall thickness, and a wall with
    // thickness needs no window. Only when both are missing is it refused.
    if (input_.Window.WindowCount == 0 && input_.Wall.Thickness == 0.0) {
        ui_.Error(WorkflowText::NothingToCalculate);
        return false;
    }
    return true;
}

bool RoomEditing::EditElement(std::size_t index) {
    if (index >= memory_.elements.size()) return false;
    const Input before = input_;
    KeptElement& element = memory_.elements[index];
    ApplyElement(input_, element);
    input_.Facade.CalcNumber = element.facade.CalcNumber; // the dialog shows the element's own
    const bool accepted = element.outer ? EditOuterFacade() : ui_.EditInnerWallData();
    if (!accepted) {
        // ApplyElement and the dialogs have already changed input_, so the whole input goes back;
        // the kept element was not touched yet.
        input_ = before;
        return false;
    }
    if (!element.outer) {
        // As after the inner-wall dialog: the list shows the wall's name and number.
        input_.Facade.FacadeName = input_.InnerWall.FacadeName;
        input_.Facade.CalcNumber = input_.InnerWall.CalcNumber;
    }
    // Captured while input_ still holds the element's own number, and only then is the running
    // number restored. Editing element 2 when the running number is 5 stores 2 and leaves 5 in the
    // input.
    element = CaptureElement(input_, element.outer);
    input_.Facade.CalcNumber = before.Facade.CalcNumber;
    Recalculate(index);
    return true;
}

bool RoomEditing::DeleteElement(std::size_t index) {
    std::vector<KeptElement>& elements = memory_.elements;
    if (index >= elements.size()) return false;
    if (elements.size() == 1) {
        ui_.Error(RoomEditingText::LastElement);
        return false;
    }
    // Once the first element goes, elements[1] becomes the first and must be a facade. The size
    // test above ensures that it exists.
    if (index == 0 && !elements[1].outer) {
        ui_.Error(RoomEditingText::FirstMustBeFacade);
        return false;
    }
    if (!ui_.Confirm(RoomEditingText::DeleteQuestion)) return false;
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    // The size is read after the erase, so this is the last remaining element.
    Recalculate(elements.size() - 1);
    return true;
}

bool RoomEditing::EditRoomData() {
    const Input before = input_;
    bool accepted = false;
    for (;;) {
        accepted = ui_.EditRoomData();
        if (input_.Room.OperTo < input_.Room.OperFrom) ui_.Error(WorkflowText::WrongOperatingTime);
        // Declining always leaves the loop; accepting leaves it only with hours in order. From 8
        // to 8 passes, while from 17 to 8 asks again.
        if (!accepted || input_.Room.OperTo >= input_.Room.OperFrom) break;
    }
    // Done only if an operating hour differs from the copy taken on entry, and before the internal
    // loads are edited and checked.
    if (accepted &&
        (input_.Room.OperFrom != before.Room.OperFrom || input_.Room.OperTo != before.Room.OperTo))
        CopyOperatingHours(input_);
    if (accepted && input_.Parameters.ComputeInternalLoads()) {
        for (;;) {
            accepted = ui_.EditInternalLoads();
            const bool reversed = LoadHoursReversed(input_.Loads);
            if (reversed) ui_.Error(WorkflowText::WrongOperatingTime);
            if (!accepted || !reversed) break;
        }
    }
    if (!accepted) {
        input_ = before;
        return false;
    }
    // SIZE_MAX lies beyond every index, which makes Recalculate show the last element.
    Recalculate(SIZE_MAX);
    return true;
}

void RoomEditing::ChooseMonth(int month) {
    input_.Room.Month = month;
    Recalculate(SIZE_MAX);
}

void RoomEditing::Recalculate(std::size_t shown) {
    if (!input_.Parameters.ComputeInternalLoads()) ClearInternalLoads(input_);
    calc_.AccumulationOn = input_.Room.SurroundMass > 0.0;
    RebuildRoom(input_, calc_, room_, memory_.elements, shown);
    if (HasElements()) {
        // The same choice as in RebuildRoom, so the remembered element is the one whose facade
        // tables are in calc_. With three elements, SIZE_MAX gives index 2.
        const std::size_t index =
            shown < memory_.elements.size() ? shown : memory_.elements.size() - 1;
        memory_.calculated = memory_.elements[index];
        state_.OuterFacade = memory_.elements[index].outer;
        state_.FacadeWindowOpen = ui_.ShowFacadeResults();
    }
    state_.NewRoom = false;
    state_.FacadeAdded = true;
    state_.FacadeDeclined = false;
    state_.FacadeReported = false;
    state_.RoomReported = false;
    state_.RoomWindowOpen = ui_.ShowRoomResults();
    ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade, cmPrintRoom, cmSaveRoom});
    if (state_.OuterFacade) ui_.EnableCommands({cmInnerWall});
    ui_.DisableWindowClose();
}

} // namespace dvor
