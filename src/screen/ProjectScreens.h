#pragma once

#include "screen/ProjectCommands.h"
#include "screen/RoomScreens.h"
#include "tv/Event.h"

namespace dvor {

class TProgram;

// The menu "Projekt" on the screen: its commands, the window of the project's rooms and the
// building's overview with its chart. The windows are refreshed after every command.
class ProjectScreens {
  public:
    ProjectScreens(TProgram& program, Session& session, CommandUi& ui, RoomScreens& rooms)
        : program_(program), s_(session), ui_(ui), rooms_(rooms),
          commands_(session, ui, rooms.Editing()) {}

    bool HandleCommand(const TEvent& event);
    void Refresh();
    // Closes the windows of the project's rooms and of the building, when they cannot follow.
    void CloseFollowing();
    ProjectCommands& Commands() { return commands_; }

    void OpenRooms();
    void OpenBuilding();
    // "Systemy": the systems with their rooms; "Vzduch a systemy": their peaks and the chart
    // of the system of the row (the first when none is given).
    void OpenSystems();
    void OpenAirSystems(std::size_t chartRow = 0);
    // The summary of a gbXML import in its scrollable window.
    void OpenImportSummary(const GbxmlSummary& summary);
    // Whether the window in front is the import's summary (F2 there saves it).
    bool SummaryInFront() const;

  private:
    // The project's rooms over the months and the building, brought up to the project as it
    // is now.
    const KeptProjectMonths& Kept();
    // The windows of the systems after the systems or the air changed.
    void RefreshSystems();
    TProgram& program_;
    Session& s_;
    CommandUi& ui_;
    RoomScreens& rooms_;
    ProjectCommands commands_;
};

} // namespace dvor
