#include "screen/ProjectCommands.h"

#include "files/FaultMessages.h"
#include "files/FileAccess.h"
#include "files/ProjectFile.h"
#include "model/FieldTable.h"
#include "model/RoomNames.h"
#include "model/RoomTurn.h"
#include "render/PdfDocument.h"
#include "reports/ReportFile.h"
#include "screen/DrawnFile.h"
#include "screen/FileCommands.h"
#include "study/ProjectDocumentRun.h"
#include "model/RoomRecords.h"
#include "study/MonthSweep.h"
#include "study/OutOfResources.h"
#include "study/RoomMemory.h"
#include "text/CodePage.h"
#include "text/QuotedName.h"
#include "tv/MessageBox.h"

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
#include <system_error>
#include <thread>
#include <variant>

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

// What the wait box says while a gbXML file is imported: the file, and the stage with its
// count so far.
std::string ImportingText(const std::string& name, const GbxmlProgress& progress) {
    const std::string counted =
        std::to_string(progress.done.load()) + " z " + std::to_string(progress.total.load());
    std::string stage;
    switch (progress.stage.load()) {
    case GbxmlStage::Reading:
        stage = "ctu soubor";
        break;
    case GbxmlStage::Surfaces:
        stage = "plochy " + counted;
        break;
    case GbxmlStage::Rooms:
        stage = "mistnosti " + counted;
        break;
    case GbxmlStage::Checking:
        stage = "kontrola mistnosti " + counted;
        break;
    }
    return "Importuji gbXML " + name + "\r" + stage;
}

// Looks at the terminal this often while an import works.
constexpr auto kImportLook = std::chrono::milliseconds(100);

