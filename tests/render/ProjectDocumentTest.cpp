#include "render/ProjectDocument.h"

#include "calc/SystemSums.h"
#include "render/DocumentStyle.h"
#include "reports/AirReports.h"

#include "render/RenderFixtures.h"
#include "reports/DocumentText.h"
#include "support/TempDir.h"
#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <variant>

using namespace dvor;
using namespace dvor::test;

namespace {

constexpr std::int64_t kJanuary2 = 1798848000; // 2 January 2027, 00:00 UTC

// The document of the three rooms, each for its own month.
std::string Document(const Project& p, std::int64_t date = kJanuary2) {
    const TParameters params;
    const std::vector<std::vector<RoomMonth>> months = OwnMonths(p, params);
    const BuildingLoad b = CoincidentLoad(months);
    Input titles;
    titles.Job = p.Rooms.front().Job;
    std::vector<ChartMonth> peaks;
    for (const BuildingMonth& m : b.months)
        peaks.push_back({m.month, m.peakHour, {}, m.peakLoad});
    const LoadChart monthChart = BuildingMonthChart(titles, peaks);
    const LoadChart hourChart = BuildingHourChart(titles, std::vector<double>(24, 100.0));
    const RoomSchedule schedule = MakeRoomSchedule(p.Rooms, months);
    const DesignConditions conditions = MakeDesignConditions(p, params, months);
    const auto sheet = [&](std::size_t r) { return GoverningSheet(p.Rooms[r], params, months[r]); };
    const DocumentFonts fonts;
    return ProjectReportPdf({p, schedule, conditions, SweptMonths(months), sheet, monthChart,
                             hourChart, p.Author, DateOf(date)},
                            fonts);
}

class ProjectDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
            GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    }
    // The pages' texts as poppler reads them.
    std::vector<std::string> Pages(const std::string& pdf) {
        WriteFile(dir.File("p.pdf"), pdf);
        const CommandResult text = RunCommand("pdftotext " + dir.File("p.pdf") + " -");
        EXPECT_EQ(text.status, 0);
        std::vector<std::string> pages;
        std::size_t start = 0;
        for (std::size_t end; (end = text.out.find('\f', start)) != std::string::npos;
             start = end + 1)
            pages.push_back(text.out.substr(start, end - start));
        return pages;
    }
    std::string Info(const std::string& pdf) {
        WriteFile(dir.File("i.pdf"), pdf);
        return RunCommand("pdfinfo " + dir.File("i.pdf")).out;
    }
    TempDir dir;
};

} // namespace

TEST_F(ProjectDocumentTest, EveryPageSaysWhichOfHowManyItIs) {
    const std::string pdf = Document(ThreeRoomProject());
    const std::vector<std::string> pages = Pages(pdf);
    const std::string info = Info(pdf);
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const std::string count = std::to_string(std::stoul(info.substr(at + 6)));
    ASSERT_EQ(std::to_string(pages.size()), count);
    // The title page, the schedule, at least a page per room and the building.
    EXPECT_GE(pages.size(), 6u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string mark = "strana " + std::to_string(i + 1) + " z " + count;
        EXPECT_NE(pages[i].find(mark), std::string::npos) << mark << "\n" << pages[i];
        // Every page but the title page names the job at its head.
        if (i > 0) {
            EXPECT_NE(pages[i].find("Administrativní budova Žďár"), std::string::npos) << i;
        }
    }
    // Each room's pages name the room at their head.
    for (const std::string room :
         {"1.01 Kancelář vedoucí", "1.02 Zasedací sál", "1.03 Sekretariát"}) {
        const auto with = std::count_if(pages.begin(), pages.end(), [&](const std::string& p) {
            return p.find("Místnost " + room) != std::string::npos;
        });
        EXPECT_GE(with, 1) << room;
    }
}

TEST_F(ProjectDocumentTest, TheTitlePageNamesJobMethodAndWhoMadeAndCheckedIt) {
    const std::string pdf = Document(ThreeRoomProject());
    const std::string title = Pages(pdf).front();
    for (const char* text :
         {"Administrativní budova Žďár", "2026-117", "Ing. Jana Nováková", "2. 1. 2027",
          "dvor35 3.5c", "ČSN 73 0548", "Vypracoval", "Kontroloval", "Datum", "podpis", "razítko"})
        EXPECT_NE(title.find(text), std::string::npos) << text << "\n" << title;
    const std::string info = Info(pdf);
    EXPECT_NE(info.find("Author:          Ing. Jana Nováková"), std::string::npos) << info;
    EXPECT_NE(info.find("CreationDate:    Sat Jan  2 00:00:00 2027"), std::string::npos) << info;
}

