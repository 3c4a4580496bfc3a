/*
 * Runs the application's event loop on scripted input and checks the order in which events are
 * handled and how the loop ends. Posted events come before terminal input, and modal views run
 * nested loops that fetch through the same application. The tests fill both queues first, call Run
 * or ExecView, and then read the logs. The rest covers command sets and changes of the screen
 * size.
 */
#include "TestApp.h"

#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/MessageBox.h"
#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Clear of the numbers in TestApp.h, so the switch in LoopApp cannot catch a command from the
// menus or the status line.
constexpr TCommand cmFirst = 120;
constexpr TCommand cmSecond = 121;
constexpr TCommand cmAsk = 122;

// Records what it handles; cmFirst posts cmSecond, cmAsk opens a message box.
class LoopApp : public TestApp {
  public:
    using TestApp::TestApp;
    std::vector<std::string> log;
    bool quitOnShutdown = true;
    int idles = 0;

    // The commands handled here are cleared and return early, so TestApp does not record them;
    // everything else goes on to it.
    void HandleEvent(TEvent& event) override {
        if (event.what == evCommand) {
            switch (event.message.command) {
            case cmFirst:
                // Posting only queues the command. "first" is therefore logged before "second",
                // although it is pushed after the post.
                PutEvent(TEvent::Command(cmSecond));
                log.push_back("first");
                ClearEvent(event);
                return;
            case cmSecond:
                log.push_back("second");
                ClearEvent(event);
                return;
            case cmAsk:
                // MessageBox runs a nested loop inside this handler, so the entry is written only
                // once the box has closed.
                log.push_back("box " + std::to_string(MessageBox(*this, "Otazka", 0x0304)));
                log.push_back("after box");
                ClearEvent(event);
                return;
            case cmShutdown:
                log.push_back("shutdown");
                // Clearing the event hides the shut-down from the base class, as an application
                // that refuses to quit would.
                if (!quitOnShutdown) {
                    ClearEvent(event);
                    return;
                }
                break;
            default:
                break;
            }
        }
        TestApp::HandleEvent(event);
    }
    void Idle() override { ++idles; }
};

class ProgramTest : public ::testing::Test {
  protected:
    MemoryScreen screen{80, 25};
    TestInput input;
    LoopApp app{screen, input};
};

TEST_F(ProgramTest, PostedCommandsAreHandledOnTheNextTurn) {
    app.PutEvent(TEvent::Command(cmFirst));
    input.Then([&] { app.log.push_back("read"); }).Key(Keys::kbAltX);
    input.Terminate();
    app.Run();
    // cmSecond, posted while cmFirst was handled, comes before the terminal is read again.
    EXPECT_EQ(app.log, (std::vector<std::string>{"first", "second", "read", "shutdown"}));
    EXPECT_EQ(app.commands, std::vector<TCommand>{cmLeave});
}

// The posted cmQuit is taken before the queued Alt-X. An ordinary quit ends Run without counting
// as a shut-down.
TEST_F(ProgramTest, QuitEndsTheLoop) {
    input.Key(Keys::kbAltX);
    app.PutEvent(TEvent::Command(cmQuit));
    app.Run();
    EXPECT_TRUE(app.log.empty());
    EXPECT_FALSE(app.ShutdownRequested());
}

// The box takes the Terminate and answers cmCancel, the handler of cmAsk finishes, and only then
// does the outer loop deliver cmShutdown.
TEST_F(ProgramTest, TerminateWhileAModalBoxIsOpenEndsTheBoxThenTheProgram) {
    app.PutEvent(TEvent::Command(cmAsk));
    input.Terminate();
    app.Run();
    EXPECT_EQ(app.log, (std::vector<std::string>{"box " + std::to_string(cmCancel), "after box",
                                                 "shutdown"}));
    EXPECT_EQ(app.ShutdownReason(), TermEventKind::Terminate);
}

TEST_F(ProgramTest, TerminateDuringAMenuClosesItAndReachesTheApplication) {
    input.Key(Keys::kbF10).Key(Keys::kbDown).Terminate();
    app.Run();
    EXPECT_EQ(app.log, std::vector<std::string>{"shutdown"});
    EXPECT_EQ(app.MenuBar()->Box(), nullptr);
}

TEST_F(ProgramTest, HangupShutsDownEvenWhenTheApplicationKeepsRunning) {
    // cmShutdown is swallowed by the handler, yet Run must still return.
    app.quitOnShutdown = false;
    input.Push({TermEventKind::Hangup, 0, 0, 0, 0});
    app.Run();
    EXPECT_EQ(app.log, std::vector<std::string>{"shutdown"});
    EXPECT_EQ(app.ShutdownReason(), TermEventKind::Hangup);
    // After the shut-down every modal view ends at once without reading the terminal.
    int reads = input.Reads();
    EXPECT_EQ(MessageBox(app, "Pozde", 0x0401), cmCancel);
    EXPECT_EQ(input.Reads(), reads);
}

TEST_F(ProgramTest, IdleRunsWhenTheTerminalHasNothing) {
    input.Push({TermEventKind::Nothing, 0, 0, 0, 0}).Push({TermEventKind::Nothing, 0, 0, 0, 0});
    input.Terminate();
    app.Run();
    EXPECT_EQ(app.idles, 2);
}

