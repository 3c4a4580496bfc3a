/*
 * Turns keys and menu choices into commands and carries them out on one session, which the
 * workflow, the screens and the file commands share by reference. GetEvent may first replace an
 * event or hand it to help. HandleEvent then gives the base class its turn and passes a command
 * that is left to RunCommand, which tries the commands listed here before those of the screens.
 * After a command is taken, the edited room goes into the project first and the windows are
 * refreshed from it second.
 */
#include "screen/LoadApp.h"

#include "dialogs/ChDirDialog.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"
#include "model/Version.h"
#include "study/OutOfResources.h"
#include "study/ReportPrint.h"
#include "sys/CommandShell.h"
#include "term/Keys.h"
#include "text/QuotedName.h"
#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/Menu.h"
#include "tv/MenuBar.h"
#include "tv/MessageBox.h"
#include "tv/StaticText.h"
#include "tv/StatusLine.h"

#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace dvor {

using namespace Keys;

// The members are built in the order the header declares them, so services_ is filled before ui_,
// files_ and help_ read it. They must read the member: the parameter has been moved from by then.
TLoadApp::TLoadApp(Screen& screen, TermInput& input, Session& session, AppServices services,
                   const std::vector<std::string>& args)
    : TApplication(screen, input), s_(session), services_(std::move(services)),
      ui_(*this, session, services_.fs), workflow_(s_.input, s_.calc, s_.room, s_.flow, ui_),
      screens_(*this, session, ui_), projects_(*this, session, ui_, screens_),
      variants_(*this, session, ui_), explain_(*this, session), files_(s_, ui_, services_.printer),
      help_(services_.fs) {
    // Called in the constructor's body, where virtual calls reach this class's overrides; during
    // the base class's constructor they would not.
    InitViews();
    // AddRoom and KeepEditedRoom take the room's elements from this same memory, and store nothing
    // while its list is empty.
    workflow_.RememberElementsIn(s_.memory);
    DisableCommands({cmAddFacade, cmPrintRoom, cmSaveRoom, cmSaveRoomPdf, cmPrintFacade,
                     cmSaveFacade, cmInnerWall, cmImportSummary});
    // A project named on the command line is opened once the records have started as with
    // no name; its rooms window comes first.
    const bool project = args.size() == 1 && IsProjectFileName(args[0]);
    // With the single argument "DUM.json" the session starts with an empty list; with two
    // arguments it gets both, even if one is a project name.
    const StartUpResult start = StartSession(s_, project ? std::vector<std::string>{} : args);
    for (const FileMessage& m : start.messages)
        ui_.Show(m);
    if (!s_.unknownPrintFormat.empty())
        ui_.Show({FileMessage::Kind::Information,
                  CentredLines(UnknownPrintFormatText(kPrintFormatVariable,
                                                      QuotedName(s_.unknownPrintFormat)))});
    // args[0] is read only when project is true, which guarantees one argument. A project that is
    // refused or given up with Esc falls through to the first command of an ordinary start.
    if (project && projects_.Commands().OpenProjectFile(args[0]))
        PutEvent(TEvent::Command(cmProjectRooms));
    else
        PutEvent(TEvent::Command(start.first));
}

std::string TLoadApp::Done() {
    std::string lost;
    // Only a requested shutdown saves without a question. On cmExit the user has already been
    // asked by MayEnd.
    if (ShutdownRequested()) lost = projects_.Commands().SaveWithoutAsking();
    for (const FileMessage& m : EndSession(s_))
        ui_.Show(m);
    return lost;
}

// The help window takes its colours from entries 64 to 71, so the palette of each screen mode must
// reach that far.
TPaletteRef TLoadApp::GetPalette() const {
    return HelpAppPalette(ScreenMode());
}

