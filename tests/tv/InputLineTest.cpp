/*
 * Checks the one-line text field at three levels. A table of edits feeds keys straight to
 * HandleEvent of a line with no dialog or screen around it. The view tests put two lines in a
 * dialog and check scrolling, selection and clicks on a memory screen. The last test derives a
 * line for numbers and runs it in a dialog, with data going in and out.
 */
#include "TestApp.h"

#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

struct Keystroke {
    std::uint16_t keyCode;
    char32_t ch;
};
Keystroke K(std::uint16_t code) {
    return {code, 0};
}

struct EditCase {
    const char* name;
    const char* start;
    int maxLen;
    bool keepSelection; // false: End first, which drops the selection the focus made
    std::vector<Keystroke> keys;
    const char* typed; // typed after the keys
    const char* text;
    int cursor;
    // Lets the test framework print a case by its name instead of its raw bytes.
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class InputLineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(InputLineEditing, KeysChangeTextAndCursor) {
    const EditCase& c = GetParam();
    TInputLine line(TRect(0, 0, 12, 1), c.maxLen);
    line.SetText(c.start);
    // Taking the focus once the text is set selects all of it and leaves the cursor at the end;
    // the keepSelection cases start from that state.
    line.SetState(sfSelected | sfFocused, true);
    auto press = [&](std::uint16_t code, char32_t ch) {
        TEvent e = TEvent::Key(code, ch);
        line.HandleEvent(e);
    };
    if (!c.keepSelection) press(Keys::kbEnd, 0);
    for (const Keystroke& k : c.keys)
        press(k.keyCode, k.ch);
    // Each byte is sent as one key, so typed may hold ASCII only.
    for (const char* p = c.typed; *p; ++p)
        press(static_cast<unsigned char>(*p), static_cast<unsigned char>(*p));
    EXPECT_EQ(line.Text(), c.text);
    EXPECT_EQ(line.CursorPos(), c.cursor);
}

// LongerTextCanBeShortened shows the limit at work: 7 characters set against a limit of 6 stay
// whole, two Backspaces leave 5, the first 5 typed makes 6 and the second is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, InputLineEditing,
    ::testing::Values(
        EditCase{"FirstKeyReplacesSelectedText", "Akce", 20, true, {}, "N", "N", 1},
        EditCase{"BackspaceClearsSelectedText", "Akce", 20, true, {K(Keys::kbBack)}, "", "", 0},
        EditCase{"ArrowDropsSelection", "Akce", 20, true, {K(Keys::kbLeft)}, "X", "AkcXe", 4},
        EditCase{"TypingAppendsAtEnd", "Akce", 20, false, {}, " 2", "Akce 2", 6},
        EditCase{"HomeDel", "Akce", 20, false, {K(Keys::kbHome), K(Keys::kbDel)}, "", "kce", 0},
        EditCase{"EndBackspace", "Akce", 20, false, {K(Keys::kbBack)}, "", "Akc", 3},
        EditCase{"InsertInTheMiddle",
                 "Akce",
                 20,
                 false,
                 {K(Keys::kbHome), K(Keys::kbRight)},
                 "XY",
                 "AXYkce",
                 3},
        EditCase{"InsTogglesOverwrite",
                 "Akce",
                 20,
                 false,
                 {K(Keys::kbHome), K(Keys::kbRight), K(Keys::kbIns)},
                 "XY",
                 "AXYe",
                 3},
        EditCase{"CtrlYClears", "Akce", 20, false, {K(0x0019)}, "", "", 0},
        EditCase{"WordLeft",
                 "ab cd ef",
                 20,
                 false,
                 {K(Keys::kbCtrlLeft), K(Keys::kbCtrlLeft)},
                 "",
                 "ab cd ef",
                 3},
        EditCase{"WordRight",
                 "ab cd ef",
                 20,
                 false,
                 {K(Keys::kbHome), K(Keys::kbCtrlRight)},
                 "",
                 "ab cd ef",
                 3},
        EditCase{"TypingStopsAtMaxLen", "Akce", 5, false, {}, "XYZ", "AkceX", 5},
        EditCase{"LongerTextTakesNoMoreTyping", "  200.0", 6, false, {}, "5", "  200.0", 7},
        EditCase{"LongerTextCanBeShortened",
                 "  200.0",
                 6,
                 false,
                 {K(Keys::kbBack), K(Keys::kbBack)},
                 "55",
                 "  2005",
                 6},
        EditCase{"LongerTextIsReplacedWhenSelected", "  200.0", 6, true, {}, "250", "250", 3}));

