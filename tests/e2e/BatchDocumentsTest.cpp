// The drawn outputs of the batch mode, from the real program: the report as PDF and the
// charts as SVG, PNG and PDF, read back with poppler and compared with the text report.
#include "PdfText.h"
#include "files/InputFile.h"
#include "render/ChartScene.h"
#include "render/RenderFixtures.h"
#include "render/ReportPdf.h"
#include "support/TempDir.h"
#include "text/CodePage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace dvor;
using namespace dvor::test;

namespace {

// Commands change to the temporary directory before they start the program, so this path has to be
// absolute.
std::string Program() {
    return std::string(DVOR_BINARY_DIR) + "/dvor35";
}

// Built from the byte range and not from a C string, so zero bytes in a PNG or PDF don't cut the
// text short and comparisons stay exact to the byte.
std::string ReadText(const std::string& path) {
    const auto bytes = TempDir::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Two facades of an office, with people and machines, in August.
struct Office {
    TempDir dir;
    Office() {
        Input in;
        in.Job.JobName = "Dilna";
        in.Room.RoomName = "Kancelar 12";
        in.Room.Month = 8;
        in.Room.OperFrom = 6;
        in.Room.OperTo = 22;
        in.Room.SurroundMass = 2000.0;
        in.Facade.FacadeName = "Zapad";
        in.Facade.Azimuth = 270.0;
        in.Loads.Persons = 4;
        in.Loads.TechLoad = 500;
        // Called when the hours 6 and 22 are set and before either file is encoded, so both files
        // are written from the same prepared input.
        CopyOperatingHours(in);
        Write("ROOM.DAT", in);
        // The same Input is reused with only the facade's name and azimuth changed. Both files
        // therefore describe one room, and ROOM.DAT JIH.DAT on a command line gives facade 1 Zapad
        // and facade 2 Jih.
        in.Facade.FacadeName = "Jih";
        in.Facade.Azimuth = 180.0;
        Write("JIH.DAT", in);
    }
    void Write(const std::string& name, const Input& in) const {
        const auto bytes = TInputFileRecord::FromInput(in).Encode();
        TempDir::Write(dir.File(name), {bytes.begin(), bytes.end()});
    }
    // The batch run in the directory; its status, and standard error in err.
    int Run(const std::string& args, std::string* err = nullptr) const {
        // The cd comes first, so the bare file names in args and the two redirections all land in
        // the test's directory. Each run overwrites stdout and stderr there, so a test has to read
        // them before its next run.
        const CommandResult r = RunCommand("cd " + dir.Path().string() + " && " + Program() +
                                           " --batch " + args + " 2>stderr >stdout");
        if (err) *err = ReadText(dir.File("stderr"));
        // The wait status is decoded here: a raw 512 becomes exit status 2. If the command did not
        // exit normally the result is -1, which no test expects.
        return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
    }
};

TEST(BatchPdf, HasTheReportsPagesAndLinesThenTheChart) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Office office;
    // The text report is made first from the same files and options. It is the reference for the
    // page count, the font pitch and the text of the PDF.
    ASSERT_EQ(office.Run("--report all -o all.txt ROOM.DAT JIH.DAT"), 0);
    std::string err;
    ASSERT_EQ(office.Run("--report all --format pdf -o all.pdf ROOM.DAT JIH.DAT", &err), 0) << err;
    EXPECT_EQ(err, "");
    const std::string report = ReadText(office.dir.File("all.txt"));
    const auto formFeeds = std::count(report.begin(), report.end(), '\f');
    // A lower bound keeps the comparisons below from passing on a report that is empty or nearly
    // so.
    ASSERT_GE(formFeeds, 3);

    const CommandResult info = RunCommand("pdfinfo " + office.dir.File("all.pdf"));
    ASSERT_EQ(info.status, 0) << info.out;
    // One page per form feed, then the room's chart.
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(formFeeds + 1) + "\n"),
              std::string::npos)
        << info.out;
    // A4 in points: 210 mm / 25.4 * 72 = 595.276 and 297 mm / 25.4 * 72 = 841.89.
    EXPECT_NE(info.out.find("595.276 x 841.89 pts (A4)"), std::string::npos);

    // The widest line over all pages decides the font size. Starting at 1 keeps the width above
    // zero even if no line has any text.
    std::size_t columns = 1;
    for (const auto& page : ReportPages(report))
        for (const std::string& line : page)
            columns = std::max(columns, CodePage::Length(line));
    // The font size times the advance of one character is the column width on the page. pdftotext
    // needs it for -fixed, to put the words back in the columns they have in the text report.
    const double pitch = ReportFontSize(columns, 65) * kMonoAdvance;
    // The -l option stops after the last report page. The chart page behind it has no counterpart
    // in all.txt and would make the page lists differ.
    const CommandResult text =
        RunCommand("pdftotext -layout -fixed " + std::to_string(pitch) + " -l " +
                   std::to_string(formFeeds) + " " + office.dir.File("all.pdf") + " -");
    ASSERT_EQ(text.status, 0);
    std::string utf8;
    // The report ends its lines with CR LF while pdftotext writes LF alone, so the CRs are
    // dropped. The string still holds code-page bytes at this point; ToUtf8 converts it in the
    // comparison.
    for (char ch : report)
        if (ch != '\r') utf8 += ch;
    EXPECT_EQ(Pages(text.out), Pages(CodePage::ToUtf8(utf8)));
    EXPECT_NE(text.out.find("26.0\u00B0C"), std::string::npos);
}

