/*
 * Drives a calculation from its dialogs to the question whether the facade joins the room. The
 * menu commands set the flags NewRoom and OuterFacade, and RunCalculation reads them to choose the
 * steps: room dialogs, facade dialogs, calculation, inclusion. Cancelled carries a refusal from
 * any step back to the command, which then leaves the menu commands alone. NewRoom stays set until
 * IncludeFacade runs, so a room whose first facade was declined starts again from its dialogs.
 */
#include "app/Workflow.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"

namespace dvor {

namespace WorkflowText {
const char* const WrongOperatingTime = "\x03SPATNA PROVOZNI DOBA!";
const char* const NothingToCalculate = "\x03NENI CO POCITAT!";
const char* const TooManyFacades = "\x03UZ JE TECH FASAD NA JEDNU MISTNOST PRILIS MNOHO !";
const char* const RoomNotSavedCalc =
    "\x03Vypocet posledni mistnosti neni zapsan ani vytisten a bude zapomenut !\r\x03SKUTECNE "
    "POCITAT ?";
const char* const RoomNotSavedExit =
    "\x03Vypocet posledni mistnosti neni zapsan ani vytisten a bude zapomenut !\r\x03SKUTECNE "
    "SKONCIT ?";
const char* const FacadeNotSaved =
    "\x03Vypocet posledni fasady neni zapsan ani vytisten a bude zapomenut !\r\x03SKUTECNE "
    "POCITAT ?";
const char* const IncludeQuestion = "\x03Zapocitat fasadu do mistnosti ?";
const char* const AlreadyIncluded =
    "\x03Tato fasada uz je do mistnosti zapocitana !\r\x03SKUTECNE PRIPOCITAT ?";
} // namespace WorkflowText

// Called before a facade is added to a going room; RoomCalcCommand skips it because it starts a
// new one.
bool Workflow::FacadeLimitReached() {
    // The count is a signed 8-bit number: 50 and above refuse.
    if (static_cast<std::int8_t>(room_.FacadeCount) < MaxFacades) return false;
    ui_.Error(WorkflowText::TooManyFacades);
    return true;
}

void Workflow::EnableAfterCalculation(bool innerWall) {
    if (innerWall)
        ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade});
    else
        ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade, cmInnerWall});
    ui_.DisableWindowClose();
    // A declined facade leaves the room's print and save commands as they were.
    if (!state_.FacadeDeclined) ui_.EnableCommands({cmPrintRoom, cmSaveRoom});
}

void Workflow::RoomCalcCommand() {
    // With this parameter off RoomStep never opens the loads dialog, so the user could not change
    // loads left in the input.
    if (!input_.Parameters.ComputeInternalLoads()) ClearInternalLoads(input_);
    if (!state_.NewRoom && !state_.RoomReported && !ui_.Confirm(WorkflowText::RoomNotSavedCalc))
        return;
    state_.OuterFacade = true;
    state_.NewRoom = true;
    RunCalculation();
    if (!state_.Cancelled)
        EnableAfterCalculation(false);
    else if (state_.FacadeWindowOpen)
        state_.NewRoom = false; // the previous room goes on
}

void Workflow::NextFacadeCommand() {
    if (FacadeLimitReached()) return;
    state_.OuterFacade = true;
    RunCalculation();
    if (!state_.Cancelled) EnableAfterCalculation(false);
}

void Workflow::InnerWallCommand() {
    if (FacadeLimitReached()) return;
    state_.OuterFacade = false;
    RunCalculation();
    if (!state_.Cancelled) EnableAfterCalculation(true);
}

void Workflow::AddFacadeCommand() {
    if (FacadeLimitReached()) return;
    IncludeFacade();
    ui_.EnableCommands({cmPrintRoom, cmSaveRoom});
}

// NewRoom counts as nothing to lose, because no facade has been included yet.
bool Workflow::ExitCommand() {
    return state_.NewRoom || state_.RoomReported || ui_.Confirm(WorkflowText::RoomNotSavedExit);
}

