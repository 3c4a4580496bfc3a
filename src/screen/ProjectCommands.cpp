#include "screen/ProjectCommands.h"

#include "files/FileAccess.h"
#include "files/ProjectFile.h"
#include "model/FieldTable.h"
#include "model/RoomTurn.h"
#include "render/PdfDocument.h"
#include "screen/DrawnFile.h"
#include "screen/FileCommands.h"
#include "study/ProjectDocumentRun.h"
#include "study/ProjectRooms.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <new>
#include <sys/stat.h>
#include <thread>

namespace dvor {

namespace {

FileMessage Error(const std::string& text) {
    return {FileMessage::Kind::Error, std::string(1, kCentre) + text};
}

FileMessage Information(const std::string& text) {
    return {FileMessage::Kind::Information, std::string(1, kCentre) + text};
}

ScreenProject& Of(Session& s) {
    return s.project;
}

std::string NameOf(const std::string& path) {
    return QuotedName(std::filesystem::path(path).filename().string());
}

// The name the save dialog offers for the project's file: its name alone when it lies in the
// working directory, where the dialog starts, else the whole path.
std::string OfferedName(const std::string& fileName) {
    if (fileName.empty()) return {};
    std::error_code e;
    const std::filesystem::path file(fileName);
    if (file.parent_path() == std::filesystem::current_path(e)) return file.filename().string();
    return fileName;
}

// Bytes read between two looks at the terminal while a project is read.
constexpr std::size_t kLoadChunk = 1u << 20;

enum class Loaded { Whole, GivenUp, NotRead };

// A regular file larger than one chunk, read chunk by chunk with its share shown, Esc and the
// signals looked for between chunks. NotRead: the reader itself reads it (and names what is
// wrong with it), also a file larger than a project may be, which it refuses by its size.
Loaded ReadInChunks(CommandUi& ui, const std::string& path, std::string& bytes) {
    const std::optional<std::uintmax_t> size = FileSize(path);
    if (!size || *size <= kLoadChunk || *size > kMaxProjectBytes) return Loaded::NotRead;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Loaded::NotRead;
    try {
        bytes.reserve(static_cast<std::size_t>(*size));
    } catch (const std::exception&) {
        return Loaded::NotRead;
    }
    const std::string name = NameOf(path);
    int shown = -1;
    Loaded result = Loaded::Whole;
    std::string chunk(kLoadChunk, '\0');
    for (;;) {
        const int percent =
            static_cast<int>(std::min<std::uintmax_t>(99, bytes.size() * 100 / *size));
        if (percent != shown) {
            ui.BeginWait(ProjectLoadingText(name, percent));
            shown = percent;
        }
        if (ui.WaitCancelled()) {
            result = Loaded::GivenUp;
            break;
        }
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.append(chunk, 0, got);
        if (got < chunk.size()) break;
    }
    if (result == Loaded::Whole) {
        if (in.bad())
            result = Loaded::NotRead;
        else
            ui.BeginWait(ProjectLoadingText(name, 100));
    }
    if (result != Loaded::Whole) bytes.clear();
    return result;
}

// The bytes parsed on a thread of their own while the terminal is watched: nothing when Esc
// or a signal gave the reading up. The thread then finishes alone and drops its result.
std::optional<ProjectReadResult> ParseWatched(CommandUi& ui, std::string bytes) {
    std::promise<ProjectReadResult> promise;
    std::future<ProjectReadResult> parsed = promise.get_future();
    std::thread([text = std::move(bytes), done = std::move(promise)]() mutable {
        try {
            done.set_value(ParseProject(text));
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    }).detach();
    while (parsed.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (ui.WaitCancelled()) return std::nullopt;
    return parsed.get();
}

// The backup a save in place keeps beside the file (NAME.BAK), when it holds a project and was
// written shortly before the file last changed: a save cut short left the file as it is.
std::optional<std::string> BackupOfCutSave(const std::string& path) {
    return CutSaveBackup(path);
}

} // namespace

std::string FreeProjectName() {
    for (int i = 0; i < 1000; ++i) {
        const std::string name =
            i == 0 ? std::string(kDefaultProjectFile) : "VORKAN" + std::to_string(i) + ".JSON";
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
    }
    return {};
}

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
    s_.memory.edited = false;
}

void ProjectCommands::OpenProject() {
    if (!MayLeaveProject()) return;
    std::string name = Of(s_).fileName;
    if (!ui_.PromptFileName("Otevrit projekt", name, "*.JSON")) return;
    OpenProjectFile(name);
}

bool ProjectCommands::OpenProjectFile(const std::string& path) {
    std::string bytes;
    const Loaded loaded = ReadInChunks(ui_, path, bytes);
    if (loaded == Loaded::NotRead) {
        ui_.EndWait();
        return TakeProject(path, ReadProjectFile(path));
    }
    std::optional<ProjectReadResult> parsed;
    if (loaded == Loaded::Whole) {
        try {
            parsed = ParseWatched(ui_, std::move(bytes));
        } catch (const std::bad_alloc&) {
            parsed = ProjectReadResult{std::nullopt, {"not enough memory to read it"}};
        }
    }
    ui_.EndWait();
    return parsed && TakeProject(path, std::move(*parsed));
}

bool ProjectCommands::TakeProject(const std::string& path, ProjectReadResult read) {
    if (!read.project) {
        ShowFaults(path, read.faults);
        return false;
    }
    ScreenProject& p = Of(s_);
    p = ScreenProject{};
    p.project = std::move(*read.project);
    // Kept whole, so that a change of directory does not move the project's file.
    p.fileName = std::filesystem::absolute(path).string();
    s_.memory.projectRoom.reset();
    s_.memory.edited = false;
    if (p.project.Parameters) s_.input.Parameters = *p.project.Parameters;
    return true;
}

void ProjectCommands::ShowFaults(const std::string& path, const std::vector<std::string>& faults) {
    std::vector<std::string> lines = faults;
    // The reader of the file may have said so already.
    if (const std::optional<std::string> backup = BackupOfCutSave(path)) {
        const std::string note = ProjectIncompleteText(NameOf(*backup));
        if (lines.empty() || lines.front() != note) lines.insert(lines.begin(), note);
    }
    // The name alone, so that the faults' lines fit the window.
    ui_.ShowFaults(ProjectFaultsTitle(NameOf(path)), lines);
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
    if (!ui_.PromptFileName("Ulozit projekt jako", name, "*.JSON", OfferedName(name))) return false;
    switch (AskToReplace(ui_, name)) {
    case Replace::Refused:
        // A named pipe or a directory cannot take the project: no question offers it.
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT! " + name + "\r" +
                       FileResultText(FileResult::Failure(FileStep::Refused, 0))));
        return false;
    case Replace::Declined:
        return false;
    case Replace::Write:
        break;
    }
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
        // The screen's room has no floor area nor air of its own: the project's stay with it.
        ProjectRoom& stored = p.project.Rooms[*s_.memory.projectRoom];
        room.FloorArea = stored.FloorArea;
        room.Air = stored.Air;
        const std::string before = stored.Room.RoomName;
        stored = std::move(room);
        KeepSystemsOfRenamedRoom(p.project, before, stored.Room.RoomName);
    } else {
        p.project.Rooms.push_back(std::move(room));
        s_.memory.projectRoom = p.project.Rooms.size() - 1;
    }
    p.changed = true;
    s_.memory.edited = false;
    // The room is kept in the project: leaving it loses nothing.
    s_.flow.RoomReported = true;
    ui_.Show(Information(RoomStoredText(s_.input.Room.RoomName, p.project.Rooms.size())));
    return true;
}