// A print format that is neither raw nor pdf is refused before the spooler is asked.
TEST(BatchPrint, UnknownPrintFormatVariableIsRefused) {
    Office office;
    // The variable is set for this one command only. The order of the redirections matters:
    // standard error first goes where standard output points, into r.out, and only then is
    // standard output discarded.
    const CommandResult r =
        RunCommand("cd " + office.dir.Path().string() + " && DVOR35_PRINT=postscript " + Program() +
                   " --batch --print ROOM.DAT 2>&1 >/dev/null");
    EXPECT_EQ(WEXITSTATUS(r.status), 2);
    // Compared whole, so the message must be the only thing on standard error.
    EXPECT_EQ(r.out, "DVOR35_PRINT: raw nebo pdf\n");
}

// Czech letters travel as code-page bytes through the report and come out as Unicode text.
TEST(BatchPdf, CzechLettersAreTheirUnicodeLetters) {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Office office;
    // A fresh Input; the Office only lends its directory, Write and Run here.
    Input in;
    in.Job.JobName = "\u0160kola \u017Dd\u00E1r p\u0159\u00EDstavba"; // Škola Žďár přístavba
    in.Facade.FacadeName = "Jih";
    CopyOperatingHours(in);
    office.Write("CZ.DAT", in);
    ASSERT_EQ(office.Run("--format pdf -o cz.pdf CZ.DAT"), 0);
    // Without -layout the text comes in reading order and not padded to columns, so the label and
    // its value are looked for with nothing between them.
    const std::string text = RunCommand("pdftotext " + office.dir.File("cz.pdf") + " -").out;
    EXPECT_NE(text.find("Akce:\u0160kola \u017Dd\u00E1r p\u0159\u00EDstavba"), std::string::npos)
        << text;
    // This test sets no month, so the Cerven in the title depends on the month a fresh Input
    // starts with.
    EXPECT_NE(text.find("\u0160kola \u017Dd\u00E1r p\u0159\u00EDstavba - Cerven"),
              std::string::npos); // the chart's title
}

TEST(BatchPdf, SameInputSameBytes) {
    Office office;
    // The two runs differ only in the output name. A time stamp, a random identifier or the file's
    // own name inside the PDF would make the bytes differ.
    for (const char* run : {"a", "b"})
        ASSERT_EQ(office.Run(std::string("--format pdf -o ") + run + ".pdf ROOM.DAT JIH.DAT"), 0);
    EXPECT_EQ(ReadText(office.dir.File("a.pdf")), ReadText(office.dir.File("b.pdf")));
}