// The lower bound is exclusive: with a.y = 0, b.y becomes 1 and the bar takes row 0 alone.
std::unique_ptr<TMenuBar> TLoadApp::InitMenuBar(const TRect& bounds) {
    TRect r = bounds;
    r.b.y = r.a.y + 1;
    TMenu menu;
    // The key code and the key's name at the end of an item are separate values, so a changed key
    // needs both. The keys of cmExit, cmRoomCalc, cmNextFacade, cmPrintFacade and cmResize are
    // repeated in the status line too.
    menu.items = {
        TSubMenu("~\u2261~", hcSystemMenu,
                 {TMenuItem("~I~nformace", cmAbout, 0, hcAbout), TMenuItem::Separator(),
                  TMenuItem("~Z~mena adresare", cmChangeDirDialog, 0, hcChangeDirItem),
                  TMenuItem("~D~OS shell", cmDosShell, 0, hcDosShell),
                  TMenuItem("~K~onec", cmExit, kbAltX, hcExit, "Alt-X")}),
        TSubMenu(
            "~V~ypocet", hcCalculation,
            {TMenuItem("Vypocet ~m~istnosti", cmRoomCalc, kbShiftF3, hcCalculation, "Shift-F3"),
             TMenuItem("Dalsi ~f~asada", cmNextFacade, F(3), hcCalculation, "F3"),
             TMenuItem("Vnitrni ~s~tena", cmInnerWall, kbAltF3, hcCalculation, "Alt-F3"),
             TMenuItem("~P~ripocti fasadu", cmAddFacade, kbCtrlF3, hcCalculation, "Ctrl-F3"),
             TMenuItem::Separator(), TMenuItem("~N~acist zadani", cmLoadInput, 0, hcInputFile),
             TMenuItem("~Z~apis zadani", cmSaveInput, 0, hcInputFile), TMenuItem::Separator(),
             TMenuItem("P~r~vky mistnosti", cmRoomElements, 0, hcElementsItem),
             TMenuItem("Prehled m~e~sicu", cmMonthOverview, 0, hcMonthsItem),
             TMenuItem("~D~oporuceni", cmRoomAdvice, 0, hcAdvice)}),
        TSubMenu(
            "Vy~p~is", hcOutputMenu,
            {TMenuItem("~T~iskarna-cela mistnost", cmPrintRoom, kbShiftF6, hcPrintRoom, "Shift-F6"),
             TMenuItem("~S~oubor-cela mistnost", cmSaveRoom, kbShiftF2, hcSaveRoom, "Shift-F2"),
             TMenuItem("~T~iskarna-posledni fasada", cmPrintFacade, F(6), hcPrintFacade, "F6"),
             TMenuItem("~S~oubor-posledni fasada", cmSaveFacade, F(2), hcSaveFacade, "F2"),
             TMenuItem::Separator(), TMenuItem("~G~raf mistnosti", cmRoomChart, 0, hcRoomChartItem),
             TMenuItem("Zapis ~P~DF mistnosti...", cmSaveRoomPdf, 0, hcSaveRoomPdf)}),
        TSubMenu(
            "Pro~j~ekt", hcProjectMenu,
            {TMenuItem("~N~ovy projekt", cmNewProject, 0, hcNewProject),
             TMenuItem("~O~tevrit projekt...", cmOpenProject, 0, hcOpenProject),
             TMenuItem("~I~mportovat gbXML...", cmImportGbxml, 0, hcImportGbxml),
             TMenuItem("Vy~s~ledek importu", cmImportSummary, 0, hcImportSummary),
             TMenuItem("~U~lozit projekt", cmSaveProject, 0, hcSaveProject),
             TMenuItem("Ulozit projekt ~j~ako...", cmSaveProjectAs, 0, hcSaveProjectAs),
             TMenuItem::Separator(),
             TMenuItem("Udaje o ~z~akazce...", cmProjectJob, 0, hcProjectJob),
             TMenuItem("~P~ridat mistnost do projektu", cmAddRoomToProject, 0, hcAddRoomToProject),
             TMenuItem("~M~istnosti projektu", cmProjectRooms, 0, hcProjectRoomsItem),
             TMenuItem("Prehled ~b~udovy", cmBuildingOverview, 0, hcBuildingItem),
             TMenuItem("S~y~stemy", cmProjectSystems, 0, hcBuildingItem),
             TMenuItem("Vzduch ~a~ systemy", cmAirSystems, 0, hcBuildingItem),
             TMenuItem::Separator(),
             TMenuItem("~T~isk projektu do PDF...", cmSaveProjectPdf, 0, hcSaveProjectPdf),
             TMenuItem::Separator(), TMenuItem("~V~arianty", cmProjectVariants, 0, hcVariants),
             TMenuItem("~D~oporuceni", cmBuildingAdvice, 0, hcAdvice)}),
        TSubMenu("~O~kno", hcWindowMenu,
                 {TMenuItem("~P~resun", cmResize, kbCtrlF5, hcMoveWindow, "Ctrl-F5"),
                  TMenuItem("~Z~avrit", cmClose, kbAltF5, hcCloseWindow, "Alt-F5"),
                  TMenuItem("~D~alsi/predchozi", cmNext, F(5), hcNextWindow, "F5")}),
        TSubMenu("Pa~r~ametry", hcParameters,
                 {TMenuItem("~N~astaveni param.", cmParameters, 0, hcParameters),
                  TMenuItem("~R~eset parametry", cmResetParameters, 0, hcParameters),
                  TMenuItem::Separator(),
                  TMenuItem("~U~lozit nastaveni", cmSaveParameters, 0, hcParameters)}),
    };
    return std::make_unique<TMenuBar>(r, std::move(menu));
}

