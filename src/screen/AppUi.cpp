/*
 * Carries out on the screen what the workflow and the commands ask for: it runs dialogs and
 * message boxes and puts the result windows and the wait box on the desktop. The dialogs built
 * here are modal and hand their values back on OK. The result windows and the wait box outlive the
 * call that opens them, so members point to them and must be cleared when they go. What is edited
 * and shown comes from the shared session: its input for the dialogs, its calc or the month shown
 * for the results.
 */
#include "screen/AppUi.h"

#include "dialogs/FileDialog.h"
#include "dialogs/FloorAreaDialog.h"
#include "dialogs/InputDialogs.h"
#include "files/ProjectFile.h"
#include "files/ProjectSystems.h"
#include "help/HelpContexts.h"
#include "model/FieldTable.h"
#include "model/RoomTurn.h"
#include "results/ExplainWindow.h"
#include "results/LinesBox.h"
#include "results/ResultsWindow.h"
#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/MessageBox.h"
#include "tv/Program.h"
#include "tv/StaticText.h"
#include <charconv>
#include <memory>

namespace dvor {

// The dvor:: is needed here and in the like methods below: inside the class the plain name finds
// the member, whose parameters do not fit.
bool AppUi::EditJobData() {
    return dvor::EditJobData(program_, s_.input);
}
bool AppUi::EditRoomData() {
    return dvor::EditRoomData(program_, s_.input);
}
bool AppUi::EditInternalLoads() {
    // The period is taken and cleared before the dialog opens, so a warning from WrongLoadPeriod
    // steers one opening and not the later ones.
    const std::optional<LoadPeriod> focus = loadsFocus_;
    loadsFocus_.reset();
    return EditInternalLoadsAt(program_, s_.input, focus);
}
bool AppUi::EditFacadeData() {
    return dvor::EditFacadeData(program_, s_.input);
}
bool AppUi::EditWallData() {
    return dvor::EditWallData(program_, s_.input);
}
bool AppUi::EditWindowData() {
    return dvor::EditWindowData(program_, s_.input);
}
bool AppUi::EditInnerWallData() {
    return dvor::EditInnerWallData(program_, s_.input);
}

bool AppUi::Confirm(const std::string& text) {
    return dvor::Confirm(program_, text);
}

// The message is turned into centred lines here, whereas the string overload expects the centring
// bytes in its text already.
bool AppUi::Confirm(WorkflowMessage question) {
    return dvor::Confirm(program_, CentredLines(MessageText(question)));
}

void AppUi::Error(WorkflowMessage error) {
    MessageBox(program_, CentredLines(MessageText(error)), mfError | mfOKButton);
}

void AppUi::WrongLoadPeriod(LoadPeriod period) {
    MessageBox(program_, CentredLines(WrongLoadPeriodText(period)), mfError | mfOKButton);
    loadsFocus_ = period;
}

void AppUi::WindowsTooLarge(const WindowsBeyondWall& areas) {
    MessageBox(program_, CentredLines(WindowsTooLargeText(areas)), mfError | mfOKButton);
}

void AppUi::Show(const FileMessage& m) {
    MessageBox(program_, m.text,
               (m.kind == FileMessage::Kind::Error ? mfError : mfInformation) | mfOKButton);
}

bool AppUi::EditFloorArea(const std::string& room, std::optional<double>& area) {
    return EditFloorAreaDialog(program_, room, area);
}

// The dialog works on a whole Input, so a temporary one carries the air values in and out; the
// session's input is not touched, and air is written on OK alone.
bool AppUi::EditRoomAir(TAirData& air) {
    Input in;
    in.Air = air;
    if (!dvor::EditRoomAir(program_, in)) return false;
    air = in.Air;
    return true;
}

bool AppUi::EditAirParameters(TAirParameters& parameters) {
    Input in;
    in.AirParameters = parameters;
    if (!dvor::EditAirParameters(program_, in)) return false;
    parameters = in.AirParameters;
    return true;
}

// name goes in as the proposal and is written back on OK. An empty text is accepted too, and the
// caller decides what it means: AssignSystem leaves the room out of all lists, RenameSystem
// refuses it.
bool AppUi::AskSystemName(const std::string& title, std::string& name) {
    TDialog box(TRect(0, 0, 50, 10), title);
    box.options |= ofCentered;
    box.helpCtx = hcProjectRooms;
    // The box owns the inserted line; the pointer stays good until box goes out of scope at the
    // end of the call.
    auto* nameLine =
        box.Insert(std::make_unique<TInputLine>(TRect(20, 2, 44, 3), kMaxSystemNameChars));
    box.Insert(std::make_unique<TLabel>(TRect(3, 2, 19, 3), "~S~ystem", nameLine));
    box.Insert(std::make_unique<TStaticText>(TRect(3, 4, 47, 5), "Prazdny nazev: zadny system."));
    box.Insert(std::make_unique<TButton>(TRect(11, 6, 23, 8), "~O~k", cmOK, bfDefault));
    box.Insert(std::make_unique<TButton>(TRect(27, 6, 39, 8), "Zrus", cmCancel, bfNormal));
    nameLine->SetText(name);
    box.SelectFirst();
    if (program_.DeskTop()->ExecView(box) != cmOK) return false;
    name = nameLine->Text();
    return true;
}

bool AppUi::EditProjectJob(ProjectJobFields& fields) {
    return EditProjectJobDialog(program_, fields, kMaxAuthorChars);
}

bool AppUi::PrinterOffRetry() {
    // The \r starts a new line, and each line needs its own \x03 to be centred.
    return MessageBox(program_, "\x03ZAPNI TISKARNU !\r\x03Zapnuta?",
                      mfError | mfYesButton | mfCancelButton) == cmYes;
}

CommandUi::Answer AppUi::YesNoCancel(WorkflowMessage question) {
    // The message box's size and button row, with "Zrus" for the way back.
    TDialog box(TRect(0, 0, 40, 9), "");
    box.options |= ofCentered;
    box.helpCtx = hcProjectNotSaved;
    box.Insert(
        std::make_unique<TStaticText>(TRect(3, 2, 37, 6), CentredLines(MessageText(question))));
    const std::pair<const char*, TCommand> buttons[] = {
        {"~A~no", cmYes}, {"~N~e", cmNo}, {"~Z~rus", cmCancel}};
    // Three buttons 10 wide with gaps of 2 start at 4, 16 and 28, so the last ends at 38 in a box
    // of 40.
    int x = 4;
    for (const auto& [title, command] : buttons) {
        box.Insert(std::make_unique<TButton>(TRect(x, 6, x + 10, 8), title, command,
                                             command == cmYes ? bfDefault : bfNormal));
        x += 12;
    }
    box.SelectFirst();
    const TCommand c = program_.DeskTop()->ExecView(box);
    // A command other than Yes or No counts as Cancel, so leaving the box does not pass for an
    // answer.
    return c == cmYes ? Answer::Yes : c == cmNo ? Answer::No : Answer::Cancel;
}

// Asks until the turn is valid or the dialog is cancelled. The same box is run again after a
// refusal, so the typed texts need not be set anew; name and degrees are written together, on
// success alone.
bool AppUi::AskRoomCopy(std::string& name, int& degrees) {
    TDialog box(TRect(0, 0, 50, 12), "Kopirovat mistnost");
    box.options |= ofCentered;
    box.helpCtx = hcCopyRoom;
    auto* nameLine = box.Insert(
        std::make_unique<TInputLine>(TRect(20, 2, 44, 3), Describe(FieldId::RoomName).maxLen));
    box.Insert(std::make_unique<TLabel>(TRect(3, 2, 19, 3), "~N~azev kopie", nameLine));
    auto* turnLine = box.Insert(std::make_unique<TInputLine>(TRect(20, 4, 27, 5), 3));
    box.Insert(std::make_unique<TLabel>(TRect(3, 4, 19, 5), "~O~toceni", turnLine));
    box.Insert(std::make_unique<TStaticText>(TRect(28, 4, 47, 5), "st. (0/90/180/270)"));
    box.Insert(std::make_unique<TStaticText>(TRect(3, 6, 47, 7),
                                             "Fasady se otoci ve smeru hodin, strechy ne."));
    box.Insert(std::make_unique<TButton>(TRect(11, 8, 23, 10), "~O~k", cmOK, bfDefault));
    box.Insert(std::make_unique<TButton>(TRect(27, 8, 39, 10), "Zrus", cmCancel, bfNormal));
    nameLine->SetText(name);
    turnLine->SetText(std::to_string(degrees));
    box.SelectFirst();
    for (;;) {
        if (program_.DeskTop()->ExecView(box) != cmOK) return false;
        const std::string turn = turnLine->Text();
        int value = -1;
        const auto [end, error] = std::from_chars(turn.data(), turn.data() + turn.size(), value);
        // The whole text must be a number: "90x" parses to 90 but stops before the end, an empty
        // text gives an error, and 45 is a number yet no room turn.
        if (error == std::errc() && end == turn.data() + turn.size() && IsRoomTurn(value)) {
            name = nameLine->Text();
            degrees = value;
            return true;
        }
        MessageBox(program_, "\x03OTOCENI JE 0, 90, 180 NEBO 270 STUPNU", mfError | mfOKButton);
        turnLine->Select();
    }
}

// The chains of an hour read the values of the calculation they were opened on; once the
// results are shown anew they would tell of values no longer there (and the room's chain of
// elements no longer in it), so they close.
bool AppUi::ShowFacadeResults() {
    CloseExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Element);
    const bool shown = ShowResults(
        program_, TResultsWindow::Kind::Facade, BuildFacadeResultLines(s_.calc), facadeWindow_,
        FacadeResultsTitle(s_.input.Facade.CalcNumber, s_.input.Facade.FacadeName));
    // ShowResults sets facadeWindow_ by reference and leaves it nullptr when the window is not
    // accepted, so the commands are set after this check.
    if (shown) {
        facadeWindow_->chartCommand = cmFacadeChart;
        facadeWindow_->SetHourCommand(cmExplainFacadeHour);
    }
    return shown;
}