void ProjectCommands::KeepEditedRoom() {
    ScreenProject& p = Of(s_);
    if (!s_.memory.edited) return;
    s_.memory.edited = false;
    if (!s_.memory.projectRoom || *s_.memory.projectRoom >= p.project.Rooms.size() ||
        s_.memory.elements.empty())
        return;
    ProjectRoom& stored = p.project.Rooms[*s_.memory.projectRoom];
    ProjectRoom room = RoomOfInput(s_.input, s_.memory.elements);
    room.FloorArea = stored.FloorArea; // the screen's room has none of its own
    room.Air = stored.Air;
    const std::string before = stored.Room.RoomName;
    stored = std::move(room);
    KeepSystemsOfRenamedRoom(p.project, before, stored.Room.RoomName);
    p.changed = true;
    s_.flow.RoomReported = true;
}

bool ProjectCommands::OpenProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    if (!s_.flow.NewRoom && !s_.flow.RoomReported &&
        !ui_.Confirm(WorkflowMessage::RoomNotSavedCalc))
        return false;
    s_.memory.elements = OpenRoom(p.project.Rooms[index], s_.input);
    s_.memory.projectRoom = index;
    // Its elements are numbered from 1: the next new one follows the last.
    s_.memory.runningNumber.reset();
    editing_.Recalculate(SIZE_MAX);
    s_.memory.edited = false;
    // As it stands in the project: nothing to lose yet.
    s_.flow.RoomReported = true;
    return true;
}

