#include "screen/Workflow.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"
#include "calc/WallGain.h"

#include <optional>
#include <utility>

namespace dvor {

bool EditWindowsWithinWall(WorkflowUi& ui, const Input& input) {
    for (;;) {
        if (!ui.EditWindowData()) return false;
        const std::optional<WindowsBeyondWall> areas = WindowsBeyondWallOf(input);
        if (!areas) return true;
        ui.WindowsTooLarge(*areas);
    }
}

bool Workflow::FacadeLimitReached() {
    // The count is a signed 8-bit number: 50 and above refuse.
    if (room_.FacadeCount() < MaxFacades) return false;
    ui_.Error(WorkflowMessage::TooManyFacades);
    return true;
}

void Workflow::EnableAfterCalculation(bool innerWall) {
    if (innerWall)
        ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade});
    else
        ui_.EnableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade, cmInnerWall});
    ui_.DisableWindowClose();
    if (!state_.FacadeDeclined) ui_.EnableCommands({cmPrintRoom, cmSaveRoom});
}

StepOutcome Workflow::RoomCalcCommand() {
    if (!input_.Parameters.ComputeInternalLoads()) ClearInternalLoads(input_);
    if (!state_.NewRoom && !state_.RoomReported && !ui_.Confirm(WorkflowMessage::RoomNotSavedCalc))
        return StepOutcome::Cancelled;
    state_.NewRoom = true;
    const StepOutcome outcome = RunCalculationOf(ElementKind::Facade);
    if (outcome == StepOutcome::Done)
        EnableAfterCalculation(false);
    else if (state_.FacadeWindowOpen)
        state_.NewRoom = false; // the previous room goes on
    return outcome;
}

StepOutcome Workflow::NextFacadeCommand() {
    if (FacadeLimitReached()) return StepOutcome::Cancelled;
    const StepOutcome outcome = RunCalculationOf(ElementKind::Facade);
    if (outcome == StepOutcome::Done) EnableAfterCalculation(false);
    return outcome;
}

StepOutcome Workflow::InnerWallCommand() {
    if (FacadeLimitReached()) return StepOutcome::Cancelled;
    const StepOutcome outcome = RunCalculationOf(ElementKind::Inner);
    if (outcome == StepOutcome::Done) EnableAfterCalculation(true);
    return outcome;
}

StepOutcome Workflow::RunCalculationOf(ElementKind kind) {
    const bool previous = state_.OuterFacade;
    state_.OuterFacade = kind == ElementKind::Facade;
    const StepOutcome outcome = RunCalculation();
    // A calculation given up before its dialogs changed anything leaves the previous facade
    // in the tables, and it is still that kind of element.
    if (outcome == StepOutcome::Cancelled && state_.FacadeReady) state_.OuterFacade = previous;
    return outcome;
}

bool Workflow::FacadeKeptInProject() const {
    // The facade of the tables is an element of a room of the project, which keeps it: the
    // next facade forgets nothing that opening the room again does not show.
    return state_.FacadeAdded && memory_ != nullptr && memory_->projectRoom.has_value();
}

void Workflow::FacadeGone() {
    state_.FacadeReady = false;
    // The facade report would print the new record with the old tables.
    ui_.DisableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade});
}

StepOutcome Workflow::AddFacadeCommand() {
    if (FacadeLimitReached()) return StepOutcome::Cancelled;
    // Only a finished facade can be included; after a cancelled one the command is disabled.
    if (!state_.FacadeReady) return StepOutcome::Cancelled;
    IncludeFacade();
    ui_.EnableCommands({cmPrintRoom, cmSaveRoom});
    return StepOutcome::Done;
}

bool Workflow::ExitCommand() {
    return state_.NewRoom || state_.RoomReported || ui_.Confirm(WorkflowMessage::RoomNotSavedExit);
}

