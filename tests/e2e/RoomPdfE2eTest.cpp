// The room's PDF saved on the screen through the Vypis menu is the batch mode's PDF.
#include "ScreenDialogs.h"
#include "TmuxSession.h"

#include "files/InputFile.h"
#include "render/RenderFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

TEST(RoomPdfE2e, VypisSavesTheRoomPdfThatTheBatchModeWrites) {
    TempDir dir("dvor35-e2e-");
    Input room;
    room.Job.JobName = "Skola";
    room.Room.Month = 7;
    room.Facade.FacadeName = "Jih";
    room.Window.WindowCount = 2;
    room.Loads.Persons = 3.0;
    CopyOperatingHours(room);
    ASSERT_TRUE(WriteInputFile(room, dir.File("ROOM.DAT")).result.Ok());

    TmuxSession tmux(kProgram + " ROOM.DAT", dir.Path().string());
    ASSERT_TRUE(tmux.WaitFor("DATA PRECTENA")) << tmux.Screen();
    tmux.Keys("Enter");
    // A failed ASSERT inside the helper returns only from the helper; this wrapper ends the test
    // too, before menu keys go to the wrong window.
    ASSERT_NO_FATAL_FAILURE(ConfirmRoomDialogs(tmux));
    tmux.Keys("M-p");
    ASSERT_TRUE(tmux.WaitFor("Zapis PDF mistnosti...")) << tmux.Screen();
    tmux.Keys("p");
    ASSERT_TRUE(tmux.WaitFor("Kam ulozit PDF mistnosti ?")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("*.PDF")) << tmux.Screen();
    // Sent literally, so that tmux does not try the name as a key; being relative, it lands in the
    // session's directory, where it is read back below.
    tmux.Keys("MISTN1.PDF", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("VYSLEDKY MISTNOSTI MAS ULOZENY")) << tmux.Screen();
    tmux.Keys("Enter");

    // The cd makes ROOM.DAT and BATCH.PDF resolve in the session's directory, next to the PDF
    // saved on the screen.
    ASSERT_EQ(RunCommand("cd " + dir.Path().string() + " && " + kProgram +
                         " --batch --format pdf -o BATCH.PDF ROOM.DAT")
                  .status,
              0);
    const std::string screen = TempDir::Read(dir.File("MISTN1.PDF"));
    EXPECT_EQ(screen.substr(0, 5), "%PDF-");
    // Compared inside EXPECT_TRUE, so a mismatch reports a plain false and not two whole PDFs.
    EXPECT_TRUE(screen == TempDir::Read(dir.File("BATCH.PDF")));
}

} // namespace