bool ProjectCommands::DeleteProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    if (!ui_.Confirm(WorkflowMessage::DeleteProjectRoom)) return false;
    const std::string name = p.project.Rooms[index].Room.RoomName;
    p.project.Rooms.erase(p.project.Rooms.begin() + static_cast<std::ptrdiff_t>(index));
    KeepSystemsOfRenamedRoom(p.project, name, std::nullopt);
    if (s_.memory.projectRoom) {
        if (*s_.memory.projectRoom == index)
            s_.memory.projectRoom.reset();
        else if (*s_.memory.projectRoom > index)
            --*s_.memory.projectRoom;
    }
    p.changed = true;
    return true;
}

bool ProjectCommands::EditFloorArea(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    std::optional<double> area = p.project.Rooms[index].FloorArea;
    if (!ui_.EditFloorArea(p.project.Rooms[index].Room.RoomName, area)) return false;
    if (area == p.project.Rooms[index].FloorArea) return false;
    p.project.Rooms[index].FloorArea = area;
    p.changed = true;
    return true;
}

std::optional<GbxmlSummary> ProjectCommands::ImportGbxml() {
    if (!MayLeaveProject()) return std::nullopt;
    std::string name;
    if (!ui_.PromptFileName("Importovat gbXML", name, "*.XML")) return std::nullopt;
    return ImportGbxmlFile(name);
}

std::optional<GbxmlSummary> ProjectCommands::ImportGbxmlFile(const std::string& path) {
    GbxmlImportResult imported = dvor::ImportGbxmlFile(path, GbxmlOptions{});
    if (!imported.project) {
        ui_.Show(Error("SOUBOR gbXML " + std::filesystem::path(path).filename().string() +
                       " NELZE IMPORTOVAT\r" + imported.refusal));
        return std::nullopt;
    }
    ScreenProject& p = Of(s_);
    p = ScreenProject{};
    p.project = std::move(*imported.project);
    // Saved beside the XML file under its name, once the designer saves it.
    p.fileName = std::filesystem::absolute(path).replace_extension(".JSON").string();
    p.changed = true;
    s_.memory.projectRoom.reset();
    return std::move(imported.summary);
}

bool ProjectCommands::CopyProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    const int maxChars = Describe(FieldId::RoomName).maxLen;
    std::string name = CutText(p.project.Rooms[index].Room.RoomName, maxChars - 2) + "~2";
    int degrees = 0;
    if (!ui_.AskRoomCopy(name, degrees) || !IsRoomTurn(degrees)) return false;
    ProjectRoom copy = TurnedCopy(p.project.Rooms[index], CutText(name, maxChars), degrees);
    p.project.Rooms.insert(p.project.Rooms.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                           std::move(copy));
    if (s_.memory.projectRoom && *s_.memory.projectRoom > index) ++*s_.memory.projectRoom;
    p.changed = true;
    return true;
}

bool ProjectCommands::SaveProjectPdf() {
    ScreenProject& p = Of(s_);
    if (p.project.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return false;
    }
    std::string name;
    if (!ui_.PromptFileName("Kam ulozit PDF projektu ?", name, "*.PDF")) return false;
    if (FileExists(name) && !ui_.Confirm(FileExistsQuestion(name))) return false;
    std::optional<std::string> pdf;
    try {
        const PreparedProject prepared{p.project, s_.input.Parameters};
        const DocumentDate date = DocumentDateFor(std::getenv("SOURCE_DATE_EPOCH"),
                                                  static_cast<std::int64_t>(std::time(nullptr)));
        pdf = ProjectReportDocument(prepared, ProjectRun{}, "", date);
    } catch (const RenderError&) {
        // not drawn: told as not written
    }
    if (!WriteDrawnFile(ui_, name, pdf)) return false;
    ui_.Show({FileMessage::Kind::Information,
              std::string(1, kCentre) + "PROJEKT MAS ULOZENY V SOUBORU " + name});
    return true;
}

bool ProjectCommands::MayEnd() {
    return MayLeaveProject();
}

std::string ProjectCommands::SaveWithoutAsking(const std::string& noteFile) {
    KeepEditedRoom();
    ScreenProject& p = Of(s_);
    if (!p.changed) return {};
    // A project never saved replaces no file: it takes a free name, which the next start
    // tells.
    const bool named = !p.fileName.empty();
    const std::string path = named ? p.fileName : FreeProjectName();
    if (path.empty()) return HangupSaveFailedText(kDefaultProjectFile, "no free name");
    p.project.Parameters = s_.input.Parameters;
    const FileResult written = WriteProjectFile(path, p.project);
    if (!written.Ok()) return HangupSaveFailedText(QuotedName(path), FileResultText(written));
    p.changed = false;
    if (!named) {
        const std::string absolute = std::filesystem::absolute(path).string();
        (void)WriteFileAtomically(noteFile, absolute + "\n");
    }
    return {};
}

} // namespace dvor