void AppUi::CloseFacadeResults() {
    if (facadeWindow_ == nullptr) return;
    program_.DeskTop()->Delete(facadeWindow_);
    // Cleared along with the window, since ShowResults would otherwise try to remove one already
    // gone.
    facadeWindow_ = nullptr;
}

bool AppUi::ShowRoomResults() {
    // From here the room window shows s_.calc; with the month cleared, ShowMonthResults comes back
    // to this method until a month is set again.
    s_.monthShown.reset();
    CloseExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Element);
    CloseExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Room);
    const bool shown = ShowResults(program_, TResultsWindow::Kind::Room,
                                   BuildRoomResultLines(s_.calc), roomWindow_);
    if (shown) {
        roomWindow_->chartCommand = cmRoomChart;
        roomWindow_->SetHourCommand(cmExplainRoomHour);
    }
    return shown;
}

// Puts the month held in the session into the same room window, from that month's own calc instead
// of s_.calc.
bool AppUi::ShowMonthResults() {
    if (!s_.monthShown) return ShowRoomResults();
    CloseExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Element);
    CloseExplainWindow(*program_.DeskTop(), TExplainWindow::Kind::Room);
    const bool shown =
        ShowResults(program_, TResultsWindow::Kind::Room, BuildRoomResultLines(s_.monthShown->calc),
                    roomWindow_, MonthResultsTitle(s_.monthShown->month));
    if (shown) {
        roomWindow_->chartCommand = cmRoomChart;
        roomWindow_->SetHourCommand(cmExplainRoomHour);
    }
    return shown;
}

