#pragma once

#include "screen/CommandUi.h"
#include "screen/RoomEditing.h"
#include "screen/ScreenProject.h"
#include "screen/Session.h"

#include <cstddef>
#include <string>

namespace dvor {

// The commands of the menu "Projekt" and of the project's rooms window: a project read from
// and saved to its JSON file, the current room stored into it, a room of it opened as the
// current one, and the question that protects an unsaved project at the end.
class ProjectCommands {
  public:
    ProjectCommands(Session& session, CommandUi& ui, RoomEditing& editing)
        : s_(session), ui_(ui), editing_(editing) {}

    void NewProject();
    void OpenProject();
    // Reads the file into a separate project; a bad one shows its first fault and changes
    // nothing. True when the project was taken.
    bool OpenProjectFile(const std::string& path);
    bool SaveProject();
    bool SaveProjectAs();
    // The current room, with its elements, as a new room or over the room it came from.
    bool AddRoom();
    // The project's room becomes the current one and is calculated.
    bool OpenProjectRoom(std::size_t index);
    bool DeleteProjectRoom(std::size_t index);

    // False when the user chose to stay: the question about an unsaved project, and its save.
    bool MayEnd();
    // The end without a user (the terminal hung up): an unsaved project is saved into its file
    // without asking.
    void SaveWithoutAsking();

  private:
    // Before the project is replaced: false when the user chose to stay or the save failed.
    bool MayLeaveProject();
    bool WriteTo(const std::string& path);

    Session& s_;
    CommandUi& ui_;
    RoomEditing& editing_;
};

// Whether a command-line name is a project file (it ends in ".json", in any case).
bool IsProjectFileName(const std::string& name);

} // namespace dvor
