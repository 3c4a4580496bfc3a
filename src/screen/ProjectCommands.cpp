#include "screen/ProjectCommands.h"

#include "screen/FileCommands.h"
#include "study/ProjectRooms.h"
#include "files/FileAccess.h"
#include "files/ProjectFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace dvor {

namespace {

FileMessage Error(const std::string& text) {
    return {FileMessage::Kind::Error, std::string(1, kCentre) + text};
}

ScreenProject& Of(Session& s) {
    return s.project;
}

} // namespace

bool IsProjectFileName(const std::string& name) {
    if (name.size() < 5) return false;
    std::string end = name.substr(name.size() - 5);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".json";
}

bool ProjectCommands::MayLeaveProject() {
    if (!Of(s_).changed) return true;
    switch (ui_.YesNoCancel(WorkflowMessage::ProjectNotSaved)) {
    case CommandUi::Answer::Yes:
        return SaveProject();
    case CommandUi::Answer::No:
        return true;
    case CommandUi::Answer::Cancel:
        break;
    }
    return false;
}

void ProjectCommands::NewProject() {
    if (!MayLeaveProject()) return;
    Of(s_) = ScreenProject{};
    s_.memory.projectRoom.reset();
}

void ProjectCommands::OpenProject() {
    if (!MayLeaveProject()) return;
    std::string name = Of(s_).fileName;
    if (!ui_.PromptFileName("Otevrit projekt", name, "*.JSON")) return;
    OpenProjectFile(name);
}

bool ProjectCommands::OpenProjectFile(const std::string& path) {
    ProjectReadResult read = ReadProjectFile(path);
    if (!read.project) {
        const std::string fault = read.faults.empty() ? std::string() : read.faults.front();
        // The name alone, so that the fault's line fits the box.
        ui_.Show(Error("CHYBA V PROJEKTU " + std::filesystem::path(path).filename().string() +
                       "\r" + fault));
        return false;
    }
    ScreenProject& p = Of(s_);
    p = ScreenProject{};
    p.project = std::move(*read.project);
    // Kept whole, so that a change of directory does not move the project's file.
    p.fileName = std::filesystem::absolute(path).string();
    s_.memory.projectRoom.reset();
    if (p.project.Parameters) s_.input.Parameters = *p.project.Parameters;
    return true;
}

bool ProjectCommands::WriteTo(const std::string& path) {
    ScreenProject& p = Of(s_);
    p.project.Parameters = s_.input.Parameters;
    const FileResult written = WriteProjectFile(path, p.project);
    if (!written.Ok()) {
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT! " + path + "\r" + FileResultText(written)));
        return false;
    }
    p.fileName = std::filesystem::absolute(path).string();
    p.changed = false;
    return true;
}

bool ProjectCommands::SaveProject() {
    if (Of(s_).fileName.empty()) return SaveProjectAs();
    return WriteTo(Of(s_).fileName);
}

bool ProjectCommands::SaveProjectAs() {
    std::string name = Of(s_).fileName;
    if (!ui_.PromptFileName("Ulozit projekt jako", name, "*.JSON")) return false;
    if (FileExists(name) && !ui_.Confirm(FileExistsQuestion(name))) return false;
    return WriteTo(name);
}

bool ProjectCommands::AddRoom() {
    if (s_.memory.elements.empty()) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        return false;
    }
    ScreenProject& p = Of(s_);
    ProjectRoom room = RoomOfInput(s_.input, s_.memory.elements);
    if (s_.memory.projectRoom && *s_.memory.projectRoom < p.project.Rooms.size()) {
        p.project.Rooms[*s_.memory.projectRoom] = std::move(room);
    } else {
        p.project.Rooms.push_back(std::move(room));
        s_.memory.projectRoom = p.project.Rooms.size() - 1;
    }
    p.changed = true;
    // The room is kept in the project: leaving it loses nothing.
    s_.flow.RoomReported = true;
    return true;
}

bool ProjectCommands::OpenProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    if (!s_.flow.NewRoom && !s_.flow.RoomReported &&
        !ui_.Confirm(WorkflowMessage::RoomNotSavedCalc))
        return false;
    s_.memory.elements = OpenRoom(p.project.Rooms[index], s_.input);
    s_.memory.projectRoom = index;
    editing_.Recalculate(SIZE_MAX);
    // As it stands in the project: nothing to lose yet.
    s_.flow.RoomReported = true;
    return true;
}

bool ProjectCommands::DeleteProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    if (!ui_.Confirm(WorkflowMessage::DeleteProjectRoom)) return false;
    p.project.Rooms.erase(p.project.Rooms.begin() + static_cast<std::ptrdiff_t>(index));
    if (s_.memory.projectRoom) {
        if (*s_.memory.projectRoom == index)
            s_.memory.projectRoom.reset();
        else if (*s_.memory.projectRoom > index)
            --*s_.memory.projectRoom;
    }
    p.changed = true;
    return true;
}

bool ProjectCommands::MayEnd() {
    return MayLeaveProject();
}

void ProjectCommands::SaveWithoutAsking() {
    ScreenProject& p = Of(s_);
    if (!p.changed) return;
    const std::string path = p.fileName.empty() ? kDefaultProjectFile : p.fileName;
    p.project.Parameters = s_.input.Parameters;
    if (WriteProjectFile(path, p.project).Ok()) p.changed = false;
}

} // namespace dvor
