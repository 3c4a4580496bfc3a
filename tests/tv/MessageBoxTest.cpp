/*
 * Opens message boxes on an in-memory screen and checks what they draw and which command they
 * return. MessageBox runs its own modal loop, so the keys, and the callback that copies the
 * screen, are queued before the call and used up inside it. A table of option words drives the
 * pictures and the answers; plain tests cover the titles, the yes or no question and the centring
 * of text.
 */
#include "TestApp.h"

#include "tv/MessageBox.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

struct BoxCase {
    std::uint16_t options;
    std::vector<const char*> rows; // the box, columns 20 to 59 of rows 8 to 16
    TCommand onEnter;              // the first button
    TCommand onTabEnter;           // the second button, or the first again
    // googletest finds this friend through its argument type, so a failing case is named by its
    // option word and not by a dump of the struct's bytes.
    friend void PrintTo(const BoxCase& c, std::ostream* os) {
        *os << "options 0x" << std::hex << c.options;
    }
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {
  protected:
    // The application is constructed from references to the screen and the input, so both are
    // declared before it and outlive it.
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
};

// \x03 centres the first line; the second has no such byte, so it starts at the left margin and
// wraps.
const char* const kText = "\x03SPATNA PROVOZNI DOBA!\rDruha radka je dost dlouha, aby se "
                          "zalomila na dalsi radek.";

TEST_P(MessageBoxTest, ShowsTitleTextAndButtonsAndAnswersTheirCommands) {
    const BoxCase& c = GetParam();
    std::string shot;
    // The callback runs when the box's loop reads the input, with the box drawn and still open;
    // the Enter behind it closes the box. A 40 by 9 box on a desktop of 23 rows below the menu bar
    // has its corner at column (80 - 40) / 2 = 20 and row 1 + (23 - 9) / 2 = 8.
    input.Then([&] { shot = Area(screen, 20, 8, 60, 16); }).Key(Keys::kbEnter);
    EXPECT_EQ(MessageBox(app, kText, c.options), c.onEnter);
    std::string expected;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        expected += std::string(i ? "\n" : "") + c.rows[i];
    EXPECT_TRUE(SameScreen(shot, expected));

    // With a single button Tab comes back to it, so those cases expect cmOK twice.
    input.Key(Keys::kbTab).Key(Keys::kbEnter);
    EXPECT_EQ(MessageBox(app, kText, c.options), c.onTabEnter);
    // Esc gives cmCancel even where the box shows no button for it.
    input.Key(Keys::kbEsc);
    EXPECT_EQ(MessageBox(app, kText, c.options), cmCancel);
}

// The high byte picks the buttons: 0x04 gives OK, 0x03 Ano and Ne, 0x09 Ano and Unik.
INSTANTIATE_TEST_SUITE_P(
    OptionSets, MessageBoxTest,
    ::testing::Values(
        BoxCase{
            0x0401,
            {"╔═[■]═══════════ Chyba ════════════════╗", "║                                      ║",
             "║        SPATNA PROVOZNI DOBA!         ║", "║  Druha radka je dost dlouha, aby se  ║",
             "║  zalomila na dalsi radek.            ║", "║                                      ║",
             "║                 OK    ▄              ║", "║               ▀▀▀▀▀▀▀▀▀              ║",
             "╚══════════════════════════════════════╝"},
            cmOK,
            cmOK},
        BoxCase{
            0x0404,
            {"╔═[■]══════════════════════════════════╗", "║                                      ║",
             "║        SPATNA PROVOZNI DOBA!         ║", "║  Druha radka je dost dlouha, aby se  ║",
             "║  zalomila na dalsi radek.            ║", "║                                      ║",
             "║                 OK    ▄              ║", "║               ▀▀▀▀▀▀▀▀▀              ║",
             "╚══════════════════════════════════════╝"},
            cmOK,
            cmOK},
        BoxCase{
            0x0304,
            {"╔═[■]══════════════════════════════════╗", "║                                      ║",
             "║        SPATNA PROVOZNI DOBA!         ║", "║  Druha radka je dost dlouha, aby se  ║",
             "║  zalomila na dalsi radek.            ║", "║                                      ║",
             "║           Ano   ▄     Ne    ▄        ║", "║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀        ║",
             "╚══════════════════════════════════════╝"},
            cmYes,
            cmNo},
        BoxCase{
            0x0901,
            {"╔═[■]═══════════ Chyba ════════════════╗", "║                                      ║",
             "║        SPATNA PROVOZNI DOBA!         ║", "║  Druha radka je dost dlouha, aby se  ║",
             "║  zalomila na dalsi radek.            ║", "║                                      ║",
             "║           Ano   ▄    Unik   ▄        ║", "║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀        ║",
             "╚══════════════════════════════════════╝"},
            cmYes,
            cmCancel},
        BoxCase{
            0x0400,
            {"╔═[■]═══════════ Pozor ════════════════╗", "║                                      ║",
             "║        SPATNA PROVOZNI DOBA!         ║", "║  Druha radka je dost dlouha, aby se  ║",
             "║  zalomila na dalsi radek.            ║", "║                                      ║",
             "║                 OK    ▄              ║", "║               ▀▀▀▀▀▀▀▀▀              ║",
             "╚══════════════════════════════════════╝"},
            cmOK,
            cmOK}));

TEST(MessageBoxTitles, FollowBitsZeroAndTwo) {
    EXPECT_EQ(MessageBoxTitle(0x0400), "Pozor");
    EXPECT_EQ(MessageBoxTitle(0x0401), "Chyba");
    EXPECT_EQ(MessageBoxTitle(0x0404), "");
    EXPECT_EQ(MessageBoxTitle(0x0304), "");
    EXPECT_EQ(MessageBoxTitle(0x0901), "Chyba");
}

TEST(Confirm, IsTrueOnlyForYes) {
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
    input.Type("a");
    EXPECT_TRUE(Confirm(app, "SKUTECNE SKONCIT ?"));
    input.Type("n");
    EXPECT_FALSE(Confirm(app, "SKUTECNE SKONCIT ?"));
    // Esc presses neither button but has to count as a refusal.
    input.Key(Keys::kbEsc);
    EXPECT_FALSE(Confirm(app, "SKUTECNE SKONCIT ?"));
    // The first button, "~A~no", has the focus.
    input.Key(Keys::kbEnter);
    EXPECT_TRUE(Confirm(app, "SKUTECNE SKONCIT ?"));
}

TEST(CentredLines, PutsTheCentringByteBeforeEveryLine) {
    EXPECT_EQ(CentredLines("NENI CO POCITAT!"), "\x03NENI CO POCITAT!");
    EXPECT_EQ(CentredLines("Prvni radka !\rSKUTECNE ?"), "\x03Prvni radka !\r\x03SKUTECNE ?");
    // The final \r opens one more line, which gets its byte too. The literal is split because A is
    // a hex digit: \x03A in one piece would be the single character 0x3A.
    EXPECT_EQ(CentredLines("A\r"), "\x03"
                                   "A\r\x03");
    EXPECT_EQ(CentredLines(""), "\x03");
}

} // namespace