TEST(BatchChart, EveryFormatAndKindWritesItsFileTheSameTwice) {
    Office office;
    // The kind goes into the command line unquoted, so "facade 2" reaches the program as two
    // arguments. It needs both input files, as ROOM.DAT alone would give no second facade.
    for (const std::string kind : {"room", "facade 2", "months"})
        for (const std::string format : {"svg", "png", "pdf"}) {
            const std::string args = "--chart " + kind + " --format " + format;
            std::string err;
            ASSERT_EQ(office.Run(args + " -o a.out ROOM.DAT JIH.DAT", &err), 0) << args << err;
            ASSERT_EQ(office.Run(args + " -o b.out ROOM.DAT JIH.DAT"), 0) << args;
            const std::string a = ReadText(office.dir.File("a.out"));
            EXPECT_EQ(a, ReadText(office.dir.File("b.out"))) << args;
            // Each format is recognised by its first bytes, so a file of the wrong kind fails even
            // if both runs agree. The escape \x89 ends before the P, which is not a hex digit.
            const std::string magic = format == "svg"   ? "<?xml"
                                      : format == "png" ? "\x89PNG"
                                                        : "%PDF";
            EXPECT_EQ(a.substr(0, magic.size()), magic) << args;
        }
}

TEST(BatchChart, PngSizeAndSvgToStandardOutput) {
    Office office;
    ASSERT_EQ(office.Run("--chart room --format png --size 640x400 -o c.png ROOM.DAT"), 0);
    const std::string png = ReadText(office.dir.File("c.png"));
    // The width and height of the PNG header, big-endian at bytes 16 and 20.
    ASSERT_GE(png.size(), 24u);
    // Only the low two bytes of each four-byte number are read, enough for values up to 65535: 640
    // is 2 * 256 + 128 and 400 is 1 * 256 + 144. The casts matter where char is signed, as byte
    // 128 would count as -128 and give 384.
    EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 640);
    EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 400);
    // No -o this time, so the picture goes to standard output, which Run keeps in the file stdout.
    ASSERT_EQ(office.Run("--chart room --format svg ROOM.DAT"), 0);
    EXPECT_EQ(ReadText(office.dir.File("stdout")).substr(0, 5), "<?xml");
}

// Every value in range, but a room whose load is some -5.5 GW: a freezer behind an inner wall
// of 999 x 999 m with U = 99, the largest surrounding mass, large machines. Its charts and its
// PDF are drawn on an axis of a few round steps, as any room's.
TEST(BatchChart, AnExtremeRoomIsDrawnOnAFewRoundTicks) {
    Office office;
    const std::string project = R"({"format": "dvor35-project", "version": 1, "rooms": [
            {"JobName": "Mraz", "RoomName": "1.01", "Month": 7, "SurroundMass": 9999999,
             "TechLoad": 583284, "Elements": [
               {"Kind": "facade", "FacadeName": "Sever", "Azimuth": 0, "WindowCount": 0},
               {"Kind": "inner", "FacadeName": "Mraznice", "WallU": 99, "TempBehind": -30,
                "WallWidth": 999, "WallHeight": 999}]}]})";
    TempDir::Write(office.dir.File("cold.json"), project);
    std::string err;
    ASSERT_EQ(office.Run("--project cold.json --chart months --format svg -o c.svg", &err), 0)
        << err;
    const std::string svg = ReadText(office.dir.File("c.svg"));
    const std::size_t grid = svg.find("<g class=\"grid\">");
    ASSERT_NE(grid, std::string::npos);
    const std::string group = svg.substr(grid, svg.find("</g>", grid) - grid);
    std::vector<double> ticks;
    for (std::size_t at = group.find("<text"); at != std::string::npos;
         at = group.find("<text", at + 1))
        ticks.push_back(std::stod(group.substr(group.find('>', at) + 1)));
    // Worked by hand: the months' maxima are about -5.53e9 W; 5e8 W would take 12 steps.
    EXPECT_EQ(ticks, (std::vector<double>{-6e9, -5e9, -4e9, -3e9, -2e9, -1e9, 0}));
    EXPECT_LT(svg.size(), 20000u); // a dozen bars, their labels, the legend

    ASSERT_EQ(office.Run("--project cold.json --format pdf -o c.pdf", &err), 0) << err;
    EXPECT_EQ(ReadText(office.dir.File("c.pdf")).substr(0, 4), "%PDF");
}

