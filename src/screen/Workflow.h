#pragma once

#include "study/RoomMemory.h"
#include "screen/WorkflowState.h"
#include "screen/WorkflowUi.h"
#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"

namespace dvor {

// The window dialog, opened again after the error while the facade's windows are larger than
// its wall; false when it was left with Cancel.
bool EditWindowsWithinWall(WorkflowUi& ui, const Input& input);

// How a step of the workflow ended: run to its end, or left at a dialog or question.
enum class StepOutcome { Done, Cancelled };

// The room and facade workflow: the fixed sequence of dialogs, calculations and questions
// behind the calculation commands, and the state that protects unsaved results.
class Workflow {
  public:
    Workflow(Input& input, CalcState& calc, RoomFacades& room, WorkflowState& state, WorkflowUi& ui)
        : input_(input), calc_(calc), room_(room), state_(state), ui_(ui) {}

    // The commands of the calculation menu; each updates the enabled commands and answers
    // whether it ran to its end.
    StepOutcome RoomCalcCommand();
    StepOutcome NextFacadeCommand();
    StepOutcome InnerWallCommand();
    StepOutcome AddFacadeCommand();
    // True when the program may end: nothing unsaved, or the user agreed to lose it.
    bool ExitCommand();

    WorkflowState& State() { return state_; }
    // Where the elements included are remembered (the screen keeps them; none by default).
    void RememberElementsIn(RoomMemory& memory) { memory_ = &memory; }

  private:
    // The dialogs of a new room when one is due, then the element and the question whether
    // to add it to the room.
    StepOutcome RunCalculation();
    // Job, room and internal-load dialogs of a new room.
    StepOutcome RoomStep();
    // The dialogs and the calculation of one facade or inner wall, and its result window.
    StepOutcome RunFacade();
    void IncludeFacade();
    // Runs a calculation of an outer facade or an inner wall.
    StepOutcome RunCalculationOf(ElementKind kind);
    // The facade of the tables can no longer be included: the command is disabled.
    void FacadeGone();
    // Whether the facade of the tables is an element of the project's room the screen shows.
    bool FacadeKeptInProject() const;
    bool FacadeLimitReached();
    void EnableAfterCalculation(bool innerWall);

    Input& input_;
    CalcState& calc_;
    RoomFacades& room_;
    WorkflowState& state_;
    WorkflowUi& ui_;
    RoomMemory* memory_ = nullptr;
};

} // namespace dvor
