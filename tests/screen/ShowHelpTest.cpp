/*
 * Runs the help service inside a real application that draws on an 80 by 25 memory screen and
 * takes its keys from a queue. Help is modal: ShowHelp returns only once its window or error box
 * is closed. Keys and probes are therefore queued before the call, and a probe placed between two
 * keys sees the screen while help is still open. Some tests call ShowHelp directly with a cmHelp
 * event; others press F1, which the status line turns into cmHelp and the application's event
 * fetch passes to the service before a dialog can see it.
 */
#include "screen/ShowHelp.h"

#include "screen/HelpWindow.h"
#include "help/HelpCompiler.h"
#include "support/TempDir.h"
#include "sys/PosixFileSystem.h"
#include "tv/Application.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/StatusLine.h"
#include "tv/TvTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dvor;

namespace {

// The real file system with the working and the program's directory put elsewhere.
class Directories : public PosixFileSystem {
  public:
    Directories(std::string current, std::string program)
        : current_(std::move(current)), program_(std::move(program)) {}
    std::string CurrentDirectory() const override { return current_; }
    std::string ProgramDirectory() const override { return program_; }

  private:
    std::string current_;
    std::string program_;
};

// An application whose event fetch shows help on cmHelp while no help is shown, as the
// program's does; F1 on the status line gives cmHelp.
class HelpApp : public TApplication {
  public:
    HelpApp(Screen& screen, TermInput& input, const FileSystem& fs)
        : TApplication(screen, input), help(fs) {
        // Called here and not left to the base constructor, because virtual calls made during base
        // construction would not reach this class's InitStatusLine, and F1 would have no binding.
        InitViews();
    }

    HelpService help;
    int helpFetched = 0; // cmHelp events seen by the event fetch

    // The help window's own loop fetches its events through here too. A second F1 is thus counted,
    // but HelpOpen keeps it from opening another window. On success ShowHelp clears the event, so
    // the caller gets evNothing.
    void GetEvent(TEvent& event) override {
        TApplication::GetEvent(event);
        if (event.what == evCommand && event.message.command == cmHelp) {
            ++helpFetched;
            if (!help.HelpOpen) help.ShowHelp(*this, event);
        }
    }
    TPaletteRef GetPalette() const override { return HelpAppPalette(ScreenMode()); }

    // Looks at the application's direct children only, as the help window is inserted there and
    // not in the desktop.
    int HelpWindows() const {
        return static_cast<int>(std::count_if(Children().begin(), Children().end(), [](TView* v) {
            return dynamic_cast<THelpWindow*>(v) != nullptr;
        }));
    }

  protected:
    // The range 0 to 0xFFFF takes in every 16-bit help context, so F1 works whichever dialog is
    // current.
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& r) override {
        return std::make_unique<TStatusLine>(
            r, std::vector<TStatusDef>{
                   TStatusDef(0, 0xFFFF, {TStatusItem("~F1~Help", Keys::kbF1, cmHelp)})});
    }
};

std::vector<std::uint8_t> SmallHelpFile() {
    THelpSource source = ParseHelpSource(".topic hcJobDialog\nUdaje o zakazce.\n"
                                         ".topic hcRoomDialog\nHodnoty pro celou mistnost.\n");
    // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
    // function that returns one.
    EXPECT_TRUE(source.Ok());
    return WriteHelpFile(source.topics);
}

// The member order matters: fs takes the paths of both directories, and app is built on screen,
// input and fs, so each must exist before what uses it.
struct ShowHelpTest : ::testing::Test {
    TempDir work, program;
    Directories fs{work.Path().string(), program.Path().string()};
    MemoryScreen screen{80, 25};
    TestInput input;
    HelpApp app{screen, input, fs};
};

// A dialog that records the commands that reach it.
class RecordingDialog : public TDialog {
  public:
    RecordingDialog(THelpCtx context) : TDialog(TRect(0, 0, 40, 8), "Mistnost") {
        options |= ofCentered;
        helpCtx = context;
    }
    std::vector<TCommand> commands;
    // Records before the base handler runs, because that may clear the event.
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand) commands.push_back(event.message.command);
        TDialog::HandleEvent(event);
    }
};

TEST_F(ShowHelpTest, WithoutAHelpFileTheErrorBoxIsShownAndTheEventStays) {
    TEvent event = TEvent::Command(cmHelp);
    std::string box;
    bool openMeanwhile = false;
    input.Then([&] {
        // Area leaves out the right column but includes the bottom row: 20 to 60 gives 40 columns,
        // 7 to 15 gives 9 rows.
        box = Area(screen, 20, 7, 60, 15);
        openMeanwhile = app.help.HelpOpen;
    });
    // Presses OK; without it the modal box would not close and ShowHelp would not return.
    input.Key(Keys::kbEnter);
    EXPECT_FALSE(app.help.ShowHelp(app, event));
    EXPECT_EQ(box, Lines({
                       "╔═[■]═══════════ Chyba ════════════════╗",
                       "║                                      ║",
                       "║     NEMOHU OTEVRIT SOUBOR HELPU.     ║",
                       "║                                      ║",
                       "║                                      ║",
                       "║                                      ║",
                       "║                 OK    ▄              ║",
                       "║               ▀▀▀▀▀▀▀▀▀              ║",
                       "╚══════════════════════════════════════╝",
                   }));
    EXPECT_TRUE(openMeanwhile);
    EXPECT_FALSE(app.help.HelpOpen);
    // On failure the event is left as it came, unlike a successful call, which turns it into
    // evNothing.
    EXPECT_EQ(event.what, evCommand);
    EXPECT_EQ(event.message.command, cmHelp);
    EXPECT_EQ(app.HelpWindows(), 0);
}