TEST(BatchChart, WrongCombinationsAreRefusedWithTheirReasonAndNothingWritten) {
    Office office;
    struct Case {
        std::string args;
        int status;
        std::string err;                                // the first line
        std::string usage = "pouziti: dvor35 --batch "; // the beginning of the second
    };
    const std::string chart = "pouziti: dvor35 --batch ... --chart ";
    const std::string print = "pouziti: dvor35 --batch ... --print ";
    const std::vector<Case> cases = {
        // PDF never to standard output, nor PNG
        {"--format pdf ROOM.DAT", 2, "--format pdf potrebuje -o SOUBOR"},
        {"--chart room --format png ROOM.DAT", 2, "--format png potrebuje -o SOUBOR", chart},
        {"--format svg -o x.out ROOM.DAT", 2, "--format svg potrebuje --chart"},
        {"--chart room -o x.out ROOM.DAT", 2, "--chart potrebuje --format svg|png|pdf", chart},
        {"--chart wall --format svg -o x.out ROOM.DAT", 2,
         "--chart wall: mozne hodnoty jsou room|facade|months|building", chart},
        {"--chart facade 0 --format svg -o x.out ROOM.DAT", 2,
         "--chart facade 0: cislo prvku od 1 do 50", chart},
        {"--chart room --format png --size 10x10 -o x.out ROOM.DAT", 2,
         "--size 10x10: sirka x vyska v bodech, kazda od 16 do 10000 (1200x700)", chart},
        {"--chart room --format png --size 800 -o x.out ROOM.DAT", 2,
         "--size 800: sirka x vyska v bodech, kazda od 16 do 10000 (1200x700)", chart},
        {"--chart facade 3 --format svg -o x.out ROOM.DAT JIH.DAT", 2, "NENI TAKOVY PRVEK 3", ""},
        {"--chart building --format svg -o x.out ROOM.DAT", 2, "GRAF BUDOVY JE JEN PRO PROJEKT",
         ""},
        {"--print -o x.out ROOM.DAT", 2, "--print nejde s -o: vystupem je tiskarna", print},
        {"--print --format json ROOM.DAT", 2,
         "--print tiskne protokol, jako PDF s --print-format pdf", print},
        {"--print --chart room --format pdf ROOM.DAT", 2, "--print netiskne graf", print},
        {"--print-format pdf -o x.out ROOM.DAT", 2, "--print-format plati jen s --print", print},
        {"--print --print-format ps ROOM.DAT", 2, "--print-format ps: mozne hodnoty jsou raw|pdf",
         print},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(office.Run(c.args, &err), c.status) << c.args;
        const std::size_t end = err.find('\n');
        EXPECT_EQ(err.substr(0, end), c.err) << c.args;
        // A refusal of the command line is its reason and then the usage line; an error of
        // the run is its one line.
        const std::string rest = err.substr(end + 1);
        EXPECT_EQ(rest.substr(0, c.usage.size()), c.usage) << c.args;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.usage.empty() ? 1 : 2) << c.args;
        EXPECT_FALSE(std::filesystem::exists(office.dir.File("x.out"))) << c.args;
    }
}

} // namespace