// Drops presses of any button but the left one, as the program's own event fetch does.
class LeftButtonApp : public LoopApp {
  public:
    using LoopApp::LoopApp;
    // The base fetch runs first, so help requests are still caught there. The test is for
    // equality: a press that reports anything other than exactly the left button becomes
    // evNothing.
    void GetEvent(TEvent& event) override {
        LoopApp::GetEvent(event);
        if (event.what == evMouseDown && event.mouse.buttons != mbLeftButton)
            event.what = evNothing;
    }
};

TEST(ProgramEventHook, SeesEveryEventOfModalLoopsToo) {
    MemoryScreen screen{80, 25};
    TestInput input;
    LeftButtonApp app{screen, input};
    TDialog dialog(TRect(0, 0, 30, 8), "Tlacitko");
    dialog.Insert(std::make_unique<TButton>(TRect(2, 2, 12, 4), "O~K~", cmOK, bfNormal));
    // The dialog lies at the desktop's top left; the button at screen (2, 3).
    TEvent right;
    // This press lies on the OK button. If the hook missed it, the dialog would end with cmOK and
    // not with the cmCancel of the Esc below.
    right.what = evMouseDown;
    right.mouse.where = {4, 3};
    right.mouse.buttons = mbRightButton;
    app.PutEvent(right);
    input.Key(Keys::kbF1); // F1 reaches the application's fetch inside the dialog
    input.Key(Keys::kbEsc);
    // Set before the dialog runs, because the help request records the context current at the
    // moment F1 is fetched.
    dialog.helpCtx = 7;
    EXPECT_EQ(app.DeskTop()->ExecView(dialog), cmCancel);
    EXPECT_EQ(app.helpRequests, std::vector<THelpCtx>{7});
    // The same cell with the left button does press OK, which shows that the earlier press was
    // dropped and had not simply missed.
    input.Click(4, 3);
    EXPECT_EQ(app.DeskTop()->ExecView(dialog), cmOK);
}

TEST_F(ProgramTest, ModalViewsGiveBackTheCommandSet) {
    app.DisableCommand(cmFacade);
    TDialog dialog(TRect(0, 0, 30, 8), "D");
    bool closeInside = false;
    // The callback runs inside the modal loop, where cmClose is enabled. Both that and the change
    // to cmFacade have to be undone when ExecView returns.
    input.Then([&] {
        closeInside = app.CommandEnabled(cmClose);
        app.EnableCommand(cmFacade);
    });
    app.DeskTop()->ExecView(dialog);
    EXPECT_TRUE(closeInside);
    EXPECT_FALSE(app.CommandEnabled(cmClose));
    EXPECT_FALSE(app.CommandEnabled(cmFacade));
}

TEST_F(ProgramTest, CommandsEnableAndDisableInSets) {
    app.DisableCommands({cmAdd, cmRoom, 300});
    EXPECT_FALSE(app.CommandEnabled(cmAdd));
    EXPECT_FALSE(app.CommandEnabled(cmRoom));
    EXPECT_TRUE(app.CommandEnabled(300)); // beyond the set: always enabled
    app.EnableCommands({cmAdd});
    EXPECT_TRUE(app.CommandEnabled(cmAdd));
    EXPECT_FALSE(app.CommandEnabled(cmRoom));
}

TEST_F(ProgramTest, ResizeMovesTheBarsAndClipsTheWindowsWithoutLosingThem) {
    auto* w = app.InsertWindow(std::make_unique<TWindow>(TRect(30, 10, 70, 20), "Okno", 1));
    std::string small;
    // At 36 by 6 the desktop keeps four rows, so a window whose top is at desktop row 10 is out of
    // sight.
    input.Resize(36, 6).Then([&] { small = screen.Text(); });
    // One row is less than the two bars need; drawing must cope with that.
    input.Resize(1, 1).Then([&] { app.Redraw(); });
    input.Resize(80, 25);
    input.Terminate();
    app.Run();
    EXPECT_SCREEN(small, {
                             "  ≡  Vypocet  Okno                  ",
                             "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                             "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                             "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                             "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                             " F1Help  Alt-XExit  F3Poc. fasadu   ",
                         });
    // The bounds are relative to the desktop and come through the small sizes unchanged.
    EXPECT_EQ(w->GetBounds(), TRect(30, 10, 70, 20));
    EXPECT_EQ(app.DeskTop()->GetBounds(), TRect(0, 1, 80, 24));
    EXPECT_EQ(app.StatusLine()->GetBounds(), TRect(0, 24, 80, 25));
    app.Redraw();
    // Desktop row 10 is screen row 11, as the menu bar takes row 0.
    EXPECT_EQ(Area(screen, 30, 11, 34, 11), "╔═[■");
}

TEST_F(ProgramTest, ShrinkingTheScreenUnderAnOpenDialogClipsIt) {
    TDialog dialog(TRect(0, 0, 40, 9), "Velky");
    dialog.options |= ofCentered;
    // Both small sizes are smaller than the 40 by 9 dialog, and at 3 by 2 the two bars leave the
    // desktop no rows. The dialog must still answer Esc afterwards.
    input.Resize(20, 4).Resize(3, 2).Resize(80, 25).Key(Keys::kbEsc);
    EXPECT_EQ(app.DeskTop()->ExecView(dialog), cmCancel);
    EXPECT_EQ(screen.Width(), 80);
}

} // namespace
