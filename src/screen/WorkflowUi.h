#pragma once

#include "screen/Commands.h"
#include "study/WorkflowMessages.h"

#include <initializer_list>

namespace dvor {

// What the workflow needs from the screen: the input dialogs, the questions and error
// boxes, the result windows and the set of enabled commands. The application provides the
// real one; tests script one.
class WorkflowUi {
  public:
    virtual ~WorkflowUi() = default;

    // Each dialog edits its record in place and answers false when it was left with
    // Cancel, Esc or the close box (the record is then unchanged).
    virtual bool EditJobData() = 0;
    virtual bool EditRoomData() = 0;
    virtual bool EditInternalLoads() = 0;
    virtual bool EditFacadeData() = 0;
    virtual bool EditWallData() = 0;
    virtual bool EditWindowData() = 0;
    virtual bool EditInnerWallData() = 0;

    // A yes/no question of the workflow (Esc is no) and its error box.
    virtual bool Confirm(WorkflowMessage question) = 0;
    virtual void Error(WorkflowMessage error) = 0;
    // The wrong-operating-time error after the internal loads, with the first reversed
    // period; the screen names it and puts the focus on it when the dialog reopens.
    virtual void WrongLoadPeriod(LoadPeriod /*period*/) {
        Error(WorkflowMessage::WrongOperatingTime);
    }

    // The error of a facade whose windows are larger than its wall; the window dialog opens
    // again after it.
    virtual void WindowsTooLarge(const WindowsBeyondWall& areas) = 0;

    // Replace the result window of the kind; false when no window could be made.
    virtual bool ShowFacadeResults() = 0;
    virtual bool ShowRoomResults() = 0;
    // The room window with the results of another month (the session's month view); the
    // room's own results come back with ShowRoomResults.
    virtual bool ShowMonthResults() { return false; }
    // Takes the facade result window off the desktop, when there is one: its facade's tables
    // were cleared and no other facade took their place.
    virtual void CloseFacadeResults() = 0;

    virtual void EnableCommands(std::initializer_list<TCommand> commands) = 0;
    virtual void DisableCommands(std::initializer_list<TCommand> commands) = 0;
    // The result windows cannot be closed: after a calculation the window-close command
    // is disabled.
    virtual void DisableWindowClose() = 0;
};

} // namespace dvor
