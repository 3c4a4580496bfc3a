#pragma once

#include "app/RoomMemory.h"
#include "app/WorkflowState.h"
#include "app/WorkflowUi.h"
#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"

namespace dvor {

// The room and facade workflow: the fixed sequence of dialogs, calculations and questions
// behind the calculation commands, and the state that protects unsaved results.
class Workflow {
  public:
    Workflow(Input& input, CalcState& calc, RoomFacades& room, WorkflowState& state, WorkflowUi& ui)
        : input_(input), calc_(calc), room_(room), state_(state), ui_(ui) {}

    // The commands of the calculation menu; each updates the enabled commands.
    void RoomCalcCommand();
    void NextFacadeCommand();
    void InnerWallCommand();
    void AddFacadeCommand();
    // True when the program may end: nothing unsaved, or the user agreed to lose it.
    bool ExitCommand();

    void RunCalculation();
    void RunFacade();
    void IncludeFacade();

    WorkflowState& State() { return state_; }
    // Where the elements included are remembered (the screen keeps them; none by default).
    void RememberElementsIn(RoomMemory& memory) { memory_ = &memory; }

  private:
    bool RoomStep();
    bool FacadeLimitReached();
    void EnableAfterCalculation(bool innerWall);

    Input& input_;
    CalcState& calc_;
    RoomFacades& room_;
    WorkflowState& state_;
    WorkflowUi& ui_;
    RoomMemory* memory_ = nullptr;
};

// The texts of the workflow's questions and errors, with the centring and line-break bytes.
namespace WorkflowText {
extern const char* const WrongOperatingTime;
extern const char* const NothingToCalculate;
extern const char* const TooManyFacades;
extern const char* const RoomNotSavedCalc;
extern const char* const RoomNotSavedExit;
extern const char* const FacadeNotSaved;
extern const char* const IncludeQuestion;
extern const char* const AlreadyIncluded;
} // namespace WorkflowText

} // namespace dvor