// Job, room and internal-load dialogs of a new room; false when one was cancelled.
bool Workflow::RoomStep() {
    state_.Cancelled = !ui_.EditJobData();
    if (!state_.Cancelled) {
        ui_.DisableCommands({cmPrintRoom, cmSaveRoom, cmPrintFacade, cmSaveFacade});
        // Repeats until the hours are in order: 8 to 6 shows the error and opens the dialog again,
        // while 8 to 8 passes.
        for (;;) {
            state_.Cancelled = !ui_.EditRoomData();
            // The test follows every run of the dialog, a cancelled one included.
            if (input_.Room.OperTo < input_.Room.OperFrom)
                ui_.Error(WorkflowText::WrongOperatingTime);
            if (state_.Cancelled || input_.Room.OperTo >= input_.Room.OperFrom) break;
        }
    }
    // Set even after a cancel, from the room's data as they stand.
    calc_.AccumulationOn = input_.Room.SurroundMass > 0.0;

    if (!state_.Cancelled) {
        CopyOperatingHours(input_);
        if (input_.Parameters.ComputeInternalLoads()) {
            for (;;) {
                state_.Cancelled = !ui_.EditInternalLoads();
                const bool reversed = LoadHoursReversed(input_.Loads);
                if (reversed) ui_.Error(WorkflowText::WrongOperatingTime);
                if (state_.Cancelled || !reversed) break;
            }
        }
    }
    if (state_.Cancelled) return false;
    // Reached only when every dialog was accepted, so a cancel keeps the previous room and its
    // remembered elements, and RoomCalcCommand can go on with them.
    StartRoom(input_, calc_, room_);
    if (memory_ != nullptr) memory_->elements.clear();
    return true;
}

void Workflow::RunCalculation() {
    state_.Cancelled = false;
    if (state_.NewRoom) RoomStep();
    if (!state_.Cancelled) PrepareRoom(input_, calc_);
    if (!state_.Cancelled) {
        // For a new room the question about the last facade is skipped. Otherwise an unreported
        // facade needs the user's consent, and a refusal counts as a cancel.
        if (state_.NewRoom || state_.FacadeReported || ui_.Confirm(WorkflowText::FacadeNotSaved)) {
            RunFacade();
            state_.FacadeAdded = false;
            state_.FacadeReported = false;
        } else {
            state_.Cancelled = true;
        }
    }
    // RunFacade may have cancelled too, so the flag is tested again before the question.
    if (!state_.FacadeAdded && !state_.Cancelled) {
        if (ui_.Confirm(WorkflowText::IncludeQuestion)) {
            IncludeFacade();
            state_.FacadeDeclined = false;
        } else {
            state_.FacadeDeclined = true;
        }
    }
}

void Workflow::RunFacade() {
    TFacadeData& facade = input_.Facade;
    // Raised before the dialogs, so every early return below must lower it again: 4 becomes 5, and
    // a cancel makes it 4.
    ++facade.CalcNumber;
    if (state_.OuterFacade) {
        state_.Cancelled = !ui_.EditFacadeData();
        if (!state_.Cancelled) state_.Cancelled = !ui_.EditWallData();
    } else {
        PrepareInnerWall(input_);
        state_.Cancelled = !ui_.EditInnerWallData();
        // After a cancel these are the proposals, that is, unchanged.
        facade.FacadeName = input_.InnerWall.FacadeName;
        facade.CalcNumber = input_.InnerWall.CalcNumber;
    }
    if (!state_.Cancelled) {
        // A cancel in the dialogs above skips this, and the previous facade can still be printed
        // or saved.
        ui_.DisableCommands({cmPrintFacade, cmSaveFacade});
        ClearFacadeTables(calc_);
        if (state_.OuterFacade) state_.Cancelled = !ui_.EditWindowData();
    }
    if (state_.Cancelled) {
        --facade.CalcNumber; // the number is given back
        return;
    }
    // Both conditions must hold: a wall without windows or a window without wall thickness is
    // still calculated. Inner walls are not tested.
    if (state_.OuterFacade && input_.Window.WindowCount == 0 && input_.Wall.Thickness == 0.0) {
        ui_.Error(WorkflowText::NothingToCalculate);
        --facade.CalcNumber;
        state_.Cancelled = true;
        return;
    }
    CalcFacade(input_, calc_, state_.OuterFacade);
    if (memory_ != nullptr) memory_->calculated = CaptureElement(input_, state_.OuterFacade);
    state_.FacadeWindowOpen = ui_.ShowFacadeResults();
}

void Workflow::IncludeFacade() {
    // Agreeing to the second question adds the same facade once more, in the room and in the
    // remembered elements.
    const bool add = !state_.FacadeAdded || ui_.Confirm(WorkflowText::AlreadyIncluded);
    if (add) {
        const bool included = IncludeFacadeInRoom(room_, input_, calc_, state_.OuterFacade);
        // An element is remembered only if the room took it, which keeps the list in step with the
        // room.
        if (included && memory_ != nullptr && memory_->calculated)
            memory_->elements.push_back(*memory_->calculated);
        state_.FacadeAdded = true;
        // The room has changed, so a new room or the exit asks again before its results are lost.
        state_.RoomReported = false;
    } else {
        // Nothing is added here, but the results are calculated again for the window shown below.
        CalcRoomResults(input_, calc_);
    }
    state_.RoomWindowOpen = ui_.ShowRoomResults();
    state_.NewRoom = false;
}

} // namespace dvor