// Takes the last row: with b.y = 25, a.y becomes 24.
std::unique_ptr<TStatusLine> TLoadApp::InitStatusLine(const TRect& bounds) {
    TRect r = bounds;
    r.a.y = r.b.y - 1;
    std::vector<TStatusItem> items = {
        {"~F1~Help", F(1), cmHelp},
        {"~Alt-X~Exit", kbAltX, cmExit},
        {"~Shift-F3~Poc. mistnost", kbShiftF3, cmRoomCalc},
        {"~F3~Poc. fasadu", F(3), cmNextFacade},
        {"~F6~Tisk fas.", F(6), cmPrintFacade},
        {"~F10~Menu", F(10), cmMenu},
        {"", kbCtrlF5, cmResize},
        // Ctrl-C ends the program as Alt-X does, with the same questions.
        {"", kbCtrlC, cmExit},
    };
    // One definition spans the help contexts 0 to 0xFFFF, so the same items serve whichever view
    // has the focus.
    return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{{0, 0xFFFF, items}});
}

void TLoadApp::GetEvent(TEvent& event) {
    // The event must be fetched before the tests below can replace it. While help is open a
    // further cmHelp passes through unchanged, so help is not started on top of itself.
    TApplication::GetEvent(event);
    // Help is caught here, so F1 works inside every dialog with that dialog's context.
    if (event.what == evCommand && event.message.command == cmHelp && !help_.HelpOpen)
        help_.ShowHelp(*this, event);
    // F2 in the import's summary saves it, before the menu bar takes the key for the facade.
    if (event.what == evKeyDown && event.keyDown.keyCode == F(2) && projects_.SummaryInFront())
        event = TEvent::Command(cmSaveImportSummary);
}

void TLoadApp::HandleEvent(TEvent& event) {
    TApplication::HandleEvent(event);
    // An event the base class has used up is no longer a command and stops here.
    if (event.what != evCommand) return;
    // Out of memory for a thread is told in a box and the program goes on: a command that
    // fails so changes nothing of the project, which can still be saved.
    bool told = false;
    try {
        // A command nobody knows leaves the event uncleared and skips the refresh.
        if (!RunCommand(event)) return;
    } catch (const std::system_error& e) {
        // Other system errors are passed on; only a shortage of resources is survivable here. The
        // steps after the catch still run in that case.
        if (!OutOfResources(e)) throw;
        TellOutOfMemory();
        told = true;
    }
    ClearEvent(event);
    // Must come before the refresh, so that the windows read the project with the edited room
    // already in it. It does nothing when no edit is pending.
    projects_.Commands().KeepEditedRoom();
    try {
        // A throw here skips the refreshes after it, so the handler closes the following windows
        // of both projects_ and variants_.
        screens_.Refresh();
        projects_.Refresh();
        variants_.Refresh();
    } catch (const std::system_error& e) {
        if (!OutOfResources(e)) throw;
        // A window that could not follow the project goes, rather than show its old figures.
        projects_.CloseFollowing();
        variants_.CloseFollowing();
        // If the command and the refresh both run short, the user sees one box, not two.
        if (!told) TellOutOfMemory();
    }
}

