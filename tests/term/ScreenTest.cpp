/*
 * Writes cells to an in-memory screen and reads them back as text or single cells, to pin down
 * clipping, blank cells, resizing and flush counting. Each test builds its own screen, so none
 * depends on another.
 */
#include "term/Screen.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(MemoryScreen, PutOutsideTheScreenIsClipped) {
    MemoryScreen screen(4, 2);
    screen.Put(0, 0, {U'a', 0x1E});
    screen.Put(3, 1, {U'\u2554', 0x70});
    // One step past each edge of the 4 by 2 screen, where valid x is 0 to 3 and y 0 to 1, then far
    // outside.
    for (const auto& [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 2}, {100, 100}})
        screen.Put(x, y, {U'X', 0x4F});
    EXPECT_EQ(screen.Text(), "a   \n   \u2554");
    EXPECT_EQ(screen.At(0, 0), (Cell{U'a', 0x1E}));
    EXPECT_EQ(screen.At(3, 1).attr, 0x70);
    // Reading outside gives the blank cell.
    EXPECT_EQ(screen.At(4, 0), Cell{});
    EXPECT_EQ(screen.At(-1, -1), Cell{});
}

TEST(MemoryScreen, ClearResizeAndFlush) {
    MemoryScreen screen(3, 1);
    screen.Put(1, 0, {U'b', 0x07});
    screen.Clear({U'\u2591', 0x17});
    EXPECT_EQ(screen.RowText(0), "\u2591\u2591\u2591");
    EXPECT_EQ(screen.At(2, 0).attr, 0x17);

    // Resizing discards the old cells: the shade from Clear is gone and the one cell left reads as
    // a space.
    screen.Resize(1, 1);
    EXPECT_EQ(screen.Width(), 1);
    EXPECT_EQ(screen.Height(), 1);
    EXPECT_EQ(screen.Text(), " ");
    screen.Put(1, 0, {U'x', 0x07}); // clipped at the new size
    EXPECT_EQ(screen.Text(), " ");

    screen.Resize(0, -5); // a degenerate size is an empty screen, not a fault
    EXPECT_EQ(screen.Text(), "");
    screen.Put(0, 0, {U'x', 0x07});

    screen.Resize(80, 25);
    EXPECT_EQ(screen.RowText(24), std::string(80, ' '));
    screen.Flush();
    screen.Flush();
    // Flushes are counted per call, even with nothing changed in between.
    EXPECT_EQ(screen.Flushes(), 2);
}

TEST(MemoryScreen, CursorIsKept) {
    MemoryScreen screen;
    EXPECT_FALSE(screen.CursorVisible());
    screen.SetCursor(5, 7, true);
    EXPECT_EQ(screen.CursorX(), 5);
    EXPECT_EQ(screen.CursorY(), 7);
    EXPECT_TRUE(screen.CursorVisible());
}

} // namespace
