/*
 * Compares whole lines from FileInfoLine for files and directories, covering column widths, long
 * names and the twelve-hour clock.
 */
#include "sys/FileInfoLine.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(FileInfoLine, FormatsFilesAndDirectories) {
    struct Case {
        DirEntry entry;
        const char* line;
    };
    // The name is padded to 12 characters and the size or "Directory" to 9. Longer values are kept
    // whole and push the rest right. Padding counts characters, not bytes. Hour 0 prints as 12am,
    // 12 as 12pm and 15 as 3pm.
    const Case cases[] = {
        {{"MISTN1.M", EntryKind::File, 1234, {2024, 1, 8, 15, 7}},
         " MISTN1.M     1234      Jan  8, 2024   3:07pm"},
        {{"sub", EntryKind::Directory, 4096, {1999, 12, 31, 0, 0}},
         " sub          Directory Dec 31, 1999  12:00am"},
        {{"..", EntryKind::Directory, 0, {2023, 6, 15, 12, 30}},
         " ..           Directory Jun 15, 2023  12:30pm"},
        {{"A.FAS", EntryKind::File, 0, {2000, 2, 29, 11, 59}},
         " A.FAS        0         Feb 29, 2000  11:59am"},
        {{"a-long-report-name.M", EntryKind::File, 1234567890, {2024, 10, 1, 23, 5}},
         " a-long-report-name.M 1234567890 Oct  1, 2024  11:05pm"},
        {{"\u0159\u00edjen.M", EntryKind::File, 5, {2024, 10, 1, 9, 5}}, // two letters of two bytes
         " \u0159\u00edjen.M      5         Oct  1, 2024   9:05am"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileInfoLine(c.entry), c.line) << c.entry.name;
}

} // namespace
