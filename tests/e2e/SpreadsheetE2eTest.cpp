#include "files/ProjectFile.h"
#include "render/RenderFixtures.h"
#include "support/TempDir.h"
#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

// A cell of a spreadsheet as LibreOffice stores it in flat OpenDocument: its type ("float",
// "string", or empty for an empty cell) and its value.
struct Cell {
    std::string type;
    std::string value;
};

// The value of an attribute in a tag's text; empty when it has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

// The rows of the first table of a flat OpenDocument spreadsheet.
std::vector<std::vector<Cell>> Rows(const std::string& fods) {
    std::vector<std::vector<Cell>> rows;
    std::size_t at = 0;
    while ((at = fods.find("<table:table-row", at)) != std::string::npos) {
        const std::size_t end = fods.find("</table:table-row>", at);
        const std::string row = fods.substr(at, end - at);
        at = end;
        std::vector<Cell> cells;
        std::size_t c = 0;
        while ((c = row.find("<table:table-cell", c)) != std::string::npos) {
            const std::size_t close = row.find('>', c);
            const std::string tag = row.substr(c, close - c + 1);
            Cell cell{Attribute(tag, "office:value-type"), Attribute(tag, "office:value")};
            if (tag.ends_with("/>")) {
                c = close;
            } else {
                const std::size_t finish = row.find("</table:table-cell>", close);
                const std::string body = row.substr(close + 1, finish - close - 1);
                const std::size_t p = body.find("<text:p>");
                if (cell.value.empty() && p != std::string::npos)
                    cell.value = body.substr(p + 8, body.find("</text:p>", p) - p - 8);
                c = finish;
            }
            const std::string repeated = Attribute(tag, "table:number-columns-repeated");
            const std::size_t times = repeated.empty() ? 1 : std::stoul(repeated);
            for (std::size_t i = 0; i < times && i < 64; ++i)
                cells.push_back(cell);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

// The schedule of "--csv cs" opens in LibreOffice with the Czech locale (cs-CZ, ';' between
// the fields, UTF-8) as its columns, the numbers as numbers with the values the plain CSV
// gives; the plain CSV opened so is one column of texts, which is why the Czech form exists.
TEST(Spreadsheet, TheCzechCsvOpensInTheCzechLocaleAsColumnsWithNumbers) {
    if (!HaveTool("soffice"))
        GTEST_SKIP() << "soffice (LibreOffice Calc, libreoffice-calc-nogui) is not installed";
    TempDir dir;
    const std::string project = dir.File("P.json");
    Project three = ThreeRoomProject();
    three.Rooms[0].Room.RoomName = "1.01 Kancelář"; // a file's room name has 20 characters
    WriteFile(project, ProjectJson(three));
    const std::string program = std::string(DVOR_BINARY_DIR) + "/dvor35";
    for (const char* form : {"cs", "plain"}) {
        const std::string csv = dir.File(std::string(form) + ".csv");
        const std::string cs = std::string(form) == "cs" ? " --csv cs" : "";
        const CommandResult written =
            RunCommand(program + " --batch --project " + project +
                       " --format csv --report schedule" + cs + " -o " + csv + " 2>&1");
        ASSERT_EQ(written.status, 0) << written.out;
        // 59: ';', 34: '"', 76: UTF-8, from line 1, 1029: the Czech locale
        const CommandResult converted =
            RunCommand("cd " + dir.Path().string() + " && soffice -env:UserInstallation=file://" +
                       dir.File("profile") + " --headless --infilter=CSV:59,34,76,1,,1029 " +
                       "--convert-to fods --outdir " + dir.File("out") + " " + csv + " 2>&1");
        ASSERT_EQ(converted.status, 0) << converted.out;
    }
    const std::vector<std::vector<Cell>> rows = Rows(TempDir::Read(dir.File("out/cs.fods")));
    // The header, the three rooms, the totals and the building.
    ASSERT_GE(rows.size(), 6u);
    ASSERT_GE(rows[0].size(), 8u);
    EXPECT_EQ(rows[0][0].value, "Mistnost");
    EXPECT_EQ(rows[0][1].value, "Plocha podlahy [m2]");
    // Each cell is the plain CSV's field: the room's name a text, every number a number of
    // the same value (the plain CSV's names hold no comma to split on).
    const std::vector<std::string> plainLines = TrimmedLines(TempDir::Read(dir.File("plain.csv")));
    ASSERT_EQ(rows.size() + 1, plainLines.size()); // the plain text ends with a line feed
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> fields{""};
        for (const char ch : plainLines[r])
            if (ch == ',')
                fields.emplace_back();
            else
                fields.back() += ch;
        ASSERT_EQ(fields.size(), 8u) << plainLines[r];
        ASSERT_GE(rows[r].size(), 8u) << r;
        EXPECT_EQ(rows[r][0].type, "string") << r;
        EXPECT_EQ(rows[r][0].value, fields[0]) << r;
        for (std::size_t c = 1; c < 8; ++c) {
            if (fields[c].empty()) continue;
            EXPECT_EQ(rows[r][c].type, "float") << r << " " << c;
            EXPECT_DOUBLE_EQ(std::stod(rows[r][c].value), std::stod(fields[c])) << r << " " << c;
        }
    }
    EXPECT_EQ(rows[4][0].value, "celkem");
    EXPECT_EQ(rows[5][0].value, "budova");
    // The plain CSV in the same locale: every line one text in the first column.
    const std::vector<std::vector<Cell>> plain = Rows(TempDir::Read(dir.File("out/plain.fods")));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[1][0].type, "string");
    EXPECT_NE(plain[1][0].value.find(','), std::string::npos) << plain[1][0].value;
}