TEST_F(ShowHelpTest, TheFileIsLookedForInTheWorkingThenInTheProgramsDirectory) {
    // The one in the working directory has the room topic, the program's has none.
    TempDir::Write(program.File("VORKAN35.HLP"), {'F', 'B', 'H', 'F', 1, 0, 0, 0, 0, 0, 0, 0});
    std::string fromProgramDir, fromWorkDir;
    app.helpCtx = hcRoomDialog;
    input.Then([&] { fromProgramDir = Area(screen, 17, 4, 63, 5); }).Key(Keys::kbEsc);
    TEvent first = TEvent::Command(cmHelp);
    EXPECT_TRUE(app.help.ShowHelp(app, first));

    // Written only after the first call. The same service finds it, so the search is made anew on
    // each call, and the working directory wins although the program's file is still there.
    TempDir::Write(work.File("VORKAN35.HLP"), SmallHelpFile());
    input.Then([&] { fromWorkDir = Area(screen, 17, 4, 63, 4); }).Key(Keys::kbEsc);
    TEvent second = TEvent::Command(cmHelp);
    EXPECT_TRUE(app.help.ShowHelp(app, second));

    EXPECT_EQ(fromProgramDir, "                                              \n"
                              " Zadny HELP neni k dispozici.                 ");
    EXPECT_EQ(fromWorkDir, "Hodnoty pro celou mistnost.                   ");
    EXPECT_EQ(first.what, evNothing);
    EXPECT_EQ(second.what, evNothing);
    EXPECT_FALSE(app.help.HelpOpen);
}

TEST_F(ShowHelpTest, F1InADialogShowsTheTopicOfItsContextOverTheWholeProgram) {
    TempDir::Write(work.File("VORKAN35.HLP"), SmallHelpFile());
    for (THelpCtx context : {hcJobDialog, hcRoomDialog}) {
        // Each context gets its own key queue and application, so counts and leftover keys do not
        // carry over; only the screen and directories are shared.
        TestInput keys;
        HelpApp program(screen, keys, fs);
        RecordingDialog dialog(context);
        std::string help;
        bool onTop = false;
        keys.Key(Keys::kbF1).Then([&] {
            help = Area(screen, 15, 3, 65, 5);
            // Being the last child and the current view together shows that help lies over the
            // dialog and takes the keys.
            onTop = program.Children().back() == program.Current() &&
                    dynamic_cast<THelpWindow*>(program.Current()) != nullptr;
        });
        bool dialogAgain = false;
        keys.Key(Keys::kbEsc).Then([&] {
            dialogAgain = program.HelpWindows() == 0 && program.DeskTop()->Current() == &dialog;
        });
        // The first Esc closed only the help window; this one reaches the dialog and ends it with
        // cmCancel.
        keys.Key(Keys::kbEsc);
        EXPECT_EQ(program.ExecuteDialog(dialog), cmCancel);

        // Both texts are padded to 28 characters, so the scroll bar falls in the same column of
        // the 50 column window for either topic.
        const std::string text = context == hcJobDialog ? "Udaje o zakazce.            "
                                                        : "Hodnoty pro celou mistnost. ";
        EXPECT_EQ(help, Lines({"╔═[■]═════════════════ HELP ═════════════════[↑]═╗",
                               ("║ " + text + "                   ▲").c_str(),
                               "║                                                ░"}))
            << "context " << context;
        EXPECT_TRUE(onTop);
        EXPECT_TRUE(dialogAgain);
        // The help command was used up by help: the dialog never saw it.
        EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), cmHelp), 0);
        EXPECT_EQ(program.helpFetched, 1);
        EXPECT_FALSE(program.help.HelpOpen);
    }
}

TEST_F(ShowHelpTest, F1InsideTheHelpWindowOpensNoSecondOne) {
    TempDir::Write(work.File("VORKAN35.HLP"), SmallHelpFile());
    app.helpCtx = hcRoomDialog;
    // Starts at a count that cannot occur, so the test fails if the probe never runs.
    int windows = -1;
    bool open = false;
    std::string before, after;
    input.Key(Keys::kbF1).Then([&] { before = screen.Text(); });
    input.Key(Keys::kbF1).Then([&] {
        windows = app.HelpWindows();
        open = app.help.HelpOpen;
        after = screen.Text();
    });
    // Esc closes help and Alt-X then ends the application, which lets Run return.
    input.Key(Keys::kbEsc).Key(Keys::kbAltX);
    app.Run();
    // Both presses are counted, as the counter goes up before HelpOpen is tested.
    EXPECT_EQ(app.helpFetched, 2);
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(open);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(app.help.HelpOpen);
    EXPECT_EQ(app.HelpWindows(), 0);
}

TEST_F(ShowHelpTest, AFileWithoutTheHeaderShowsTheNoHelpParagraphForEveryContext) {
    // These bytes do not start with the FBHF of the valid files. Unlike a missing file, this one
    // still opens a help window and ShowHelp returns true.
    TempDir::Write(work.File("VORKAN35.HLP"), {'H', 'E', 'L', 'P', '\n', 1, 2, 3});
    for (THelpCtx context : {hcNoContext, hcJobDialog, hcRoomDialog, hcCalculation}) {
        app.helpCtx = context;
        std::string rows;
        // The probe runs before Esc, while the paragraph is still drawn; rows 4 and 5 hold an
        // empty line and the text.
        input.Then([&] { rows = Area(screen, 17, 4, 63, 5); }).Key(Keys::kbEsc);
        TEvent event = TEvent::Command(cmHelp);
        EXPECT_TRUE(app.help.ShowHelp(app, event));
        EXPECT_EQ(rows, "                                              \n"
                        " Zadny HELP neni k dispozici.                 ")
            << "context " << context;
    }
}

} // namespace