// The inputs of the first room as the fixture gives them, each in the format of its column.
TEST_F(ProjectDocumentTest, EveryElementInputAppears) {
    const std::vector<std::string> pages = Pages(Document(ThreeRoomProject()));
    std::string text;
    for (const std::string& p : pages)
        text += p;
    const std::vector<std::string> inputs = {
        // kind, name (wrapped at its blanks: each word whole), azimuth, slope
        "fasáda", "vnitřní stěna", "Jižní", "fasáda,", "markýza", "žebro", "Chodba", "187.5",
        "90.0",
        // the wall: size, U, thickness, absorptivity; the inner wall's U and temperature behind
        "5.40 \u00D7 3.10", "0.28", "0.45", "0.65", "1.45", "22.5",
        // the window: count, glass size, U, shading, frames, overhang and fin
        "1.35 \u00D7 1.65", "1.15", "0.45", "0.07 / 0.08", "0.35 / 0.85", "0.15 / 0.55",
        // the second room's roof without a window, the third room's defaults
        "Strecha", "8.00 \u00D7 6.00", "0.22", "0.90", "Vychod", "2.00 \u00D7 3.00",
        // internal loads with their hours
        "3.0 osob", "420 W", "650 W", "kavovar", "120 W"};
    for (const std::string& input : inputs)
        EXPECT_NE(text.find(input), std::string::npos) << input;
}

// The room's list of elements names each by where its outer side faces: up a roof, down
// (an exposed floor, the slope above 135 degrees) a floor, else a facade.
TEST_F(ProjectDocumentTest, EachElementIsNamedByTheWayItFaces) {
    Project p = ThreeRoomProject();
    TWindowData none;
    none.WindowCount = 0;
    const struct {
        const char* name;
        double slope;
        const char* kind;
    } cases[] = {{"Pasaz", 180, "podlaha"},
                 {"Podhled", 150, "podlaha"},
                 {"Previs", 120, "fasáda"},
                 {"Svetlik", 30, "střecha"},
                 {"Chodba", 90, "vnitřní stěna"}};
    for (const auto& c : cases)
        if (std::string(c.name) != "Chodba")
            p.Rooms[1].Elements.push_back(
                FacadeElement({0, c.name, 0, c.slope}, none, {0.3, 0.5, 0.3, 4, 3}));
    WriteFile(dir.File("p.pdf"), Document(p));
    const CommandResult text = RunCommand("pdftotext -layout " + dir.File("p.pdf") + " -");
    ASSERT_EQ(text.status, 0);
    for (const auto& c : cases) {
        // The element's row: its number, kind and name on one line.
        const std::size_t at = text.out.find(std::string(" ") + c.name + " ");
        ASSERT_NE(at, std::string::npos) << c.name;
        const std::size_t from = text.out.rfind('\n', at) + 1;
        const std::string row = text.out.substr(from, at - from);
        EXPECT_NE(row.find(c.kind), std::string::npos) << c.name << ": " << row;
    }
}

TEST_F(ProjectDocumentTest, TheSameInputAndDateGiveTheSameBytes) {
    const Project p = ThreeRoomProject();
    const std::string first = Document(p);
    EXPECT_EQ(first, Document(p));
    const std::string later = Document(p, kJanuary2 + 86400);
    EXPECT_NE(first, later);
    EXPECT_NE(Info(later).find("CreationDate:    Sun Jan  3 00:00:00 2027"), std::string::npos);
}

TEST(DocumentDate, SourceDateEpochOrToday) {
    EXPECT_EQ(DateOf(kJanuary2).text, "2. 1. 2027");
    EXPECT_EQ(DateOf(kJanuary2).iso, "2027-01-02T00:00:00Z");
    EXPECT_EQ(DateOf(kJanuary2 + 86399).iso, "2027-01-02T00:00:00Z"); // the day, not the time
    EXPECT_EQ(DateOf(253402300799).text, "31. 12. 9999");
    const auto dated = [](const char* value) {
        return std::get<DocumentDate>(DocumentDateFor(value, 0)).text;
    };
    EXPECT_EQ(dated("1798848000"), "2. 1. 2027");
    EXPECT_EQ(dated(nullptr), "1. 1. 1970"); // absent: the day of now
    EXPECT_EQ(dated("253402300799"), "31. 12. 9999");
}

// A value set but malformed names no date, and says why, rather than passing for today.
TEST(DocumentDate, AMalformedSourceDateEpochIsAFault) {
    const struct {
        const char* value;
        const char* quoted;
    } cases[] = {{"abc", "abc"},
                 {"-1", "-1"},
                 {"1e10", "1e10"},
                 {"1767225600abc", "1767225600abc"},
                 {"", "''"},
                 {" 1", "' 1'"},
                 {"253402300800", "253402300800"}, // the first second of the year 10000
                 {"99999999999999999999999", "99999999999999999999999"},
                 {"1\n2", "'1\\n2'"}};
    for (const auto& c : cases) {
        const auto date = DocumentDateFor(c.value, 0);
        ASSERT_TRUE(std::holds_alternative<DocumentDateFault>(date)) << c.value;
        EXPECT_EQ(std::get<DocumentDateFault>(date).line,
                  std::string("SOURCE_DATE_EPOCH ") + c.quoted +
                      " is not a date: a whole number of seconds since 1970-01-01 UTC, digits "
                      "only, up to the end of the year 9999");
    }
}

