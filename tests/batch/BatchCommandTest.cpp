// The batch command lines as the parser takes them: each form's command with what it read,
// and the refusals with their reason and the usage of the form the line was meant as. The
// texts are those of --help's usage lines and of the refusals the README describes.
#include "support/BatchLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// One row of the refusal table. The loop below passes args to ParseLine, compares reason with the
// whole first line of the error, and compares usage only with as many characters as it has itself.
// An empty usage therefore matches whatever follows the first line, or nothing at all.
struct RefusedLine {
    std::vector<std::string> args;
    std::string reason; // the first line
    std::string usage;  // how the second line begins
};

// A prefix that stops in the middle of the option list, so options listed after --report can
// change without touching the rows that use it.
constexpr const char* kRoomUsage = "pouziti: dvor35 --batch [--config FILE] [--report";
constexpr const char* kProjectUsage = "pouziti: dvor35 --batch --project FILE.json";
// Complete to its last bracket, unlike its neighbours: the rows that use it put it in reason,
// which is compared for equality and not as a prefix.
constexpr const char* kMergeUsage =
    "pouziti: dvor35 --batch --merge-building SHARD.json ... [--format report|json|csv|pdf] "
    "[--chart months|building --format svg|png|pdf] [-o FILE]";
constexpr const char* kImportUsage = "pouziti: dvor35 --batch --import-gbxml FILE.xml";

