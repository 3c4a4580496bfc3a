#pragma once

#include "files/ProjectFile.h"
#include "screen/CommandUi.h"
#include "screen/RoomEditing.h"
#include "screen/ScreenProject.h"
#include "screen/Session.h"
#include "bim/GbxmlImport.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The commands of the menu "Projekt" and of the project's rooms window: a project read from
// and saved to its JSON file, the current room stored into it, a room of it opened as the
// current one, and the question that protects an unsaved project at the end.
class ProjectCommands {
  public:
    ProjectCommands(Session& session, CommandUi& ui, RoomEditing& editing);

    void NewProject();
    void OpenProject();
    // Reads the file into a separate project; a bad one shows its faults and changes nothing,
    // as does a read given up with Esc or cut short by a signal. True when the project was
    // taken.
    bool OpenProjectFile(const std::string& path);
    bool SaveProject();
    bool SaveProjectAs();
    // The current room, with its elements, as a new room or over the room it came from.
    bool AddRoom();
    // The project's room becomes the current one and is calculated.
    bool OpenProjectRoom(std::size_t index);
    bool DeleteProjectRoom(std::size_t index);
    // After every command: a room of the project changed on the screen is stored over its
    // room at once, so that the project counts as changed on every way out.
    void KeepEditedRoom();
    // A gbXML file chosen in the file dialog (*.XML) becomes the project, unsaved, with no file
    // of its own: its save proposes the XML file's name with ".JSON". Answers the import's
    // summary, nothing when the dialog was cancelled or the file refused (its one line is
    // shown).
    std::optional<GbxmlSummary> ImportGbxml();
    std::optional<GbxmlSummary> ImportGbxmlFile(const std::string& path);
    // The summary of the last import of the run, for its window opened again; none before.
    const std::optional<GbxmlSummary>& LastImport() const { return lastImport_; }
    // That summary as a text file the user names (offered: the XML file's name with ".TXT"),
    // in the code page with CR LF, as the text reports; an existing file only after a question.
    bool SaveImportSummary();
    // A copy of the room after it, under the name and with the turn asked for.
    bool CopyProjectRoom(std::size_t index);
    // "Udaje o zakazce" of the project, prefilled from its first room (else the screen's room)
    // and its author: an edited job's name or number goes into every room and the screen's
    // room, an edited author into the project. True when the project changed.
    bool EditJob();
    // The floor area of the project's room, asked for in a dialog; true when it changed.
    bool EditFloorArea(std::size_t index);
    // "Vzduch a vlhkost" of the project's room; true when it changed.
    bool EditRoomAir(std::size_t index);
    // The project's outdoor moisture and supply air; true when they changed.
    bool EditAirParameters();
    // The system of the project's room, asked by name: it leaves the system it was named in
    // and goes into the one named (a new one when no system has that name), or into none for
    // an empty name; a system left without rooms goes. True when the systems changed.
    bool AssignSystem(std::size_t index);
    // A system renamed (asked), or deleted: its rooms are then in none. True when changed.
    bool RenameSystem(std::size_t system);
    bool DeleteSystem(std::size_t system);
    // The project report as a PDF file the user names; the project's own months, the author
    // of the project, today's date (or SOURCE_DATE_EPOCH's).
    bool SaveProjectPdf();

    // False when the user chose to stay: the question about an unsaved project, and its save.
    bool MayEnd();
    // The end without a user (the terminal hung up): an unsaved project is saved into its file
    // without asking; one never saved goes to the first free name of VORKAN.JSON, VORKAN1.JSON
    // ..., which the note file keeps for the next start. Answers why the save failed, or "".
    std::string SaveWithoutAsking(const std::string& noteFile = kHangupNoteFile);

  private:
    // Before the project is replaced: false when the user chose to stay or the save failed.
    bool MayLeaveProject();
    bool WriteTo(const std::string& path);
    bool TakeProject(const std::string& path, ProjectReadResult read);
    // True, after telling the user, when a room of the project other than the one at except
    // has the name.
    bool NameTaken(const std::string& name, std::optional<std::size_t> except);
    void ShowFaults(const std::string& path, const std::vector<Fault>& faults);

    Session& s_;
    CommandUi& ui_;
    RoomEditing& editing_;
    std::optional<GbxmlSummary> lastImport_;
    std::string lastImportFile_; // the XML file it came from
};

// Whether a command-line name is a project file (it ends in ".json", in any case).
bool IsProjectFileName(const std::string& name);

// The first name of VORKAN.JSON, VORKAN1.JSON, VORKAN2.JSON ... in the working directory that
// no file (of any kind) holds.
std::string FreeProjectName();

} // namespace dvor