namespace {

// Two rooms of a project from the office's files: the office and a store working 8 to 16.
std::string WriteProject(const Office& office) {
    const std::string project = office.dir.File("P.json");
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
    // returns a string.
    EXPECT_EQ(office.Run("--to-project -o P.json ROOM.DAT JIH.DAT"), 0);
    nlohmann::json p = nlohmann::json::parse(TempDir::Read(project));
    // A copy and not a reference: the changes below must leave the first room as it is, and
    // push_back may move the elements of the array.
    nlohmann::json store = p["rooms"][0];
    store["RoomName"] = "Sklad";
    store["OperFrom"] = 8;
    store["OperTo"] = 16;
    p["rooms"].push_back(store);
    TempDir::Write(project, p.dump(1));
    return project;
}

TEST(BatchProjectPdf, ReportsThenTheMonthAndBuildingCharts) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Office office;
    WriteProject(office);
    ASSERT_EQ(office.Run("--project P.json --report all -o p.txt"), 0);
    std::string err;
    ASSERT_EQ(office.Run("--project P.json --report all --format pdf -o p.pdf", &err), 0) << err;
    const std::string report = ReadText(office.dir.File("p.txt"));
    const auto formFeeds = std::count(report.begin(), report.end(), '\f');
    const CommandResult info = RunCommand("pdfinfo " + office.dir.File("p.pdf"));
    // A project adds two chart pages to the report, where the single room above adds one.
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(formFeeds + 2) + "\n"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(Pages(PdfReportText(office.dir.File("p.pdf"), report, static_cast<int>(formFeeds))),
              ReportTextPages(report));
    // The chart pages: the months of the year, then the hours of the peak month.
    const std::string charts = RunCommand("pdftotext -f " + std::to_string(formFeeds + 1) + " " +
                                          office.dir.File("p.pdf") + " -")
                                   .out;
    EXPECT_NE(charts.find("Dilna - budova - maxima mesicu"), std::string::npos) << charts;
    EXPECT_NE(charts.find("Dilna - budova - Srpen"), std::string::npos) << charts;
}

// The PDF of a project is the project report unless another report is asked for: the same
// bytes for the same SOURCE_DATE_EPOCH, its date and the author given in the metadata.
TEST(BatchProjectPdf, TheProjectReportIsTheSameForTheSameDate) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Office office;
    WriteProject(office);
    std::string err;
    const std::string dated = "SOURCE_DATE_EPOCH=1798848000 ";
    const std::string run = " --batch --project P.json --format pdf --author 'Ing. A. Kos' -o ";
    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_EQ(
            RunCommand("cd " + office.dir.Path().string() + " && " + dated + Program() + run + name)
                .status,
            0);
    ASSERT_EQ(office.Run("--project P.json --report project --format pdf -o c.pdf", &err), 0)
        << err;
    const std::string a = ReadText(office.dir.File("a.pdf"));
    EXPECT_EQ(a, ReadText(office.dir.File("b.pdf")));
    const CommandResult info = RunCommand("pdfinfo " + office.dir.File("a.pdf"));
    EXPECT_NE(info.out.find("Author:          Ing. A. Kos"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("CreationDate:    Sat Jan  2 00:00:00 2027"), std::string::npos)
        << info.out;
    const std::string text = RunCommand("pdftotext " + office.dir.File("a.pdf") + " -").out;
    for (const char* part : {"Tepelná zátěž klimatizovaných prostorů", "Přehled místností",
                             "Místnost Sklad", "Současná zátěž budovy", "2. 1. 2027"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The office's two rooms and a meeting room; with two variants when asked.
void WriteVariantsProject(const Office& office, bool withVariants) {
    WriteProject(office);
    const std::string file = office.dir.File("P.json");
    nlohmann::json p = nlohmann::json::parse(TempDir::Read(file));
    nlohmann::json meeting = p["rooms"][0];
    meeting["RoomName"] = "Zasedacka";
    meeting["Persons"] = 12;
    p["rooms"].push_back(meeting);
    if (withVariants)
        p["variants"] = nlohmann::json::parse(
            R"([{"name":"Zaluzie","changes":[{"rooms":"*","kind":"facade",
                  "set":{"ShadingCoef":0.3}}]},
                {"name":"Vice svetel","changes":[{"rooms":["Sklad"],"kind":"room",
                  "set":{"LightPower":2500}}]}])");
    TempDir::Write(file, p.dump(1));
}

std::string PdfPageText(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    return RunCommand("pdftotext -layout -f " + n + " -l " + n + " " + pdf + " -").out;
}

// The text with each run of blanks and line ends as one blank: the layout's columns move with
// the width of the footer's page numbers.
std::string Words(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const bool blank = ch == ' ' || ch == '\n' || ch == '\f';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : ch;
    }
    return out;
}