TEST(ProjectDocumentLook, Write) {
    if (const char* out = std::getenv("DVOR_DOCUMENT_OUT"))
        WriteFile(out, Document(ThreeRoomProject()));
}

// A project without rooms still gives its title page, an empty schedule and the building's
// note, each page numbered.
TEST_F(ProjectDocumentTest, AProjectWithoutRoomsIsATitleAndAnEmptySchedule) {
    const Project empty;
    const TParameters params;
    const LoadChart none;
    const DocumentFonts fonts;
    const RoomSchedule schedule = MakeRoomSchedule({}, {});
    const DesignConditions conditions = MakeDesignConditions(empty, params, {});
    const std::string pdf =
        ProjectReportPdf({empty,
                          schedule,
                          conditions,
                          {},
                          [](std::size_t) { return std::optional<RoomSheet>{}; },
                          none,
                          none,
                          "",
                          DateOf(kJanuary2)},
                         fonts);
    const std::vector<std::string> pages = Pages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.back().find("Projekt nemá žádnou místnost."), std::string::npos);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_NE(
            pages[i].find("strana " + std::to_string(i + 1) + " z " + std::to_string(pages.size())),
            std::string::npos);
}

namespace {

// The three rooms with their air, two of them in a system: the section "Vzduchotechnika" names
// the outdoor moisture, every room with its supply air, and the system and the building with
// their peaks, the same figures the systems' sums give.
TEST_F(ProjectDocumentTest, TheAirSectionShowsTheRoomsAndTheSystems) {
    Project p = ThreeRoomProject();
    p.AirParameters.OutdoorMoisture = 11.5;
    p.Systems = {{"VZT kancelare", false, {p.Rooms[0].Room.RoomName, p.Rooms[2].Room.RoomName}}};
    const TParameters params;
    const std::vector<std::vector<RoomMonth>> months = OwnMonths(p, params);
    std::vector<std::vector<RoomAirMonth>> air(p.Rooms.size());
    SystemSums sums(p.Systems.size() + 1);
    const std::vector<std::size_t> of = SystemOfRooms(p);
    for (std::size_t r = 0; r < p.Rooms.size(); ++r) {
        const RoomResult result =
            CalculateRoom(p.Rooms[r], params, p.Rooms[r].Room.Month, KeepElements::No);
        air[r].push_back(CalculateRoomAir(result, p.Rooms[r].Air, p.AirParameters,
                                          p.Rooms[r].FloorArea));
        sums.AddRoom(of[r], air[r]);
    }
    const SystemsReport systems = MakeSystemsReport(sums, p);
    ASSERT_EQ(systems.systems.size(), 2u); // the system and the room in none
    Input titles;
    titles.Job = p.Rooms.front().Job;
    const LoadChart chart = BuildingHourChart(titles, std::vector<double>(24, 100.0));
    const DocumentFonts fonts;
    const RoomSchedule schedule = MakeRoomSchedule(p.Rooms, months);
    const DesignConditions conditions = MakeDesignConditions(p, params, months);
    const auto sheet = [&](std::size_t r) -> std::optional<RoomSheet> {
        return GoverningSheet(p.Rooms[r], params, months[r]);
    };
    ProjectDocumentInput in{p,     schedule, conditions, SweptMonths(months), sheet,
                            chart, chart,    p.Author,   DateOf(kJanuary2)};
    in.air = air;
    in.systems = &systems;
    in.systemCharts = {chart, chart, chart};
    const std::vector<std::string> pages = Pages(ProjectReportPdf(in, fonts));
    std::string section;
    for (const std::string& page : pages)
        if (page.find("Vzduchotechnika") != std::string::npos) section += page;
    ASSERT_FALSE(section.empty());
    EXPECT_NE(section.find("11.5 g/kg"), std::string::npos) << section;
    EXPECT_NE(section.find("kancelare"), std::string::npos) << section; // the name may wrap
    EXPECT_NE(section.find("ostatni"), std::string::npos) << section;
    EXPECT_NE(section.find("budova"), std::string::npos) << section;
    for (const SystemReport& s : systems.systems)
        EXPECT_NE(section.find(docstyle::Number(s.load.peakLoad, 0)), std::string::npos)
            << s.load.name;
    EXPECT_NE(section.find(docstyle::Number(systems.building.peakLoad, 0)), std::string::npos);
    for (std::size_t r = 0; r < p.Rooms.size(); ++r)
        EXPECT_NE(section.find(docstyle::Number(air[r][0].supplyAirFlow, 0)), std::string::npos)
            << p.Rooms[r].Room.RoomName;
    // Without the systems the document has no such section.
    ProjectDocumentInput without{p,     schedule, conditions, SweptMonths(months), sheet,
                                 chart, chart,    p.Author,   DateOf(kJanuary2)};
    for (const std::string& page : Pages(ProjectReportPdf(without, fonts)))
        EXPECT_EQ(page.find("Vzduchotechnika"), std::string::npos);
}

} // namespace

