/*
 * Runs the help window against an in-memory 80 by 25 screen, with its keys and clicks queued in a
 * script before the window opens. A small topic source is compiled to bytes and read back, and the
 * window shows one of its topics. Functions queued with Then run between the scripted events,
 * while the window is still up, and copy out screen text, colours or viewer state. Once ExecView
 * returns, the tests compare those copies with what is expected.
 */
#include "screen/HelpWindow.h"

#include "help/HelpCompiler.h"
#include "tv/Application.h"
#include "tv/TvTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace dvor;

namespace {

// Three topics: the room dialog's leads to the job dialog's and to the keys; the keys topic
// is longer than the window.
constexpr const char* kSource = R"(.topic hcRoomDialog
Mistnost: zadej {udaje o zakazce:hcJobDialog} a potom hodnoty mistnosti. Klavesy
popisuje {Klavesy:hcKeys}.

 Qcelk   celkova zatez [W]
.topic hcJobDialog
Zakazka: nazev akce a cislo zakazky. Zpet na {mistnost:hcRoomDialog}.
.topic hcKeys
Klavesy programu:
 F1      napoveda
 Esc     zavre okno
 2
 3
 4
 5
 6
 7
 8
 9
 10
 11
 12
 13
 14
 15
 16
 konec seznamu, {mistnost:hcRoomDialog}
)";

// The text goes through the parser, the writer and the reader, so each window in these tests works
// on a file that has made the full round trip.
THelpFile SmallHelpFile() {
    THelpSource source = ParseHelpSource(kSource);
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    EXPECT_TRUE(source.Ok()) << (source.errors.empty() ? "" : source.errors[0].message);
    return THelpFile::FromBytes(WriteHelpFile(source.topics));
}

// A program with the 71-entry palette the help window needs.
class HelpApp : public TApplication {
  public:
    using TApplication::TApplication;
    TPaletteRef GetPalette() const override { return HelpAppPalette(ScreenMode()); }
};

// The order of the members matters: app is built on screen and input, so both must be declared
// before it.
struct HelpWindowTest : ::testing::Test {
    MemoryScreen screen{80, 25};
    TestInput input;
    HelpApp app{screen, input};

    // Runs a help window on the context modally over the program.
    TCommand Run(THelpContext context) {
        // The window is gone when Run returns; whatever a test wants to see of it has to be copied
        // by a queued function.
        THelpWindow window(SmallHelpFile(), context);
        return app.ExecView(window);
    }
    // The right column is exclusive and the bottom row inclusive: columns 15 to 64 and rows 3 to
    // 20, which is 50 by 18 cells with the frame.
    std::string Window() const { return Area(screen, 15, 3, 65, 20); }
};

// The colours of the viewer's cells on one screen row: '.' text, 'k' cross reference,
// 'S' the selected cross reference.
std::string Marks(const Screen& s, int y) {
    std::string out;
    // Columns 17 to 62 are the 46 text columns, between the frame with its blank on the left and
    // the blank with the scroll bar on the right. A colour not expected here becomes '?' and so
    // fails the comparison of the row.
    for (int x = 17; x < 63; ++x) {
        switch (s.At(x, y).attr) {
        case 0x30:
            out += '.';
            break;
        case 0x3E:
            out += 'k';
            break;
        case 0x1E:
            out += 'S';
            break;
        default:
            out += '?';
        }
    }
    return out;
}

TEST_F(HelpWindowTest, ShowsTheTopicCentredInTheFrameWithTheHelpColours) {
    std::string shown, firstRow, secondRow;
    Cell frame, arrow;
    input.Then([&] {
        shown = Window();
        firstRow = Marks(screen, 4);
        secondRow = Marks(screen, 5);
        frame = screen.At(15, 3);
        arrow = screen.At(64, 4);
    });
    Run(hcRoomDialog);
    EXPECT_EQ(shown, Lines({
                         "╔═[■]═════════════════ HELP ═════════════════[↑]═╗",
                         "║ Mistnost: zadej udaje o zakazce a potom        ▲",
                         "║ hodnoty mistnosti. Klavesy popisuje Klavesy.   ░",
                         "║                                                ░",
                         "║  Qcelk   celkova zatez [W]                     ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ░",
                         "║                                                ▼",
                         "╚═◄░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►─┘",
                     }));
    // Entries 69 to 71: text, cross reference, the selected one (the first at the start).
    EXPECT_EQ(firstRow, "................SSSSSSSSSSSSSSS...............");
    // "hodnoty mistnosti. Klavesy popisuje " takes 36 cells, so the second reference covers
    // columns 53 to 59.
    EXPECT_EQ(secondRow, "....................................kkkkkkk...");
    // Entries 65 (active frame) and 68 (scroll bar arrows).
    EXPECT_EQ(frame.attr, 0x3F);
    EXPECT_EQ(arrow.attr, 0x13);
}