void TLoadApp::TellOutOfMemory() {
    // The exception may have skipped the command's own EndWait, so a wait box can still be up.
    ui_.EndWait();
    ui_.Error(WorkflowMessage::OutOfMemory);
}

// True means the command was recognised, not that it succeeded: a cancelled dialog also answers
// true, and the event is then cleared.
bool TLoadApp::RunCommand(const TEvent& event) {
    switch (event.message.command) {
    case cmAbout:
        AboutBox();
        break;
    case cmRoomCalc:
        workflow_.RoomCalcCommand();
        break;
    case cmAddFacade:
        workflow_.AddFacadeCommand();
        break;
    case cmNextFacade:
        workflow_.NextFacadeCommand();
        break;
    case cmParameters:
        EditParametersCommand();
        break;
    case cmPrintRoom:
        files_.PrintRoomReport();
        break;
    case cmSaveRoom:
        files_.SaveRoomReport();
        break;
    case cmSaveRoomPdf:
        files_.SaveRoomPdf();
        break;
    case cmPrintFacade:
        files_.PrintFacadeReport();
        break;
    case cmSaveFacade:
        files_.SaveFacadeReport();
        break;
    case cmDosShell:
        DosShell();
        break;
    case cmSaveInput:
        files_.SaveInput();
        break;
    case cmChangeDirDialog:
        ChangeDirectory(*this, services_.fs, ui_.History());
        break;
    case cmSaveParameters:
        files_.SaveParameters();
        break;
    case cmResetParameters:
        files_.ResetParameters();
        break;
    case cmLoadInput:
        files_.LoadInput();
        break;
    case cmExit:
        // The project is asked about only if the workflow agrees to end. Cancel, or a save that
        // fails, makes MayEnd answer false and the program goes on. cmQuit is only queued, so
        // HandleEvent finishes this command first.
        if (workflow_.ExitCommand() && projects_.Commands().MayEnd())
            PutEvent(TEvent::Command(cmQuit));
        break;
    case cmInnerWall:
        workflow_.InnerWallCommand();
        break;
    default:
        // The first screen group that takes the command ends the chain.
        return screens_.HandleCommand(event) || projects_.HandleCommand(event) ||
               variants_.HandleCommand(event) || explain_.HandleCommand(event);
    }
    return true;
}

// Edits the session's input directly. Writing a project copies these parameters into it, and
// opening one that has its own replaces them.
void TLoadApp::EditParametersCommand() {
    EditParameters(*this, s_.input);
}

void TLoadApp::AboutBox() {
    TDialog dialog(TRect(0, 0, 50, 16), "");
    dialog.options |= ofCentered;
    dialog.helpCtx = hcNoContext;
    // The literal is split after the second \x03 because a hex escape takes every hex digit that
    // follows: joined to DLE it would read \x03D, one different character.
    dialog.Insert(std::make_unique<TStaticText>(TRect(1, 1, 49, 12),
                                                std::string("\r\x03VYPOCET TEPELNYCH ZATEZI\r\x03"
                                                            "DLE CSN 73 0548\r\x03Verze ") +
                                                    kProgramVersion));
    dialog.Insert(std::make_unique<TButton>(TRect(20, 13, 30, 15), "O~K", cmOK, bfDefault));
    ExecuteDialog(dialog);
}

void TLoadApp::DosShell() {
    // An empty std::function throws when called, hence the test.
    if (services_.suspendTerminal) services_.suspendTerminal();
    std::fputs(services_.shell.ReturnHint().c_str(), stdout);
    // Flushed before the shell runs, or the hint could appear after the shell's own output.
    std::fflush(stdout);
    services_.shell.Run();
    if (services_.resumeTerminal) services_.resumeTerminal();
    // The other program has written over the screen, so everything is drawn again once the
    // terminal is back.
    Invalidate();
}

} // namespace dvor