// Each row is parsed on its own, so the order of the rows has no effect on the result and a new
// refusal needs only a new row.
TEST(BatchCommand, RefusedLinesGiveTheirReasonAndTheFormsUsage) {
    const std::vector<RefusedLine> cases = {
        // A shard calculates neither variants nor advice; a variant is named once, not empty.
        {{"--batch", "--project", "p.json", "--rooms", "1-2", "--variants"},
         "--rooms nejde s --variants",
         kProjectUsage},
        {{"--batch", "--project", "p.json", "--variants", "A", "--rooms", "3"},
         "--rooms nejde s --variants",
         kProjectUsage},
        {{"--batch", "--advise", "--project", "p.json", "--rooms", "1-2"},
         "--rooms nejde s --advise",
         kProjectUsage},
        {{"--batch", "--project", "p.json", "--variants", "A", "--variants", "B"},
         "volba --variants je zadana vicekrat",
         kProjectUsage},
        {{"--batch", "--project", "p.json", "--variants", ""},
         "--variants: prazdne jmeno varianty",
         kProjectUsage},
        {{"--batch", "--project", "p.json", "--variants", "A", ""},
         "--variants: prazdne jmeno varianty",
         kProjectUsage},
        // The clashes the forms refused before.
        {{"--report", "all", "ROOM.DAT"}, "volby davky plati jen s --batch", kRoomUsage},
        {{"--batch"}, "chybi vstupni soubor mistnosti ROOM.DAT", kRoomUsage},
        {{"--batch", "--rooms", "1-2", "ROOM.DAT"}, "--rooms je jen pro projekt", kRoomUsage},
        {{"--batch", "--months", "7", "ROOM.DAT"}, "--months je jen pro projekt", kRoomUsage},
        {{"--batch", "--report", "building", "ROOM.DAT"},
         "--report building je jen pro projekt",
         kRoomUsage},
        {{"--batch", "--project", "p.json", "ROOM.DAT"},
         "s --project nejsou soubory mistnosti ani prvky",
         kProjectUsage},
        {{"--batch", "--project", "p.json", "--explain", "--report", "systems"},
         "--explain s --project jen s --report room nebo all, ve formatu report nebo json",
         kProjectUsage},
        {{"--batch", "--merge-building", "s1.json", "--explain"},
         "--explain je jen pro mistnost a projekt",
         kRoomUsage},
        {{"--batch", "--project", "p.json", "--report", "project"},
         "--report project potrebuje --format pdf",
         kProjectUsage},
        {{"--batch", "--to-project", "--project", "p.json"},
         "--to-project nejde s --project",
         kProjectUsage},
        {{"--batch", "--to-project", "ROOM.DAT", "--format", "pdf"},
         "--to-project nejde s --format pdf",
         "pouziti: dvor35 --batch --to-project ROOM.DAT"},
        {{"--batch", "--print", "-o", "x.txt", "ROOM.DAT"},
         "--print nejde s -o: vystupem je tiskarna",
         "pouziti: dvor35 --batch ... --print"},
        {{"--batch", "--merge-building", "s1.json", "--inner", "1.8,20,3,3"},
         "s --merge-building nejsou soubory mistnosti ani prvky",
         kRoomUsage},
        {{"--batch", "--merge-building", "s1.json", "--project", "p.json"}, kMergeUsage, ""},
        {{"--batch", "--merge-building", "s1.json", "--rooms", "1"}, kMergeUsage, ""},
        {{"--batch", "--import-gbxml", "g.xml", "ROOM.DAT"},
         "s --import-gbxml nejsou soubory mistnosti",
         kImportUsage},
        {{"--batch", "--import-gbxml", "g.xml", "--format", "csv"},
         "--format csv: s --import-gbxml jen json nebo report",
         kImportUsage},
        {{"--batch", "--month", "7", "ROOM.DAT"},
         "--month, --hours, --behind, --plenum-temperature, --frame, --thickness, --overshoot, "
         "--no-mass, --no-shades a --keep-small plati jen s --import-gbxml",
         kImportUsage},
        {{"--batch", "-o", "a", "-o", "b", "ROOM.DAT"}, "volba -o je zadana vicekrat", kRoomUsage},
    };
    for (const RefusedLine& c : cases) {
        const auto parsed = ParseLine(c.args);
        const auto* error = std::get_if<BatchError>(&parsed);
        // Both pointer reads below need an error, so a line that was accepted ends the whole test
        // here and the later rows are not tried.
        ASSERT_NE(error, nullptr) << c.reason;
        EXPECT_EQ(error->status, kBatchInputError);
        // Without a line break this is npos, and substr(0, npos) then takes the whole message as
        // the reason.
        const std::size_t end = error->line.find('\n');
        EXPECT_EQ(error->line.substr(0, end), c.reason);
        // The npos case needs its own branch: npos + 1 wraps round to 0, which would hand the
        // whole message over as the usage.
        const std::string usage = end == std::string::npos ? "" : error->line.substr(end + 1);
        // Cuts the usage to the length expected before comparing. A text shorter than expected is
        // returned whole by substr, so it fails the comparison instead of throwing.
        EXPECT_EQ(usage.substr(0, std::string(c.usage).size()), c.usage) << c.reason;
    }
}

// The command of a line taken, as a copy.
template <class Command> Command As(const BatchOr<BatchCommand>& parsed) {
    // The result is a variant within a variant: the outer one holds an error or a BatchCommand,
    // the inner one the command of a particular form. Both layers are opened in turn.
    const auto* error = std::get_if<BatchError>(&parsed);
    // EXPECT and not ASSERT, since the fatal macros return without a value and this function
    // returns a Command. The condition keeps the message from reading a null error when the parse
    // succeeded.
    EXPECT_EQ(error, nullptr) << (error ? error->line : "");
    // Leaves before the std::get below, which would throw on an error. The caller goes on with a
    // default command, in a test already marked as failed.
    if (error) return {};
    const auto* command = std::get_if<Command>(&std::get<BatchCommand>(parsed));
    EXPECT_NE(command, nullptr) << "another command";
    // Callers pass the temporary that ParseLine returns, so a pointer into it would dangle once
    // their statement ends; hence the copy.
    return command ? *command : Command{};
}