// The room topic has two references, numbered 0 and 1, so a second Tab goes from 1 back to 0, and
// Shift-Tab from 0 goes to 1.
TEST_F(HelpWindowTest, TabAndShiftTabWalkTheCrossReferencesRoundTheEnd) {
    struct Case {
        std::vector<std::uint16_t> keys;
        int selected;
    };
    const Case cases[] = {
        {{}, 0},
        {{Keys::kbTab}, 1},
        {{Keys::kbTab, Keys::kbTab}, 0},
        {{Keys::kbShiftTab}, 1},
        {{Keys::kbTab, Keys::kbShiftTab}, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own script and program, so no key left from one case can reach the
        // next.
        TestInput keys;
        HelpApp program(screen, keys);
        THelpWindow window(SmallHelpFile(), hcRoomDialog);
        for (std::uint16_t k : c.keys)
            keys.Key(k);
        // -1 is a real answer, given by a topic without references; -2 shows that the queued
        // function never ran.
        int selected = -2;
        std::string marks;
        keys.Then([&] {
            selected = window.Viewer()->Selected();
            marks = Marks(screen, 4) + Marks(screen, 5);
        });
        program.ExecView(window);
        // "udaje o zakazce" has 15 characters and "Klavesy" has 7, so the count of 'S' also tells
        // which of the two is lit.
        EXPECT_EQ(selected, c.selected) << "after " << c.keys.size() << " keys";
        // Exactly one cross reference is drawn as the selected one.
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'S'), c.selected == 0 ? 15 : 7);
    }
}

// The keys topic has 19 lines and the viewer 16 rows, so its last line, which holds the reference,
// comes into view at offset 19 - 16 = 3.
TEST_F(HelpWindowTest, EnterFollowsTheSelectedCrossReference) {
    THelpWindow window(SmallHelpFile(), hcRoomDialog);
    std::string keysTopic, backAgain;
    THelpContext shownContext = 0;
    input.Key(Keys::kbTab).Key(Keys::kbEnter).Then([&] {
        keysTopic = Rows(screen, 4, 6);
        shownContext = window.Viewer()->Context();
    });
    // The only cross reference of the keys topic is below the window: Tab brings it in.
    input.Key(Keys::kbTab).Then([&] { EXPECT_EQ(window.Viewer()->Delta().y, 3); });
    input.Key(Keys::kbEnter).Then([&] { backAgain = Window(); });
    app.ExecView(window);

    EXPECT_EQ(shownContext, hcKeys);
    EXPECT_NE(keysTopic.find("║ Klavesy programu:"), std::string::npos) << keysTopic;
    EXPECT_NE(keysTopic.find("║  F1      napoveda"), std::string::npos) << keysTopic;
    EXPECT_EQ(window.Viewer()->Context(), hcRoomDialog);
    // The keys topic was scrolled down by 3; a followed reference has to start the new topic at
    // its top.
    EXPECT_EQ(window.Viewer()->Delta(), (TPoint{0, 0}));
    EXPECT_NE(backAgain.find("║ Mistnost: zadej udaje o zakazce a potom "), std::string::npos);
}

TEST_F(HelpWindowTest, AClickOnACrossReferenceFollowsIt) {
    THelpWindow window(SmallHelpFile(), hcRoomDialog);
    // Column 20 is the fourth character of the text, well before the first reference at column 33,
    // so the topic must stay.
    input.Click(20, 4); // on "Mistnost:", plain text
    input.Then([&] { EXPECT_EQ(window.Viewer()->Context(), hcRoomDialog); });
    input.Click(55, 5); // on "Klavesy" at the end of the second line
    input.Then([&] { EXPECT_EQ(window.Viewer()->Context(), hcKeys); });
    app.ExecView(window);
    EXPECT_EQ(window.Viewer()->Context(), hcKeys);
}