int PdfPageCount(const std::string& pdf) {
    const std::string info = RunCommand("pdfinfo " + pdf).out;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// A whole number of watts as the document sets it, signed when it is a difference.
std::string Watts(double value, bool sign) {
    const long long w = std::llround(value);
    return (sign && w > 0 ? "+" : "") + std::to_string(w);
}

// The project report of a project with variants ends with them: the building peak of each
// variant and its difference to the base as the variants' own JSON gives them, each page
// numbered of the new total; a project without variants has no such section.
TEST(BatchProjectPdf, TheVariantsSectionComparesTheVariantsWithTheBase) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Office office;
    std::string err;
    WriteVariantsProject(office, false);
    ASSERT_EQ(office.Run("--project P.json --format pdf -o plain.pdf", &err), 0) << err;
    WriteVariantsProject(office, true);
    ASSERT_EQ(office.Run("--project P.json --format pdf -o v.pdf", &err), 0) << err;
    ASSERT_EQ(office.Run("--project P.json --variants --format json -o v.json", &err), 0) << err;
    const nlohmann::json json = nlohmann::json::parse(ReadText(office.dir.File("v.json")));
    ASSERT_EQ(json["variants"].size(), 2u);

    const std::string plain = office.dir.File("plain.pdf");
    const std::string pdf = office.dir.File("v.pdf");
    const int plainPages = PdfPageCount(plain);
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(plainPages, 0);
    ASSERT_GT(pages, plainPages);
    const std::string plainText = RunCommand("pdftotext " + plain + " -").out;
    EXPECT_EQ(plainText.find("Varianty"), std::string::npos) << plainText;

    std::string variants; // the pages of the variants section
    for (int i = 1; i <= pages; ++i) {
        const std::string page = PdfPageText(pdf, i);
        EXPECT_NE(page.find("strana " + std::to_string(i) + " z " + std::to_string(pages)),
                  std::string::npos)
            << "page " << i << ":\n"
            << page;
        if (i > plainPages) {
            EXPECT_NE(page.find("Varianty"), std::string::npos) << "page " << i << page;
            variants += page;
        } else {
            // The pages before the section are those of the project without variants.
            const std::string before = PdfPageText(plain, i);
            EXPECT_EQ(Words(page.substr(0, page.find("strana "))),
                      Words(before.substr(0, before.find("strana "))))
                << "page " << i;
        }
    }
    EXPECT_NE(variants.find("Varianty projektu"), std::string::npos) << variants;
    const double base = json["base"]["peak_load"].get<double>();
    EXPECT_NE(variants.find(Watts(base, false)), std::string::npos) << variants;
    for (std::size_t v = 0; v < 2; ++v) {
        const nlohmann::json& b = json["variants"][v]["building"];
        const std::string name = json["variants"][v]["name"].get<std::string>();
        const double difference = b["difference"].get<double>();
        EXPECT_NEAR(difference, b["peak_load"].get<double>() - base, 1e-6);
        // The variant's row of the overview: its name, its peak, then its difference.
        const std::size_t row = variants.find(std::to_string(v + 1) + ". " + name);
        ASSERT_NE(row, std::string::npos) << name << variants;
        const std::string line = variants.substr(row, variants.find('\n', row) - row);
        const std::size_t peak = line.find(" " + Watts(b["peak_load"].get<double>(), false) + " ");
        EXPECT_NE(peak, std::string::npos) << line;
        EXPECT_NE(line.find(" " + Watts(difference, true) + " ", peak), std::string::npos) << line;
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.1f", b["difference_percent"].get<double>());
        EXPECT_NE(line.find(percent), std::string::npos) << line << " " << percent;
        EXPECT_NE(variants.find("Varianta " + std::to_string(v + 1) + ": " + name),
                  std::string::npos)
            << variants;
    }
    EXPECT_NE(variants.find("Hodinová zátěž budovy"), std::string::npos) << variants;
}

