/*
 * Carries out the file and printer commands on the session: loading and saving the input, storing
 * the parameters, and sending the room and facade reports out. Saves to a name chosen in the file
 * dialog pass through AskToReplace before anything is written. Printing waits for a ready printer,
 * collects the report in memory and then spools it. WriteReport supplies the report text for
 * printer, file and PDF alike, and a report that went out sets RoomReported or FacadeReported in
 * the session's flow.
 */
#include "screen/FileCommands.h"

#include "screen/DrawnFile.h"
#include "study/ReportPrint.h"
#include "files/Configuration.h"
#include "files/FileAccess.h"
#include "files/InputFile.h"
#include "model/FieldTable.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/ReportPdf.h"
#include "reports/FacadeReport.h"
#include "reports/LoadChart.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"
#include "sys/Printer.h"
#include "text/QuotedName.h"

#include <optional>
#include <sys/stat.h>

namespace dvor {

namespace FileCommandText {
const char* const LoadAsFacadeQuestion =
    "\x03Nacist zadani jako FASADU teto mistnosti?\r\x03Jinak budou nacteny jako nova "
    "MISTNOST.";
} // namespace FileCommandText

namespace {

FileMessage Error(const std::string& text) {
    return {FileMessage::Kind::Error, std::string(1, kCentre) + text};
}
FileMessage Information(const std::string& text) {
    return {FileMessage::Kind::Information, std::string(1, kCentre) + text};
}

// The name led to no file that could take the record: a bad path, a directory that may not be
// written, a named pipe.
bool NothingCreated(const FileResult& result) {
    return result.failed == FileStep::Name || result.failed == FileStep::Create ||
           result.failed == FileStep::Refused;
}

} // namespace

std::string FileExistsQuestion(const std::string& name) {
    return "\x03Soubor " + QuotedName(name) + " uz existuje.\r\x03Mam ho prepsat?";
}

Replace AskToReplace(CommandUi& ui, const std::string& name) {
    struct stat st {};
    // stat follows symbolic links, so a link to a directory is refused as well. When stat fails,
    // as for a name not yet in use, the overwrite test below decides.
    if (::stat(name.c_str(), &st) == 0 &&
        (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISDIR(st.st_mode)))
        return Replace::Refused;
    if (FileExists(name) && !ui.Confirm(FileExistsQuestion(name))) return Replace::Declined;
    return Replace::Write;
}

void FileCommands::LoadInput() {
    std::string name = s_.InputFileName;
    if (ui_.PromptFileName("Odkud cist zadani ?", name, "*.DAT")) {
        s_.InputFileName = name;
        const LoadAs as =
            ui_.Confirm(FileCommandText::LoadAsFacadeQuestion) ? LoadAs::Facade : LoadAs::NewRoom;
        // The file is read into a copy: a file that fails to load leaves the input, the
        // results and the enabled commands as they were.
        Input loaded = s_.input;
        const LoadOutcome r = ReadInputFile(loaded, s_.InputFileName, as, s_.flow.NewRoom, true);
        if (r.message) ui_.Show(*r.message);
        // Ok and applied are tested separately: a failed read is noted for later saves to that
        // file, while the copy is taken over only when the outcome says so.
        if (!r.result.Ok()) s_.unread.Note(s_.InputFileName);
        if (r.applied) TakeLoadedInput(loaded, as);
    }
}

// Replaces the session's input, then withdraws what no longer belongs to it. A facade load leaves
// NewRoom and the room's print and save commands as they were; a new room also drops the tie to
// the project's room and disables the room commands.
void FileCommands::TakeLoadedInput(const Input& loaded, LoadAs as) {
    s_.input = loaded;
    // The results of the last facade no longer match its input.
    s_.flow.FacadeReady = false;
    if (as == LoadAs::Facade) {
        ui_.DisableCommands({cmAddFacade, cmPrintFacade, cmSaveFacade});
    } else {
        s_.flow.NewRoom = true;
        // The loaded room is not the project's room any more: its changes stay out of it.
        s_.memory.projectRoom.reset();
        s_.memory.edited = false;
        ui_.DisableCommands(
            {cmAddFacade, cmPrintRoom, cmSaveRoom, cmPrintFacade, cmSaveFacade, cmInnerWall});
    }
}

void FileCommands::SaveInput() {
    std::string name;
    if (!ui_.PromptFileName("Kam ulozit zadani ?", name, "*.DAT")) {
        return;
    }
    switch (AskToReplace(ui_, name)) {
    case Replace::Refused:
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT !"));
        return;
    case Replace::Declined:
        return;
    case Replace::Write:
        break;
    }
    // The file is replaced atomically: a failure leaves any old file as it was.
    const std::optional<FileIdentity> before = IdentityOf(name);
    const SaveOutcome saved = WriteInputFile(s_.input, name, s_.unread.KeepFor(name));
    // Saved gets the identity from before the write, because a file replaced atomically is a new
    // one under the same name.
    if (saved.result.Ok()) s_.unread.Saved(before);
    // Tested before the general failure, so that a name that led nowhere gets one fixed box; later
    // failures show the writer's own message, if it has one.
    if (NothingCreated(saved.result)) {
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT !"));
        return;
    }
    if (!saved.result.Ok()) {
        if (saved.message) ui_.Show(*saved.message);
        return;
    }
    ui_.Show(Information("ZADANI MAS ULOZENO V SOUBORU " + QuotedName(name)));
}

// Stores only the Parameters part of the input, with no overwrite question. The writer's message,
// if any, is shown on success and failure alike.
void FileCommands::SaveParameters(const std::string& file) {
    const std::optional<FileIdentity> before = IdentityOf(file);
    const ConfigOutcome r = WriteConfiguration(s_.input.Parameters, file, s_.unread.KeepFor(file));
    if (r.result.Ok()) s_.unread.Saved(before);
    if (r.message) ui_.Show(*r.message);
}

void FileCommands::ResetParameters() {
    // The qualification picks the free function; the plain name would find this member, which
    // takes no argument.
    ui_.Show(dvor::ResetParameters(s_.input.Parameters));
}

namespace {

// The wait box and the printer's wait check for as long as the object lives.
class PrinterWait {
  public:
    // The callback holds this object and the caller's flag by reference, so the flag must outlive
    // the object. Once abandoned is true it stays true, and WaitCancelled is not asked again.
    PrinterWait(CommandUi& ui, Printer& printer, bool& abandoned) : ui_(ui), printer_(printer) {
        ui_.BeginWait(kPrintingText);
        printer_.SetWaitCheck([this, &abandoned] {
            abandoned = abandoned || ui_.WaitCancelled();
            return abandoned;
        });
    }
    PrinterWait(const PrinterWait&) = delete;
    PrinterWait& operator=(const PrinterWait&) = delete;
    ~PrinterWait() {
        // The check is removed first, so the printer cannot call into an object that is being
        // destroyed.
        printer_.SetWaitCheck({});
        ui_.EndWait();
    }