StepOutcome Workflow::RoomStep() {
    bool done = ui_.EditJobData();
    if (done) {
        ui_.DisableCommands({cmPrintRoom, cmSaveRoom, cmPrintFacade, cmSaveFacade});
        for (;;) {
            done = ui_.EditRoomData();
            // The test follows every run of the dialog, a cancelled one included.
            const bool reversed = OperatingTimeReversed(input_.Room);
            if (reversed) ui_.Error(WorkflowMessage::WrongOperatingTime);
            if (!done || !reversed) break;
        }
    }
    if (!done) {
        // Even a cancelled room takes the switch from the room's data as they stand.
        calc_.room.accumulationOn = HasAccumulation(input_.Room);
        return StepOutcome::Cancelled;
    }
    CopyOperatingHours(input_);
    if (input_.Parameters.ComputeInternalLoads()) {
        for (;;) {
            done = ui_.EditInternalLoads();
            const std::optional<LoadPeriod> reversed = FirstReversedLoadPeriod(input_.Loads);
            if (reversed) ui_.WrongLoadPeriod(*reversed);
            if (!done || !reversed) break;
        }
    }
    if (!done) {
        calc_.room.accumulationOn = HasAccumulation(input_.Room);
        return StepOutcome::Cancelled;
    }
    StartRoom(input_, calc_, room_);
    if (memory_ != nullptr) {
        memory_->elements.clear();
        memory_->projectRoom.reset();
    }
    // The facade of the tables belongs to the room before.
    FacadeGone();
    return StepOutcome::Done;
}

StepOutcome Workflow::RunCalculation() {
    const bool newRoom = state_.NewRoom;
    if (newRoom && RoomStep() == StepOutcome::Cancelled) return StepOutcome::Cancelled;
    PrepareRoom(input_, calc_);
    if (!newRoom && !state_.FacadeReported && !FacadeKeptInProject() &&
        !ui_.Confirm(WorkflowMessage::FacadeNotSaved))
        return StepOutcome::Cancelled;
    // A cancelled facade keeps the flags of the one before it.
    if (RunFacade() == StepOutcome::Cancelled) return StepOutcome::Cancelled;
    state_.FacadeAdded = false;
    state_.FacadeReported = false;
    state_.FacadeDeclined = !ui_.Confirm(WorkflowMessage::IncludeQuestion);
    if (!state_.FacadeDeclined) IncludeFacade();
    return StepOutcome::Done;
}

StepOutcome Workflow::RunFacade() {
    const bool outer = state_.OuterFacade;
    // After the room was built again the facade record holds the number of the element it
    // shows; a new element follows the running number.
    const std::int32_t shownNumber = input_.Facade.CalcNumber;
    std::optional<std::int32_t> running;
    if (memory_ != nullptr) running = std::exchange(memory_->runningNumber, std::nullopt);
    if (running) input_.Facade.CalcNumber = *running;
    bool done = false;
    if (outer) {
        NumberFacade(input_, ElementKind::Facade);
        done = ui_.EditFacadeData();
        // From here on the facade record no longer describes the facade of the tables.
        if (done) FacadeGone();
        done = done && ui_.EditWallData();
    } else {
        PrepareInnerWall(input_);
        done = ui_.EditInnerWallData();
        // A cancelled inner wall leaves the facade record as it was.
        if (done) {
            FacadeGone();
            NumberFacade(input_, ElementKind::Inner);
        }
    }
    const bool cleared = done;
    if (done) {
        ui_.DisableCommands({cmPrintFacade, cmSaveFacade});
        ClearFacadeTables(calc_);
        if (outer) done = EditWindowsWithinWall(ui_, input_);
    }
    if (done && outer && NothingToCalculate(input_)) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        done = false;
    }
    if (!done) {
        // The window of the facade before would show figures the tables no longer hold.
        if (cleared) ui_.CloseFacadeResults();
        // The number is given back; one typed as 0 stays, as no number lies below it.
        if (outer && input_.Facade.CalcNumber > 0) --input_.Facade.CalcNumber;
        // Nothing new took the record: it shows the element it showed, with its number.
        if (running && !cleared) {
            memory_->runningNumber = input_.Facade.CalcNumber;
            input_.Facade.CalcNumber = shownNumber;
        }
        return StepOutcome::Cancelled;
    }
    CalcFacade(input_, calc_, state_.Element());
    if (memory_ != nullptr) memory_->calculated = CaptureElement(input_, state_.Element());
    state_.FacadeReady = true;
    state_.FacadeWindowOpen = ui_.ShowFacadeResults();
    return StepOutcome::Done;
}

void Workflow::IncludeFacade() {
    const bool add = !state_.FacadeAdded || ui_.Confirm(WorkflowMessage::AlreadyIncluded);
    if (add) {
        const bool included = IncludeFacadeInRoom(room_, input_, calc_, state_.Element());
        if (included && memory_ != nullptr && memory_->calculated) {
            memory_->elements.push_back(*memory_->calculated);
            memory_->edited = true;
        }
        state_.FacadeAdded = true;
        state_.RoomReported = false;
    } else {
        CalcRoomResults(input_, calc_);
    }
    ui_.ShowRoomResults();
    state_.NewRoom = false;
}

} // namespace dvor
