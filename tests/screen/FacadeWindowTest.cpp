// The facade result window and the facade report on the real screen, after facades given up
// part way: what is shown and offered always belongs to the facade tables and record held.
#include "screen/LoadApp.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/NullServices.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

using namespace Keys;

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

// The whole application on the in-memory screen, in a fresh current directory, with a first
// facade "Vychod" calculated and included.
class FacadeWindowTest : public ::testing::Test {
  protected:
    FacadeWindowTest() {
        keys.Key(kbEnter); // the about box
        keys.Key(kbShiftF3);
        keys.Key(kbEnter).Key(kbEnter).Key(kbEnter); // job, room, loads
        keys.Tab().Type("Vychod").Key(kbEnter);      // the facade's name
        keys.Key(kbEnter).Key(kbEnter);              // wall, window
        keys.Key(kbEnter);                           // include it
    }

    // Ends the script with Alt-X and yes to the unsaved room, and runs the program over it.
    void Run() {
        keys.Key(kbAltX).Key(kbEnter);
        app.Run();
        app.Done();
        EXPECT_EQ(keys.DryReads(), 0);
    }
    void Look(std::string& into) {
        keys.Then([this, &into] { into = screen.Text(); });
    }

    TempDir dir_;
    WorkingDir here_{dir_.Path()};
    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    RecordingPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    TLoadApp app{screen, keys, session, AppServices{printer, fs, shell, {}, {}}, {}};
};

// F3 given up in the window dialog: the facade tables are cleared, so the window of "Vychod"
// and its chart leave the desktop; F5 then finds only the room window. The next facade opens
// its own window again.
TEST_F(FacadeWindowTest, FacadeGivenUpInTheWindowDialogTakesItsWindowAndChartAway) {
    std::string before, after, next;
    keys.Key(F(5)).Key('g', U'g'); // the facade window to the front, and its chart
    Look(before);
    keys.Key(F(3)).Key(kbEnter); // yes to the unsaved-facade question
    keys.Tab().Type("Sever").Key(kbEnter);
    keys.Key(kbEnter).Key(kbEsc); // wall; Esc in the window dialog
    keys.Key(F(5));
    Look(after);
    keys.Key(F(3)).Key(kbEnter); // again, to the end
    for (int i = 0; i < 4; ++i)  // facade, wall, window, include
        keys.Key(kbEnter);
    keys.Key(F(5));
    Look(next);
    Run();

    ASSERT_TRUE(Shows(before, "Graf fasady")) << before;
    EXPECT_FALSE(Shows(after, "Vysledky fasady")) << after;
    EXPECT_FALSE(Shows(after, "teto fasady")) << after;
    EXPECT_FALSE(Shows(after, "Graf fasady")) << after;
    EXPECT_TRUE(Shows(after, "Vysledky cele mistnosti")) << after;
    EXPECT_TRUE(Shows(next, "Vysledky fasady 2 Sever")) << next;
    EXPECT_TRUE(Shows(next, "teto fasady")) << next;
}

// F3 with a new name confirmed and Esc in the wall dialog: the tables still hold "Vychod", so
// F6 and F2 are disabled and print nothing. Esc in the facade dialog itself keeps the record, and
// F6 prints "Vychod".
TEST_F(FacadeWindowTest, FacadeReportIsRefusedOnceTheRecordNoLongerMatchesTheTables) {
    bool printAfterEsc = false, printAfterWall = false, saveAfterWall = true;
    keys.Key(F(3)).Key(kbEnter).Key(kbEsc); // Esc in the facade dialog
    keys.Then([&] { printAfterEsc = app.CommandEnabled(cmPrintFacade); });
    keys.Key(F(6));
    keys.Key(F(3)); // printed: no question
    keys.Tab().Type("Sever").Key(kbEnter);
    keys.Key(kbEsc); // Esc in the wall dialog
    keys.Then([&] {
        printAfterWall = app.CommandEnabled(cmPrintFacade);
        saveAfterWall = app.CommandEnabled(cmSaveFacade);
    });
    keys.Key(F(6)).Key(F(2));
    Run();

    EXPECT_TRUE(printAfterEsc);
    EXPECT_FALSE(printAfterWall);
    EXPECT_FALSE(saveAfterWall);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(Shows(printer.jobs[0], "VYSLEDKY PRO JEDNU FASADU:   Vychod"));
    EXPECT_EQ(session.input.Facade.FacadeName, "Sever");
}

} // namespace