  private:
    CommandUi& ui_;
    Printer& printer_;
};

} // namespace

std::uint8_t FileCommands::WaitForStatus(bool& abandoned) {
    const PrinterWait wait(ui_, printer_, abandoned);
    // The status is read while the wait box is up; the destructor then takes the box down, before
    // PrinterReady shows one of its own.
    return printer_.Status();
}

bool FileCommands::PrinterReady() {
    for (;;) {
        bool abandoned = false;
        const std::uint8_t status = WaitForStatus(abandoned);
        // A ready status is accepted even after a cancel in the same wait; otherwise the cancel
        // ends the loop without another box.
        if (PrinterStatusReady(status)) return true;
        if (abandoned) return false;
        // Asking again cannot make a destination appear.
        if (status == PrinterStatusCode::NoDestination) {
            ui_.Show(Error(kNoPrinterText));
            return false;
        }
        if (!ui_.PrinterOffRetry()) return false;
    }
}

FileResult FileCommands::WriteReport(Kind kind, ReportFile& file) const {
    if (kind == Kind::Room)
        return WriteRoomReport(file, s_.input, s_.calc, s_.room, OpenedRoomFloorArea(s_));
    return WriteFacadeReport(file, s_.input, s_.calc, s_.flow.Element());
}

void FileCommands::Print(Kind kind) {
    if (!PrinterReady()) return;
    // The report is collected whole and spooled as one job: its own code-page bytes and
    // form feeds, or its pages as PDF.
    std::string bytes;
    if (!CollectReport([&](ReportFile& file) { return WriteReport(kind, file); }, bytes)) {
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT!"));
        return;
    }
    PrintOutcome outcome = PrintOutcome::Failed;
    {
        // The scope ends the wait box before the switch below shows a result box.
        bool abandoned = false;
        const PrinterWait wait(ui_, printer_, abandoned);
        outcome = SendReport(printer_, bytes, s_.printFormat, s_.input.Parameters.PageLength);
    }
    switch (outcome) {
    // A cancelled job gets no box and does not count as reported, whereas one handed over does.
    case PrintOutcome::Cancelled:
        return;
    case PrintOutcome::Failed:
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT!"));
        return;
    case PrintOutcome::HandedOver:
        // The spooler has every byte; only its answer is missing.
        ui_.Show(Information(kHandedOverText));
        break;
    case PrintOutcome::Printed:
        break;
    }
    (kind == Kind::Room ? s_.flow.RoomReported : s_.flow.FacadeReported) = true;
}

void FileCommands::Save(Kind kind) {
    const bool room = kind == Kind::Room;
    std::string name;
    if (!ui_.PromptFileName(room ? "Kam ulozit vysledky mistnosti ?"
                                 : "Kam ulozit vysledky fasady ?",
                            name, room ? "*.M" : "*.FAS")) {
        return;
    }
    if (!MayWriteReport(name)) return;
    ReportFile file;
    file.OpenFile(name);
    const bool written = WriteReport(kind, file).Ok();
    // Close runs even after a failed write, so the file is not left open; both results must be
    // good before the report counts as saved.
    const bool closed = file.Close().Ok();
    if (!written || !closed) {
        ui_.Show(Error("NEPOVEDLO SE ZAPSAT!"));
        return;
    }
    ui_.Show(Information(std::string(room ? "VYSLEDKY MISTNOSTI MAS ULOZENY V SOUBORU "
                                          : "VYSLEDKY FASADY MAS ULOZENY V SOUBORU ") +
                         QuotedName(name)));
    (room ? s_.flow.RoomReported : s_.flow.FacadeReported) = true;
}

void FileCommands::SaveRoomPdf() {
    std::string name;
    if (!ui_.PromptFileName("Kam ulozit PDF mistnosti ?", name, "*.PDF")) return;
    if (!MayWriteReport(name)) return;
    std::string report;
    // Stays empty when the report cannot be collected or the drawing throws RenderError;
    // WriteDrawnFile turns the empty value into its error box.
    std::optional<std::string> pdf;
    if (CollectReport([&](ReportFile& file) { return WriteReport(Kind::Room, file); }, report)) {
        try {
            const MonoFont font;
            pdf = ReportPdf(report, s_.input.Parameters.PageLength,
                            {RoomHourChart(s_.input, s_.calc)}, font);
        } catch (const RenderError&) {
            // not drawn: told as not written
        }
    }
    if (!WriteDrawnFile(ui_, name, pdf)) return;
    ui_.Show(Information("VYSLEDKY MISTNOSTI MAS ULOZENY V SOUBORU " + name));
    s_.flow.RoomReported = true;
}

bool FileCommands::MayWriteReport(const std::string& name) {
    const Replace answer = AskToReplace(ui_, name);
    // Only Refused needs a box; after Declined the user has just answered the question, so the
    // save ends silently.
    if (answer == Replace::Refused) ui_.Show(Error("NEPOVEDLO SE ZAPSAT!"));
    return answer == Replace::Write;
}

void FileCommands::PrintRoomReport() {
    Print(Kind::Room);
}
void FileCommands::PrintFacadeReport() {
    Print(Kind::Facade);
}
void FileCommands::SaveRoomReport() {
    Save(Kind::Room);
}
void FileCommands::SaveFacadeReport() {
    Save(Kind::Facade);
}

} // namespace dvor
