#pragma once

#include "app/RoomEditing.h"
#include "app/Session.h"
#include "app/WorkflowUi.h"
#include "tv/Event.h"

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

    void OpenElements();
    void OpenMonths();
    void OpenRoomChart();
    void OpenFacadeChart();

  private:
    bool HasRoom() const { return !s_.memory.elements.empty(); }
    void Recalculated();

    TProgram& program_;
    Session& s_;
    WorkflowUi& ui_;
    RoomEditing editing_;
};

} // namespace dvor