// The room's PDF is there whenever its report may be saved.
void AppUi::FollowRoomReport() {
    // Must run after the command set has changed, as it reads the new state of cmSaveRoom; run
    // before, the PDF command would lag one change behind.
    if (program_.CommandEnabled(cmSaveRoom))
        program_.EnableCommand(cmSaveRoomPdf);
    else
        program_.DisableCommand(cmSaveRoomPdf);
}

void AppUi::EnableCommands(std::initializer_list<TCommand> commands) {
    program_.EnableCommands(commands);
    FollowRoomReport();
}

void AppUi::DisableCommands(std::initializer_list<TCommand> commands) {
    program_.DisableCommands(commands);
    FollowRoomReport();
}

// Inserts the box and returns, unlike the modal dialogs, so the caller can go on waiting and ask
// WaitCancelled. A box still up is taken down first, so there is at most one.
void AppUi::BeginWait(const std::string& text) {
    EndWait();
    auto box = std::make_unique<TDialog>(TRect(0, 0, 40, 7), "");
    box->options |= ofCentered;
    box->Insert(
        std::make_unique<TStaticText>(TRect(3, 2, 37, 5), CentredLines(text + "\rEsc - necekat")));
    // The program itself is the host when it has no desktop. EndWait picks the host by the same
    // test, so that the box is removed from the group that holds it.
    TGroup* host = program_.DeskTop();
    if (!host) host = &program_;
    waitBox_ = host->Insert(std::move(box));
    program_.Redraw();
}

void AppUi::EndWait() {
    // Without a box there is nothing to do, so a second call or one before BeginWait does no harm.
    if (!waitBox_) return;
    TGroup* host = program_.DeskTop();
    if (!host) host = &program_;
    host->Remove(waitBox_);
    waitBox_ = nullptr;
    program_.Invalidate();
}

bool AppUi::WaitCancelled() {
    return program_.WaitInterrupted();
}

void AppUi::DisableWindowClose() {
    program_.DisableCommand(cmClose);
}

bool AppUi::PromptFileName(const std::string& title, std::string& name, const std::string& wildcard,
                           const std::string& offered) {
    // The same history_ is handed in at each call, so the lists last as long as this object.
    return dvor::PromptFileName(program_, fs_, title, name, wildcard, history_, offered);
}

void AppUi::ShowFaults(const std::string& title, const std::vector<std::string>& lines) {
    ShowLinesBox(program_, title, lines, hcProjectFaults);
}

} // namespace dvor