// No text of the document crosses the margins or another text, however long the job's fields
// are: the running header cuts what does not fit its line with "…".
TEST_F(ProjectDocumentTest, NoTextCrossesTheMarginOrAnotherText) {
    Project longest = ThreeRoomProject();
    for (ProjectRoom& room : longest.Rooms)
        room.Job = {"REKONSTRUKCE A DOSTAVBA ADMINISTRATIVNÍ BUDOVY NA POŘÍČÍ 10",
                    "ZAK-2026/017-DSP-B01"};
    longest.Rooms[0].Room.RoomName = "2.105 ZASEDACÍ MÍSTN";
    Project widest = longest; // 60 wide letters, 20 of the number, 20 of the room
    for (ProjectRoom& room : widest.Rooms)
        room.Job = {std::string(60, 'W'), std::string(20, 'M')};
    widest.Rooms[1].Room.RoomName = std::string(20, 'W');
    for (const Project& p : {ThreeRoomProject(), longest, widest}) {
        const std::vector<std::vector<PlacedWord>> pages =
            PlacedWords(dir.File("b.pdf"), Document(p));
        ASSERT_GE(pages.size(), 6u);
        ExpectLaidOutClean(pages);
    }
    // The header keeps the job's number whole and cuts its name.
    const std::vector<std::vector<PlacedWord>> pages =
        PlacedWords(dir.File("b.pdf"), Document(widest));
    std::string head;
    for (const PlacedWord& w : pages[1])
        if (w.yMax < 40.0) head += w.text + " ";
    EXPECT_NE(head.find("…"), std::string::npos) << head;
    EXPECT_NE(head.find(std::string(20, 'M') + ")"), std::string::npos) << head;
}

// The report's own texts in Czech with their accents, and the conditions' figures: the sun's
// latitude, each month's outdoor air at the rooms' altitude, a person's heat; all fonts in it.
TEST_F(ProjectDocumentTest, CzechTextsAndTheConditionsPage) {
    const std::string pdf = Document(ThreeRoomProject());
    const std::vector<std::string> pages = Pages(pdf);
    std::string text;
    for (const std::string& p : pages)
        text += p;
    for (const char* part :
         {"Tepelná zátěž klimatizovaných prostorů", "Přehled místností", "rozhodující měsíc",
          "Výpočtové podmínky", "50° severní šířky", "Venkovní teplota ve výšce 200 m n. m.",
          // June, July and August at 200 m: the method's table 0.7 K warmer than at 300 m
          "29.1", "22.4", "30.7", "23.7", "30.2", "23.3", "= 62.0 W", "Použité konstrukce",
          "Pravidla výpočtu", "Okna: sluneční záření", "Zasklení / podlaha"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The conditions follow the title page.
    EXPECT_NE(pages.at(1).find("Výpočtové podmínky"), std::string::npos) << pages.at(1);
    if (HaveTool("pdffonts")) {
        WriteFile(dir.File("f.pdf"), pdf);
        const std::vector<std::string> lines =
            TrimmedLines(RunCommand("pdffonts " + dir.File("f.pdf")).out);
        ASSERT_GT(lines.size(), 2u);
        // The column "emb" of the header says for each font whether it is embedded.
        const std::size_t emb = lines[0].find("emb");
        ASSERT_NE(emb, std::string::npos) << lines[0];
        for (std::size_t i = 2; i < lines.size(); ++i)
            if (!lines[i].empty()) {
                EXPECT_EQ(lines[i].substr(emb, 3), "yes") << lines[i];
            }
    }
}

// Each room's data, tables, loads at the design hour and chart on one page of its own.
TEST_F(ProjectDocumentTest, EachRoomOfTheFixtureTakesOnePage) {
    const std::vector<std::string> pages = Pages(Document(ThreeRoomProject()));
    for (const std::string room :
         {"1.01 Kancelář vedoucí", "1.02 Zasedací sál", "1.03 Sekretariát"}) {
        const auto with = std::count_if(pages.begin(), pages.end(), [&](const std::string& p) {
            return p.find("Místnost " + room) != std::string::npos;
        });
        EXPECT_EQ(with, 1) << room;
    }
}
