/*
 * Runs the built program in a tmux terminal, inside the fixture's directory, and checks what the
 * screen shows and what the saved files hold. Keys go in as a user would press them, with waits
 * for a known text in between, so that a key is not sent before the dialog meant to take it is up.
 * Two tests then compute the same input in batch mode and compare the results. Each test starts
 * its own session, and text to be typed is passed with true, unlike the names of keys.
 */
#include "E2eTest.h"
#include "ScreenDialogs.h"
#include "TmuxSession.h"

#include "files/InputFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

class WorkflowE2e : public E2eTest {};

// A room calculated through the dialogs and saved with Shift-F2 and F2 gives the files that
// the batch mode writes for the same input.
TEST_F(WorkflowE2e, ReportsSavedOnTheScreenEqualTheBatchReports) {
    // Only the values set here differ from the defaults of Input. The file has to be written
    // before the session starts, because the program is given its name on the command line.
    Input room;
    room.Job.JobName = "Skola";
    room.Room.Month = 8;
    room.Room.SurroundMass = 8000.0;
    room.Facade.FacadeName = "Jih";
    room.Window.WindowCount = 2;
    room.Loads.Persons = 3.0;
    ASSERT_TRUE(WriteInputFile(room, File("ROOM.DAT")).result.Ok());

    TmuxSession tmux(kProgram + " ROOM.DAT", dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("DATA PRECTENA")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(ConfirmRoomDialogs(tmux));

    tmux.Keys("S-F2");
    ASSERT_TRUE(tmux.WaitFor("Kam ulozit vysledky mistnosti")) << tmux.Screen();
    // The name is typed without an extension; the report is read back below as MISTN1.M, and the
    // facade report as FASADA1.FAS.
    tmux.Keys("MISTN1", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("VYSLEDKY MISTNOSTI MAS ULOZENY")) << tmux.Screen();
    tmux.Keys("Enter");

    tmux.Keys("F2");
    ASSERT_TRUE(tmux.WaitFor("Kam ulozit vysledky fasady")) << tmux.Screen();
    tmux.Keys("FASADA1", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("VYSLEDKY FASADY MAS ULOZENY")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();

    // The cd makes the relative names ROOM.DAT, B.M and B.FAS mean files in the test's directory,
    // and the quotes keep a path with spaces in one piece.
    const std::string batch =
        "cd '" + dir_.Path().string() + "' && " + kProgram + " --batch --report ";
    ASSERT_EQ(std::system((batch + "room -o B.M ROOM.DAT").c_str()), 0);
    ASSERT_EQ(std::system((batch + "facades -o B.FAS ROOM.DAT").c_str()), 0);
    const std::string saved = TempDir::Read(File("MISTN1.M"));
    // Without this check two empty reports would compare equal and the test would pass with
    // nothing saved.
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, TempDir::Read(File("B.M")));
    EXPECT_EQ(TempDir::Read(File("FASADA1.FAS")), TempDir::Read(File("B.FAS")));
}

// Two facades through the dialogs, the second with a typed name and azimuth: the room window
// shows the maximum that the batch mode computes for the same two facades.
TEST_F(WorkflowE2e, TwoFacadesThroughTheDialogsAndAltXWithItsQuestion) {
    TmuxSession tmux(kProgram, dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("S-F3");
    ASSERT_NO_FATAL_FAILURE(ConfirmRoomDialogs(tmux));

    tmux.Keys("F3");
    ASSERT_TRUE(tmux.WaitFor("SKUTECNE POCITAT ?")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Zadej hodnoty pro celou fasadu")) << tmux.Screen();
    tmux.Keys("Tab");
    tmux.Keys("Vychod", true);
    tmux.Keys("Tab");
    tmux.Keys("90", true);
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(ConfirmDialogs(
        tmux, {"Zadej hodnoty pro stenu", "Zadej hodnoty pro okno", "Zapocitat fasadu"}));
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();

    // The batch side needs one file per facade: ROOM.DAT keeps the defaults that the dialogs
    // confirmed, EAST.DAT changes just the name and the azimuth typed above.
    Input room;
    ASSERT_TRUE(WriteInputFile(room, File("ROOM.DAT")).result.Ok());
    room.Facade.FacadeName = "Vychod";
    room.Facade.Azimuth = 90.0;
    ASSERT_TRUE(WriteInputFile(room, File("EAST.DAT")).result.Ok());
    const std::string json = BatchOutput("--format json ROOM.DAT EAST.DAT");
    const std::string key = "\"max_load\":";
    ASSERT_NE(json.find(key), std::string::npos) << json;
    // stod stops at the first character that is not part of the number, so the rest of the JSON
    // does no harm. A load of 1234.6 becomes 1235 and is printed in eight columns, four blanks
    // before it, as the room window aligns it.
    const long watts = std::lround(std::stod(json.substr(json.find(key) + key.size())));
    char line[128];
    std::snprintf(line, sizeof line, " Celkova max. zatez mistnosti pro dimenzovani je%8ld W",
                  watts);
    EXPECT_TRUE(tmux.WaitFor(line)) << line << "\n" << tmux.Screen();

    ASSERT_NO_FATAL_FAILURE(QuitAtTheQuestion(tmux));
}

// Ctrl-C on the real terminal is Alt-X: it asks about the unsaved room and the program goes
// on after "Ne".
TEST_F(WorkflowE2e, CtrlCAsksAboutTheUnsavedRoomLikeAltX) {
    TmuxSession tmux(kProgram, dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("S-F3");
    ASSERT_NO_FATAL_FAILURE(ConfirmRoomDialogs(tmux));
    tmux.Keys("C-c");
    ASSERT_TRUE(tmux.WaitFor("SKUTECNE SKONCIT ?")) << tmux.Screen();
    tmux.Keys("Escape");
    tmux.Keys("S-F2"); // the program still answers
    ASSERT_TRUE(tmux.WaitFor("Kam ulozit vysledky mistnosti")) << tmux.Screen();
    // The search is for "EXIT=" without a number, so an end with any status fails here.
    EXPECT_EQ(tmux.Screen().find("EXIT="), std::string::npos) << tmux.Screen();
    tmux.Keys("Escape");
    ASSERT_NO_FATAL_FAILURE(QuitAtTheQuestion(tmux, "C-c"));
}

// The first F1 of a new user, at the desktop, shows the contents of the help.
TEST_F(WorkflowE2e, F1AtTheDesktopShowsTheContents) {
    TmuxSession tmux(kProgram, dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("F1"); // in the about box
    ASSERT_TRUE(tmux.WaitFor("OBSAH NAPOVEDY")) << tmux.Screen();
    tmux.Keys("Escape");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("F10Menu")) << tmux.Screen();
    // The contents must be gone before F1 is pressed again, or the next wait would be met by the
    // old window.
    ASSERT_EQ(tmux.Screen().find("OBSAH NAPOVEDY"), std::string::npos) << tmux.Screen();
    tmux.Keys("F1");
    ASSERT_TRUE(tmux.WaitFor("OBSAH NAPOVEDY")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("vypocet mistnosti")) << tmux.Screen();
    tmux.Keys("Escape");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

TEST_F(WorkflowE2e, DosShellExitReturnsToTheSameScreen) {
    // SHELL is fixed so that the test does not depend on the shell of whoever runs it.
    TmuxSession tmux("env SHELL=/bin/sh " + kProgram, dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("F10Menu")) << tmux.Screen();
    const std::string before = tmux.Screen();
    tmux.Keys("F10");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("DOS shell")) << tmux.Screen();
    tmux.Keys("d");
    ASSERT_TRUE(tmux.WaitFor("Pro navrat napis 'exit'...")) << tmux.Screen();
    tmux.Keys("exit", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("F10Menu")) << tmux.Screen();
    // The whole screen is compared, so a line left behind by the shell fails the test too.
    EXPECT_EQ(tmux.Screen(), before);
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

} // namespace