class InputLineView : public ::testing::Test {
  protected:
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
    TDialog dialog{TRect(0, 0, 30, 6), "Pole"};
    TInputLine* line = nullptr;

    void SetUp() override {
        line = dialog.Insert(std::make_unique<TInputLine>(TRect(2, 2, 8, 3), 20));
        dialog.Insert(std::make_unique<TInputLine>(TRect(2, 3, 8, 4), 20));
        app.DeskTop()->InsertView(dialog);
    }
    // The dialog is declared after app and so destroyed before it; it has to leave the desktop
    // first.
    void TearDown() override { app.DeskTop()->Remove(&dialog); }
    // The line's six cells on the screen (the dialog is at the desktop's top left).
    std::string Cells() {
        app.Redraw();
        // The right column is exclusive and the bottom row inclusive: 2 to 8 is six cells, 3 to 3
        // is one row.
        return Area(screen, 2, 3, 8, 3);
    }
};

TEST_F(InputLineView, LongTextScrollsWithArrowsAtTheEdges) {
    line->SetText("123456789");
    // The first and last cells are kept for the arrows, which leaves four for text. With the
    // cursor behind the 9, the view starts at index 5, so the cursor stands at column 2 + 1 + 9 -
    // 5 = 7.
    EXPECT_EQ(Cells(), "◄6789 ");
    EXPECT_EQ(screen.CursorX(), 7);
    TEvent home = TEvent::Key(Keys::kbHome);
    line->HandleEvent(home);
    EXPECT_EQ(Cells(), " 1234►");
    EXPECT_EQ(screen.CursorX(), 3);
    line->SetText("12");
    EXPECT_EQ(Cells(), " 12   ");
}

TEST_F(InputLineView, FocusSelectsAllAndAClickInTheFocusedLinePlacesTheCursor) {
    line->SetText("Akce");
    dialog.SelectNext(false); // to the second line
    dialog.SelectNext(false); // back: the whole text is selected
    EXPECT_EQ(line->SelStart(), 0);
    EXPECT_EQ(line->SelEnd(), 4);
    app.Redraw();
    EXPECT_EQ(screen.At(3, 3).attr, 0x2F);
    input.Click(5, 3); // on the "c"
    app.DeskTop()->ExecView(dialog);
    // Column 5 less the line's left edge 2 and its first, blank cell gives index 2.
    EXPECT_EQ(line->CursorPos(), 2);
    EXPECT_EQ(line->SelEnd(), 0);
}

// A line with its own filter, data transfer and check, as the numeric lines are built.
class CountLine : public TInputLine {
  public:
    using TInputLine::TInputLine;
    // std::stoi throws on empty text, so this relies on Valid having refused it before the data is
    // taken.
    void GetData(TDataSlice data) override { data[0].As<int>() = std::stoi(Text()); }
    void SetData(TDataSlice data) override {
        SetText(std::to_string(data[0].As<int>()));
        SelectAll(true);
    }
    bool Valid(TCommand command) override {
        if (command == cmCancel || command == cmValid) return true;
        // Emptiness is tested first, as std::stoi would throw on it; the digit filter and the
        // limit of 3 characters set in the test keep the number far from overflow.
        return !Text().empty() && std::stoi(Text()) <= 99;
    }

  protected:
    bool AcceptsChar(char32_t ch) const override { return ch >= U'0' && ch <= U'9'; }
};

TEST(DerivedInputLine, ReplacesFilterDataTransferAndValid) {
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
    TDialog dialog(TRect(0, 0, 30, 6), "Pocet");
    dialog.Insert(std::make_unique<CountLine>(TRect(2, 2, 8, 3), 3));
    dialog.Insert(std::make_unique<TButton>(TRect(10, 2, 20, 4), "O~K~", cmOK, bfDefault));
    int count = 7;
    TDataRecord data{count};
    // "1a2b3" types 123, which is refused; Backspace leaves 12.
    input.Type("1a2b3").Key(Keys::kbEnter).Key(Keys::kbBack).Key(Keys::kbEnter);
    // The refusal leaves the cursor behind 123 with nothing selected, as Valid here does not call
    // Select. Backspace therefore removes just the 3, and 12 passes the check.
    EXPECT_EQ(app.ExecuteDialog(dialog, &data), cmOK);
    EXPECT_EQ(count, 12);
}

} // namespace