// The import on a thread of its own while the terminal is watched, what it is doing in the
// wait box: nothing when Esc or a signal gave it up. It then stops at its next step, and is
// waited for, so that what it made is gone before the screen goes on.
std::optional<GbxmlImportResult> ImportWatched(CommandUi& ui, const std::string& path) {
    GbxmlProgress progress;
    std::future<GbxmlImportResult> imported;
    try {
        imported = std::async(std::launch::async, [&progress, path] {
            return dvor::ImportGbxmlFile(path, GbxmlOptions{}, &progress);
        });
    } catch (const std::system_error&) {
        // No thread to be had: imported here, unwatched.
        return dvor::ImportGbxmlFile(path, GbxmlOptions{});
    }
    const std::string name = NameOf(path);
    std::string shown;
    // A small file is imported before the first look, without a box.
    while (imported.wait_for(kImportLook) != std::future_status::ready) {
        const std::string text = ImportingText(name, progress);
        if (text != shown) ui.BeginWait(text);
        shown = text;
        if (ui.WaitCancelled()) {
            progress.stop = true;
            ui.BeginWait("Import gbXML " + name + " se zastavuje");
            imported.wait();
            return std::nullopt;
        }
    }
    return imported.get();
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

ProjectCommands::ProjectCommands(Session& session, CommandUi& ui, RoomEditing& editing)
    : s_(session), ui_(ui), editing_(editing) {
    // A project's room renamed in the room dialog may not take another room's name.
    editing_.CheckNamesWith([&s = s_, &ui = ui_](const std::string& name) {
        if (!s.memory.projectRoom) return false;
        if (!RoomNameTaken(s.project.project.Rooms, name, s.memory.projectRoom)) return false;
        ui.Show(Error(RoomNameTakenText(name)));
        return true;
    });
}

bool ProjectCommands::NameTaken(const std::string& name, std::optional<std::size_t> except) {
    if (!RoomNameTaken(Of(s_).project.Rooms, name, except)) return false;
    ui_.Show(Error(RoomNameTakenText(name)));
    return true;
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
            parsed = ProjectReadResult{std::nullopt, {MakeFault(FaultKind::NoMemoryToRead)}};
        } catch (const std::system_error& e) {
            // No thread to read it on: the project held stays as it was.
            if (!OutOfResources(e)) throw;
            ui_.EndWait();
            ui_.Error(WorkflowMessage::OutOfMemory);
            return false;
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
    p.ownFile = true;
    s_.memory.projectRoom.reset();
    s_.memory.edited = false;
    if (p.project.Parameters) s_.input.Parameters = *p.project.Parameters;
    return true;
}

void ProjectCommands::ShowFaults(const std::string& path, const std::vector<Fault>& faults) {
    std::vector<std::string> lines = FaultLines(faults);
    // The reader of the file may have said so already.
    const bool told = !faults.empty() && faults.front().kind == FaultKind::ProjectIncomplete;
    if (const std::optional<std::string> backup = BackupOfCutSave(path); backup && !told)
        lines.insert(lines.begin(), ProjectIncompleteText(NameOf(*backup)));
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
    p.ownFile = true;
    p.changed = false;
    return true;
}

bool ProjectCommands::SaveProject() {
    // A project with no file of its own yet (a new one, an import) is saved under a name the
    // user confirms, and replaces no file without a question.
    if (!Of(s_).ownFile || Of(s_).fileName.empty()) return SaveProjectAs();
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
    const bool over = s_.memory.projectRoom && *s_.memory.projectRoom < p.project.Rooms.size();
    if (NameTaken(s_.input.Room.RoomName,
                  over ? s_.memory.projectRoom : std::optional<std::size_t>{}))
        return false;
    ProjectRoom room = RoomOfInput(s_.input, s_.memory.elements);
    if (over) {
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
    const std::string name = p.project.Rooms[index].Room.RoomName;
    if (!ui_.Confirm(CentredLines(DeleteProjectRoomText(name)))) return false;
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

bool ProjectCommands::EditJob() {
    ScreenProject& p = Of(s_);
    const TJobData& shown = p.project.Rooms.empty() ? s_.input.Job : p.project.Rooms.front().Job;
    ProjectJobFields fields{shown.JobName, shown.JobNumber, p.project.Author};
    if (!ui_.EditProjectJob(fields)) return false;
    bool changed = false;
    // Only what the user edited is written: rooms of other jobs keep theirs where a line was
    // left alone.
    const auto take = [&changed](std::string& into, const std::string& value) {
        if (into == value) return;
        into = value;
        changed = true;
    };
    for (ProjectRoom& room : p.project.Rooms) {
        if (fields.jobNameEdited) take(room.Job.JobName, fields.jobName);
        if (fields.jobNumberEdited) take(room.Job.JobNumber, fields.jobNumber);
    }
    if (fields.authorEdited) take(p.project.Author, fields.author);
    // The screen's room belongs to the job too, so storing it keeps the new one.
    if (fields.jobNameEdited) s_.input.Job.JobName = fields.jobName;
    if (fields.jobNumberEdited) s_.input.Job.JobNumber = fields.jobNumber;
    if (changed) p.changed = true;
    return changed;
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
    GbxmlImportResult imported;
    try {
        std::optional<GbxmlImportResult> watched = ImportWatched(ui_, path);
        ui_.EndWait();
        // Given up: the project held stays as it was.
        if (!watched) return std::nullopt;
        imported = std::move(*watched);
    } catch (const std::bad_alloc&) {
        // The project held stays as it was.
        ui_.EndWait();
        imported.project.reset();
        imported.refusal = MakeFault(FaultKind::NoMemoryToImport);
    }
    if (!imported.project) {
        ui_.Show(Error("SOUBOR gbXML " + std::filesystem::path(path).filename().string() +
                       " NELZE IMPORTOVAT\r" + FaultWhat(imported.refusal)));
        return std::nullopt;
    }
    ScreenProject& p = Of(s_);
    p = ScreenProject{};
    p.project = std::move(*imported.project);
    // Proposed beside the XML file under its name, once the designer saves it; the file is
    // not the project's own until then.
    p.fileName = std::filesystem::absolute(path).replace_extension(".JSON").string();
    p.changed = true;
    s_.memory.projectRoom.reset();
    lastImport_ = imported.summary;
    lastImportFile_ = std::filesystem::absolute(path).string();
    return std::move(imported.summary);
}

bool ProjectCommands::SaveImportSummary() {
    if (!lastImport_) return false;
    std::string name = std::filesystem::path(lastImportFile_).replace_extension(".TXT").string();
    if (!ui_.PromptFileName("Kam ulozit vysledek importu ?", name, "*.TXT", OfferedName(name)))
        return false;
    switch (AskToReplace(ui_, name)) {
    case Replace::Refused:
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT! " + name + "\r" +
                       FileResultText(FileResult::Failure(FileStep::Refused, 0))));
        return false;
    case Replace::Declined:
        return false;
    case Replace::Write:
        break;
    }
    // The lines of the window, in the code page of the text reports.
    std::string bytes;
    for (const char c : CodePage::FromUtf8(GbxmlSummaryText(*lastImport_)))
        bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ReportFile file;
    file.OpenFile(name);
    file.Write(bytes);
    if (!file.Close().Ok()) {
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT! " + name));
        return false;
    }
    ui_.Show(Information("VYSLEDEK IMPORTU MAS ULOZENY V SOUBORU " + QuotedName(name)));
    return true;
}

bool ProjectCommands::CopyProjectRoom(std::size_t index) {
    ScreenProject& p = Of(s_);
    if (index >= p.project.Rooms.size()) return false;
    const int maxChars = Describe(FieldId::RoomName).maxLen;
    // The copy is offered the first name of "~2", "~3" ... after the room's that no room has.
    std::string name;
    for (int n = 2; n < 100; ++n) {
        const std::string mark = "~" + std::to_string(n);
        name = CutText(p.project.Rooms[index].Room.RoomName,
                       maxChars - static_cast<int>(mark.size())) +
               mark;
        if (!RoomNameTaken(p.project.Rooms, name)) break;
    }
    int degrees = 0;
    if (!ui_.AskRoomCopy(name, degrees) || !IsRoomTurn(degrees)) return false;
    name = CutText(name, maxChars);
    if (NameTaken(name, std::nullopt)) return false;
    ProjectRoom copy = TurnedCopy(p.project.Rooms[index], name, degrees);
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
    // A date the environment names wrongly is told before a file name is asked for.
    const auto date = DocumentDateFor(std::getenv("SOURCE_DATE_EPOCH"),
                                      static_cast<std::int64_t>(std::time(nullptr)));
    if (const auto* fault = std::get_if<DocumentDateFault>(&date)) {
        ui_.Show(Error("PDF PROJEKTU NELZE VYTVORIT\r" + fault->line));
        return false;
    }
    std::string name;
    if (!ui_.PromptFileName("Kam ulozit PDF projektu ?", name, "*.PDF")) return false;
    if (FileExists(name) && !ui_.Confirm(FileExistsQuestion(name))) return false;
    std::optional<std::string> pdf;
    try {
        const PreparedProject prepared{p.project, s_.input.Parameters};
        // The same document as the batch mode's for the project: the whole year, the
        // project's author.
        pdf = ProjectReportDocument(prepared, std::nullopt, 0, "", std::get<DocumentDate>(date));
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
    const bool named = p.ownFile && !p.fileName.empty();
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