TEST_F(HelpWindowTest, TheScrollBarsTakeTheirKeys) {
    THelpCompileOptions wide;
    // The limit has to leave room for the 63-character line, which must stay in one piece for the
    // window to scroll sideways.
    wide.maxLineWidth = 80;
    THelpSource source = ParseHelpSource(
        ".topic hcResults\n 0123456789012345678901234567890123456789012345678901234567 end\n"
        " 1\n 2\n 3\n 4\n 5\n 6\n 7\n 8\n 9\n 10\n 11\n 12\n 13\n 14\n 15\n 16\n 17\n",
        wide);
    ASSERT_TRUE(source.Ok()) << source.errors[0].line << ": " << source.errors[0].message;
    THelpWindow window(THelpFile::FromBytes(WriteHelpFile(source.topics)), hcResults);
    std::vector<TPoint> deltas;
    // Notes the offset after each key. PgDn from 1 stops at 18 - 16 = 2, and End goes to 63 - 46 =
    // 17 without touching the row.
    auto note = [&] { deltas.push_back(window.Viewer()->Delta()); };
    input.Key(Keys::kbDown).Then(note);
    input.Key(Keys::kbPgDn).Then(note);
    input.Key(Keys::kbRight).Then(note);
    input.Key(Keys::kbEnd).Then(note);
    input.Key(Keys::kbHome).Then(note);
    input.Key(Keys::kbPgUp).Then(note);
    std::string rowAtEnd;
    input.Key(Keys::kbEnd).Then([&] { rowAtEnd = Area(screen, 17, 4, 63, 4); });
    app.ExecView(window);
    // 18 lines in 16 rows; the widest line has 63 characters in 46 columns.
    EXPECT_EQ(deltas, (std::vector<TPoint>{{0, 1}, {0, 2}, {1, 2}, {17, 2}, {0, 2}, {0, 0}}));
    EXPECT_EQ(rowAtEnd, "678901234567890123456789012345678901234567 end");
}

TEST_F(HelpWindowTest, EscAndTheCloseBoxCloseTheWindow) {
    struct Case {
        const char* what;
        std::function<void(TestInput&)> close;
        int reads; // the window reads these events and no more
    };
    const Case cases[] = {
        {"Esc", [](TestInput& in) { in.Key(Keys::kbEsc); }, 1},
        {"close box", [](TestInput& in) { in.Down(18, 3); }, 1},
    };
    for (const Case& c : cases) {
        TestInput keys;
        HelpApp program(screen, keys);
        THelpWindow window(SmallHelpFile(), hcRoomDialog);
        bool openBefore = false;
        // The closing event is added from inside the script, after the check that the window is
        // open, so it is the only event the window reads.
        keys.Then([&] {
            openBefore = window.Owner() == &program;
            c.close(keys);
        });
        program.ExecView(window);
        EXPECT_TRUE(openBefore) << c.what;
        EXPECT_EQ(window.Owner(), nullptr) << c.what;
        // Closed by the scripted events, not by the Esc of a dry script.
        EXPECT_EQ(keys.Reads(), c.reads) << c.what;
        EXPECT_TRUE(keys.Empty()) << c.what;
    }
}

// None of the three contexts has a topic in the small file.
TEST_F(HelpWindowTest, AContextWithoutATopicShowsTheNoHelpParagraph) {
    for (THelpContext context : {hcNoContext, hcWindowDialog, hcCalculation}) {
        TestInput keys;
        HelpApp program(screen, keys);
        THelpWindow window(SmallHelpFile(), context);
        std::string rows;
        keys.Then([&] { rows = Area(screen, 15, 3, 65, 6); });
        program.ExecView(window);
        EXPECT_EQ(rows, Lines({
                            "╔═[■]═════════════════ HELP ═════════════════[↑]═╗",
                            "║                                                ▲",
                            "║  Zadny HELP neni k dispozici.                  ░",
                            "║                                                ░",
                        }))
            << "context " << context;
        EXPECT_EQ(window.Viewer()->Selected(), -1);
    }
}

TEST_F(HelpWindowTest, GrownWiderTheTopicIsWrappedAgain) {
    // The program owns the inserted window, so the plain pointer stays good while app lives.
    THelpWindow* window = static_cast<THelpWindow*>(
        app.InsertWindow(std::make_unique<THelpWindow>(SmallHelpFile(), hcRoomDialog)));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer()->TopicLayout().lines.size(), 4u);
    window->Zoom();
    EXPECT_EQ(window->Viewer()->Size().x, 76);
    // The line has 75 characters; the next word would pass the 76 columns. In the 46-column viewer
    // the same text broke after "potom".
    EXPECT_EQ(window->Viewer()->TopicLayout().lines[0],
              "Mistnost: zadej udaje o zakazce a potom hodnoty mistnosti. Klavesy popisuje");
    EXPECT_EQ(window->Viewer()->Selected(), 0);
}

} // namespace