// The variants' own PDF is the project report's variants section in the report's frame: the
// title block with the job and the author, "strana x z y" on every page, the job at the head
// of every page after the first, each variant's changes in words and its name whole however
// long (two names that differ only at their end), no text over the margin or over another;
// the same bytes for the same SOURCE_DATE_EPOCH.
TEST(BatchVariantsPdf, TheVariantsSectionInTheReportsFrame) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    Office office;
    WriteVariantsProject(office, false);
    const std::string file = office.dir.File("P.json");
    nlohmann::json p = nlohmann::json::parse(TempDir::Read(file));
    const std::string first = "Žaluzie na všech fasádách, činitel 0,30";
    const std::string second = "Žaluzie na všech fasádách, činitel 0,36";
    p["variants"] = nlohmann::json::array(
        {{{"name", first},
          {"changes", {{{"rooms", "*"}, {"kind", "facade"}, {"set", {{"ShadingCoef", 0.3}}}}}}},
         {{"name", second},
          {"changes", {{{"rooms", "*"}, {"kind", "facade"}, {"scale", {{"ShadingCoef", 0.6}}}}}}}});
    TempDir::Write(file, p.dump(1));
    const std::string dated = "SOURCE_DATE_EPOCH=1798848000 ";
    const std::string run =
        " --batch --project P.json --variants --format pdf --author 'Ing. A. Kos' -o ";
    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_EQ(
            RunCommand("cd " + office.dir.Path().string() + " && " + dated + Program() + run + name)
                .status,
            0);
    const std::string pdf = office.dir.File("a.pdf");
    EXPECT_EQ(ReadText(pdf), ReadText(office.dir.File("b.pdf")));
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    std::string all;
    for (int i = 1; i <= pages; ++i) {
        const std::string page = PdfPageText(pdf, i);
        EXPECT_NE(page.find("strana " + std::to_string(i) + " z " + std::to_string(pages)),
                  std::string::npos)
            << page;
        if (i > 1) {
            EXPECT_NE(page.find("Dilna"), std::string::npos) << page;
        }
        all += page;
    }
    const std::string words = Words(all);
    for (const std::string& part :
         {std::string("Varianty projektu"), std::string("Ing. A. Kos"), std::string("2. 1. 2027"),
          "Varianta 1: " + first, "Varianta 2: " + second,
          std::string("stínicí součinitel [-] na 0.30: 0.60 → 0.30"),
          std::string("stínicí součinitel [-] × 0.60: 0.60 → 0.36")})
        EXPECT_NE(words.find(part), std::string::npos) << part << "\n" << words;
    const std::vector<std::vector<PlacedWord>> placed =
        PlacedWords(office.dir.File("c.pdf"), ReadText(pdf));
    ExpectLaidOutClean(placed);
}

TEST(BatchProjectChart, MonthsAndBuildingAloneOthersRefused) {
    Office office;
    WriteProject(office);
    for (const std::string kind : {"months", "building"}) {
        std::string err;
        ASSERT_EQ(office.Run("--project P.json --chart " + kind + " --format svg -o c.svg", &err),
                  0)
            << kind << err;
        const std::string svg = ReadText(office.dir.File("c.svg"));
        // Counts the bar groups in the SVG. The search goes on one character after each hit, so it
        // neither finds the same group again nor skips one.
        const auto bars = [&svg] {
            std::size_t n = 0;
            for (std::size_t at = svg.find("<g class=\"bar\""); at != std::string::npos;
                 at = svg.find("<g class=\"bar\"", at + 1))
                ++n;
            return n;
        }();
        // One bar for each month of the year, or one for each hour of the day.
        EXPECT_EQ(bars, kind == "months" ? 12u : 24u) << kind;
    }
    std::string err;
    EXPECT_EQ(office.Run("--project P.json --chart room --format svg -o x.svg", &err), 2);
    // A project can't be sent to the printer; this is refused with status 2, like the chart of a
    // single room above.
    EXPECT_EQ(office.Run("--project P.json --print"), 2);
    EXPECT_FALSE(std::filesystem::exists(office.dir.File("x.svg")));
}

} // namespace