TEST(BatchCommand, EachFormGivesItsCommand) {
    // The returned command is dropped here because the check is the one inside As: the line
    // parsed, and to this type.
    As<VersionCommand>(ParseLine({"--version"}));
    As<HelpCommand>(ParseLine({"--help"}));
    // --version decides the command even when a complete project form stands around it.
    As<VersionCommand>(ParseLine({"--batch", "--version", "--project", "p.json"}));

    const RoomCommand room =
        As<RoomCommand>(ParseLine({"--batch", "--inner", "1.8,20,3,3", "ROOM.DAT", "F2.DAT"}));
    EXPECT_EQ(room.roomFile, "ROOM.DAT"); // the first file is the room's, after a wall too
    // Fatal, because the next lines index both items. They keep the order of the command line: the
    // wall first, then F2.DAT, with ROOM.DAT taken out as the room's file.
    ASSERT_EQ(room.items.size(), 2u);
    EXPECT_NEAR(std::get<InnerWallItem>(room.items[0]).wallU, 1.8, 1e-9); // as a 6-byte real
    EXPECT_EQ(std::get<std::string>(room.items[1]), "F2.DAT");
    EXPECT_TRUE(As<RoomCommand>(ParseLine({"--batch", "--advise", "ROOM.DAT"})).advise);

    EXPECT_EQ(As<ToProjectCommand>(ParseLine({"--batch", "--to-project", "ROOM.DAT"})).roomFile,
              "ROOM.DAT");

    const ProjectCommand pdf = As<ProjectCommand>(
        ParseLine({"--batch", "--project", "p.json", "--format", "pdf", "-o", "x"}));
    EXPECT_EQ(pdf.report, ReportKind::Project); // a project's PDF is the project report
    const ProjectCommand all = As<ProjectCommand>(
        ParseLine({"--batch", "--project", "p.json", "--variants", "--months", "all"}));
    // Having the option without names is different from not having it: the optional is set but its
    // list is empty. The check is fatal because the next line dereferences it.
    ASSERT_TRUE(all.variants.has_value());
    EXPECT_TRUE(all.variants->empty()); // no name: every variant
    const ProjectCommand shard =
        As<ProjectCommand>(ParseLine({"--batch", "--project", "p.json", "--rooms", "3-9"}));
    // Both ends of the range are kept as typed: "3-9" gives 3 and 9.
    EXPECT_EQ(shard.rooms, (std::pair<std::size_t, std::size_t>{3, 9}));
    // A project's rooms are explained in their reports and their JSON objects.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"--batch", "--project", "p.json", "--explain"},
          {"--batch", "--project", "p.json", "--explain", "--report", "all", "--months", "all"},
          {"--batch", "--project", "p.json", "--explain", "--format", "json"}}) {
        const ProjectCommand explained = As<ProjectCommand>(ParseLine(line));
        EXPECT_TRUE(explained.explain) << line[4];
    }

    // The same two files in three spellings: after the options, on both sides of --merge-building,
    // and with the values joined by "=". Only the first list names its type, from which the
    // compiler deduces that of the others.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"--batch", "--merge-building", "--format", "json", "a", "b"},
          {"--batch", "a", "--merge-building", "b", "--format", "json"},
          {"--batch", "--merge-building=a", "--format=json", "b"}}) {
        const MergeCommand merge = As<MergeCommand>(ParseLine(line));
        // The files come out in command line order, so "a" standing before the option still
        // precedes "b", and "json" is taken as the format's value and not as a file.
        EXPECT_EQ(merge.mergeFiles, (std::vector<std::string>{"a", "b"})) << line[1];
        EXPECT_EQ(merge.format, OutputFormat::Json);
        // None of the three lines has --report, so this is what the merge form chooses by itself.
        EXPECT_EQ(merge.report, ReportKind::Building);
    }

    // --month is accepted here because --import-gbxml is present; the refusal table has the same
    // option turned down beside a room file.
    const GbxmlCommand import =
        As<GbxmlCommand>(ParseLine({"--batch", "--import-gbxml", "g.xml", "--month", "6"}));
    EXPECT_EQ(import.gbxmlFile, "g.xml");
    EXPECT_EQ(import.gbxml.month, 6);
}

} // namespace
