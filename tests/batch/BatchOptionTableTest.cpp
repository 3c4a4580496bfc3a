#include "batch/BatchOptionTable.h"
#include "batch/BatchCommand.h"
#include "batch/BatchUsageText.h"
#include "files/Configuration.h"

#include "support/BatchLine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// The reason of a refused command line, or "" for one that was taken.
std::string Reason(const std::vector<std::string>& args) {
    const auto parsed = ParseLine(args);
    const auto* error = std::get_if<BatchError>(&parsed);
    return error ? error->line.substr(0, error->line.find('\n')) : "";
}

// --help as it was written by hand before it was made from the option table, with the
// project's PDF and charts added to its usage.
TEST(BatchOptionTable, HelpIsTheTextItWasWrittenAs) {
    EXPECT_EQ(BatchHelpText(),
              TempDir::Read(std::string(DVOR_SOURCE_DIR) + "/tests/batch/data/help.txt"));
}

// The usage line of a refused command line is the one of --help, without its line breaks.
TEST(BatchOptionTable, TheRefusalsUsageIsTheHelpsLineUnwrapped) {
    std::vector<std::string> lines; // --help's usage lines, each joined with its continuations
    const std::string usage = BatchHelpUsage();
    for (std::size_t at = 0; at < usage.size();) {
        const std::size_t end = usage.find('\n', at);
        std::string line = usage.substr(at, end - at);
        at = end + 1;
        const std::size_t text = line.find_first_not_of(' ');
        // A line broken after a choice's bar goes on with the next choice.
        if (text == 16 && !lines.empty())
            lines.back() += (lines.back().ends_with('|') ? "" : " ") + line.substr(text);
        else
            lines.push_back(line.substr(text));
    }
    ASSERT_EQ(lines.size(), 9u);
    const struct {
        BatchForm form;
        std::size_t line;
    } forms[] = {{kFormRoom, 1},    {kFormRoomPdf, 2},   {kFormRoomChart, 3}, {kFormRoomPrint, 4},
                 {kFormProject, 5}, {kFormToProject, 6}, {kFormGbxml, 7},     {kFormGeneral, 8}};
    for (const auto& f : forms)
        EXPECT_EQ("dvor35 " + BatchUsage(f.form), lines[f.line]) << f.line;
    EXPECT_EQ(BatchUsage(kFormGbxml),
              "--batch --import-gbxml FILE.xml [-o PROJECT.json] [--month M] [--hours 8-18] "
              "[--behind 28] [--plenum-temperature T] [--frame 0.05] [--thickness 0.3] "
              "[--overshoot 1] [--no-mass] "
              "[--no-shades] [--keep-small] "
              "[--format json] [--summary FILE] [--summary-detail]");
    EXPECT_EQ(BatchUsage(kFormProject),
              "--batch --project FILE.json [--months LIST] [--config FILE] "
              "[--report room|facades|all|months|building|air|systems|project|schedule] "
              "[--format report|json|csv|pdf] [--csv cs] [--explain] [--author TEXT] "
              "[--chart months|building --format svg|png|pdf] [--variants [NAME ...]] [--advise] "
              "[--threads N] [--rooms N-M] [-o FILE]");
    for (std::size_t i = 0; i < usage.size();) {
        const std::size_t end = usage.find('\n', i);
        EXPECT_LE(end - i, 80u) << usage.substr(i, end - i);
        i = end + 1;
    }
}

// Every option of the table is one the parser reads, with every value it offers; a name the
// table lacks is refused as unknown. A row without a parser line fails here.
TEST(BatchOptionTable, TheParserReadsEveryOptionOfTheTable) {
    std::set<std::string> names;
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (!row.name.starts_with('-')) continue;
        const std::string name(row.name);
        EXPECT_EQ(BatchOptionOf(name)->name, name);
        EXPECT_EQ(BatchOptionOf(name + "=x")->name, name);
        if (!names.insert(name).second && row.kind != BatchValue::Choice)
            ADD_FAILURE() << name << " is twice in the table";
        std::vector<std::string> values;
        for (std::string_view v : BatchChoices(row.name))
            values.emplace_back(v);
        if (values.empty()) values.push_back(row.kind == BatchValue::None ? "" : "x");
        for (const std::string& value : values) {
            std::vector<std::string> args{"--batch", name};
            if (row.kind != BatchValue::None) args.push_back(value);
            if (name == "--chart" && value == "facade") args.push_back("1");
            args.push_back("ROOM.DAT");
            const std::string reason = Reason(args);
            EXPECT_EQ(reason.find("neznama volba"), std::string::npos) << name << " " << value;
            EXPECT_EQ(reason.find("mozne hodnoty"), std::string::npos) << name << " " << value;
        }
    }
    EXPECT_EQ(BatchOptionOf("--report-all"), nullptr);
    EXPECT_EQ(BatchOptionOf("--print-format")->name, "--print-format");
    EXPECT_EQ(BatchOptionOf("-ox.out")->name, "-o");
    EXPECT_EQ(BatchOptionOf("ROOM.DAT"), nullptr);
    EXPECT_EQ(Reason({"--batch", "--shards", "x", "ROOM.DAT"}), "neznama volba --shards");
}

// The choices of an option are its rows' words, in the order of the table.
TEST(BatchOptionTable, ChoicesAreTheRowsWords) {
    const auto words = [](std::string_view name) {
        const auto choices = BatchChoices(name);
        return std::vector<std::string>(choices.begin(), choices.end());
    };
    EXPECT_EQ(words("--report"),
              (std::vector<std::string>{"room", "facades", "all", "months", "building", "air",
                                        "systems", "project", "schedule"}));
    EXPECT_EQ(words("--format"),
              (std::vector<std::string>{"report", "json", "csv", "svg", "png", "pdf"}));
    EXPECT_EQ(words("--chart"), (std::vector<std::string>{"room", "facade", "months", "building"}));
    EXPECT_EQ(words("--print-format"), (std::vector<std::string>{"raw", "pdf"}));
    EXPECT_EQ(words("--config"), std::vector<std::string>{});
}

TEST(BatchOptionTable, TheConfigurationFilesNameIsTheProgramsOwn) {
    EXPECT_NE(BatchHelpOptions().find(std::string("(jinak ") + kConfigurationFileName + " v"),
              std::string::npos);
}

} // namespace
