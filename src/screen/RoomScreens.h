#pragma once

#include "screen/RoomEditing.h"
#include "screen/Session.h"
#include "screen/WorkflowUi.h"
#include "tv/Event.h"
#include "tv/Window.h"

#include <memory>

namespace dvor {

class TProgram;

// The room's own windows beside the result windows: the list of its elements, the twelve
// months, and the room and facade charts. They are refreshed after every command, so they
// always show the room as it stands.
class RoomScreens {
  public:
    RoomScreens(TProgram& program, Session& session, WorkflowUi& ui)
        : program_(program), s_(session), ui_(ui),
          editing_(s_.input, s_.calc, s_.room, s_.flow, ui, s_.memory) {}

    // Handles the windows' commands; false for any other event.
    bool HandleCommand(const TEvent& event);
    // Brings every open window of the room up to date.
    void Refresh();

    RoomEditing& Editing() { return editing_; }

    void OpenElements();
    void OpenMonths();
    void OpenRoomChart();
    void OpenFacadeChart();

  private:
    bool HasRoom() const { return !s_.memory.elements.empty(); }
    void Recalculated();
    // The room window shows the month's results; the room stays as it is.
    void ShowMonth(int month);

    TProgram& program_;
    Session& s_;
    WorkflowUi& ui_;
    RoomEditing editing_;
};

// Window places on the desktop whatever its size: centred and at most width by height, or
// the whole desktop less a column on each side.
TRect CentredWindow(TProgram& program, int width, int height);
TRect WideWindow(TProgram& program);
// A wide window grows and shrinks with the terminal, and its chart is laid out again.
void FollowTheDesktop(TWindow& window);

// Puts a new window in place of the open one of its kind, where that one was; nullptr when
// the desktop refused it.
TWindow* ReplaceWindow(TProgram& program, TWindow* open, std::unique_ptr<TWindow> window);

} // namespace dvor