namespace {

// A SOURCE_DATE_EPOCH that is set but names no date is refused with status 2 before anything
// is written: a reproducible build must learn that its date was not taken.
TEST(BatchProjectPdf, AMalformedSourceDateEpochIsRefused) {
    Office office;
    WriteProject(office);
    for (const char* value :
         {"abc", "-1", "1e10", "1767225600abc", "", "253402300800", "99999999999999999999"}) {
        SCOPED_TRACE(value);
        const CommandResult r =
            RunCommand("cd " + office.dir.Path().string() + " && SOURCE_DATE_EPOCH='" + value +
                       "' " + Program() + " --batch --project P.json --format pdf -o a.pdf 2>&1");
        EXPECT_EQ(WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, 2) << r.out;
        EXPECT_NE(r.out.find("SOURCE_DATE_EPOCH"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" is not a date: a whole number of seconds since 1970-01-01 UTC"),
                  std::string::npos)
            << r.out;
        EXPECT_FALSE(std::filesystem::exists(office.dir.File("a.pdf")));
    }
    // The text outputs do not carry the date and are not concerned.
    const CommandResult text =
        RunCommand("cd " + office.dir.Path().string() + " && SOURCE_DATE_EPOCH=abc " + Program() +
                   " --batch --project P.json -o a.txt");
    EXPECT_EQ(text.status, 0) << text.out;
}

// Without a font that holds the Czech letters the PDF and PNG would show boxes for them: they
// are refused with status 1, naming the font missing, and no file is left. The SVG names its
// font for the viewer and is written.
TEST(BatchPdf, NoFontForTheCzechLettersIsRefused) {
    Office office;
    WriteProject(office);
    TempDir::Write(office.dir.File("fonts.conf"),
                   std::string("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
    const std::string bare = "cd " + office.dir.Path().string() +
                             " && FONTCONFIG_FILE=" + office.dir.File("fonts.conf") + " " +
                             Program() + " --batch ";
    const struct {
        const char* args;
        const char* font;
    } refused[] = {
        {"--format pdf -o out.pdf ROOM.DAT", "DejaVu Sans Mono"},
        {"--chart room --format png -o out.png ROOM.DAT", "DejaVu Sans Mono"},
        {"--project P.json --format pdf -o out.pdf", "DejaVu Sans"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const CommandResult r = RunCommand(bare + c.args + " 2>&1");
        EXPECT_EQ(WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, 1) << r.out;
        EXPECT_NE(r.out.find(std::string("the font ") + c.font + " is missing"), std::string::npos)
            << r.out;
        EXPECT_FALSE(std::filesystem::exists(office.dir.File("out.pdf")));
        EXPECT_FALSE(std::filesystem::exists(office.dir.File("out.png")));
    }
    const CommandResult svg = RunCommand(bare + "--chart room --format svg -o out.svg ROOM.DAT");
    EXPECT_EQ(svg.status, 0) << svg.out;
}

// A facade file whose windows are larger than its wall is calculated as it always was, with
// a warning; the project it would give is refused, as the project reader refuses it.
TEST(BatchRoomFiles, WindowsLargerThanTheWallAreWarnedOf) {
    Office office;
    Input in;
    in.Room.RoomName = "Hala";
    CopyOperatingHours(in);
    in.Wall.Thickness = 0.3;
    in.Wall.WallWidth = 4.0;
    in.Wall.WallHeight = 2.5;
    in.Window.WindowCount = 3;
    in.Window.GlassWidth = 2.0;
    in.Window.GlassHeight = 2.0;
    in.Window.FrameWidthH = 0.0;
    in.Window.FrameWidthV = 0.0;
    office.Write("VELKA.DAT", in);
    std::string err;
    EXPECT_EQ(office.Run("-o out.txt ROOM.DAT VELKA.DAT", &err), 0) << err;
    EXPECT_EQ(err, "VELKA.DAT: the windows (12.0 m2) are larger than the wall (10.0 m2)\n");
    EXPECT_GT(std::filesystem::file_size(office.dir.File("out.txt")), 0u);
    EXPECT_EQ(office.Run("--to-project -o p.json VELKA.DAT", &err), 2);
    EXPECT_EQ(err, "VELKA.DAT: the windows (12.0 m2) are larger than the wall (10.0 m2)\n");
    EXPECT_FALSE(std::filesystem::exists(office.dir.File("p.json")));
}

} // namespace
