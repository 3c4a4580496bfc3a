#include "tv/InputLine.h"

#include "term/Keys.h"
#include "term/Screen.h"
#include "text/CodePage.h"
#include "tv/Program.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {

// Passive, active, selected, arrows.
constexpr std::array<std::uint8_t, 4> kPalette = {19, 19, 20, 21};
constexpr char32_t kLeftArrow = U'◄';
constexpr char32_t kRightArrow = U'►';
constexpr std::uint16_t kbCtrlY = 0x0019;

// Only a space separates words, so Ctrl-Right from position 0 of "a,b c" goes to 4.
bool IsWordChar(char32_t ch) {
    return ch != U' ';
}

} // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen) : TView(bounds), maxLen_(maxLen) {
    options |= ofSelectable | ofFirstClick;
    // Column 0 is kept for the left arrow, so the character at firstPos_ stands in column 1.
    SetCursor(1, 0);
    ShowCursor();
}

TPaletteRef TInputLine::GetPalette() const {
    return kPalette;
}

std::string TInputLine::Text() const {
    return TText::ToUtf8(data_);
}

void TInputLine::SetText(std::string_view utf8) {
    data_ = TText::ToUtf32(utf8);
    curPos_ = Length();
    selStart_ = selEnd_ = 0;
    firstPos_ = 0;
    AdjustFirst();
    DrawView();
}

void TInputLine::GetData(TDataSlice data) {
    data[0].As<std::string>() = Text();
}

void TInputLine::SetData(TDataSlice data) {
    SetText(data[0].As<std::string>());
    SelectAll(true);
    edited_ = false;
}

void TInputLine::SelectAll(bool enable) {
    selStart_ = 0;
    selEnd_ = enable ? Length() : 0;
    curPos_ = enable ? Length() : 0;
    firstPos_ = std::max(0, curPos_ - Visible());
    AdjustFirst();
    DrawView();
}

// Scrolls by the least that brings the cursor into the window. The cursor may stand just behind
// the last visible character, hence the test for greater than Visible(). In a field 12 wide
// Visible() is 10: with curPos_ 15 and firstPos_ 0, firstPos_ becomes 5 and the cursor goes to
// column 11.
void TInputLine::AdjustFirst() {
    if (firstPos_ > curPos_) firstPos_ = curPos_;
    if (curPos_ - firstPos_ > Visible()) firstPos_ = curPos_ - Visible();
    SetCursor(curPos_ - firstPos_ + 1, 0);
}

void TInputLine::SetState(std::uint16_t flags, bool enable) {
    const bool wasFocused = Focused();
    TView::SetState(flags, enable);
    // Only the change from unfocused to focused selects the text; setting the flag again keeps the
    // cursor and the selection.
    if ((flags & sfFocused) && enable && !wasFocused) SelectAll(true);
}

void TInputLine::Draw() {
    const bool focused = Focused();
    const std::uint8_t color = GetColor(focused ? 2 : 1);
    const std::uint8_t selected = GetColor(3);
    const std::uint8_t arrows = GetColor(4);
    const int w = Size().x;
    TDrawBuffer b;
    b.MoveChar(0, U' ', color, w);
    const int shown = std::min(Visible(), Length() - firstPos_);
    for (int i = 0; i < shown; ++i) {
        const int pos = firstPos_ + i;
        // The selection is kept without the focus, but shown only with it.
        const bool inSel = focused && pos >= selStart_ && pos < selEnd_;
        b[1 + i] = Cell{data_[static_cast<std::size_t>(pos)], inSel ? selected : color};
    }
    if (firstPos_ > 0) b[0] = Cell{kLeftArrow, arrows};
    // The last column holds no text, so the arrow covers none. The test of w keeps the arrow off
    // the left one's column and the index from going below 0.
    if (Length() - firstPos_ > Visible() && w >= 2) b[w - 1] = Cell{kRightArrow, arrows};
    WriteLine(0, 0, w, Size().y, b);
    SetCursor(curPos_ - firstPos_ + 1, 0);
}

// Answers whether anything was removed, so that Backspace and Del erase a single character only
// when there was no selection. With 1 to 3 selected, "hello" becomes "hlo" and the cursor goes to
// 1.
bool TInputLine::DeleteSelection() {
    if (selStart_ >= selEnd_) return false;
    data_.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selEnd_ - selStart_));
    curPos_ = selStart_;
    selStart_ = selEnd_ = 0;
    return true;
}

// Clamps the position, so callers may pass one before the start or far behind the end.
void TInputLine::MoveCursor(int pos) {
    curPos_ = std::max(0, std::min(pos, Length()));
    selStart_ = selEnd_ = 0;
}

void TInputLine::TypeChar(char32_t ch) {
    // A character the code page of the files cannot hold would be lost on saving.
    if (!CodePage::Holds(ch)) {
        if (TProgram* program = Program()) program->GetScreen().Beep();
        return;
    }
    if (!AcceptsChar(ch)) return;
    // Comes after both refusals, so a refused character leaves the selection alone, and before the
    // length test, so a selection in a full line makes room for the new character.
    DeleteSelection();
    const bool overwrite = Overwrite() && curPos_ < Length();
    if (overwrite) {
        data_[static_cast<std::size_t>(curPos_)] = ch;
        ++curPos_;
    } else if (Length() < maxLen_) {
        // Overwrite mode inserts too when the cursor is at the end. In a full line the character
        // is dropped without a beep.
        data_.insert(static_cast<std::size_t>(curPos_), 1, ch);
        ++curPos_;
    }
}

bool TInputLine::HandleKey(std::uint16_t keyCode, char32_t ch) {
    switch (keyCode) {
    case Keys::kbLeft:
        MoveCursor(curPos_ - 1);
        return true;
    case Keys::kbRight:
        MoveCursor(curPos_ + 1);
        return true;
    case Keys::kbHome:
        MoveCursor(0);
        return true;
    case Keys::kbEnd:
        MoveCursor(Length());
        return true;
    // Goes back over the spaces first and then over the word, so in "ab cd " it moves from 6 to 3.
    case Keys::kbCtrlLeft: {
        int p = curPos_;
        while (p > 0 && !IsWordChar(data_[static_cast<std::size_t>(p - 1)]))
            --p;
        while (p > 0 && IsWordChar(data_[static_cast<std::size_t>(p - 1)]))
            --p;
        MoveCursor(p);
        return true;
    }
    case Keys::kbCtrlRight: {
        int p = curPos_;
        while (p < Length() && IsWordChar(data_[static_cast<std::size_t>(p)]))
            ++p;
        while (p < Length() && !IsWordChar(data_[static_cast<std::size_t>(p)]))
            ++p;
        MoveCursor(p);
        return true;
    }
    case Keys::kbBack:
        if (!DeleteSelection() && curPos_ > 0) {
            data_.erase(static_cast<std::size_t>(curPos_ - 1), 1);
            --curPos_;
        }
        return true;
    case Keys::kbDel:
        if (!DeleteSelection() && curPos_ < Length())
            data_.erase(static_cast<std::size_t>(curPos_), 1);
        return true;
    case Keys::kbIns:
        // The cursor shape flag is the overwrite mode itself; Overwrite() reads it back.
        SetState(sfCursorIns, !GetState(sfCursorIns));
        return true;
    case kbCtrlY:
        data_.clear();
        curPos_ = selStart_ = selEnd_ = 0;
        return true;
    default:
        break;
    }
    // Control characters that have no case above answer false, so HandleEvent leaves their event
    // uncleared.
    if (ch >= 0x20 && ch != 0x7F) {
        TypeChar(ch);
        return true;
    }
    return false;
}

void TInputLine::HandleEvent(TEvent& event) {
    const bool wasFocused = Focused();
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        // The click that brings the focus keeps the whole text selected; a later one places
        // the cursor.
        if (wasFocused) {
            int x = MakeLocal(event.mouse.where).x;
            MoveCursor(firstPos_ + x - 1);
            AdjustFirst();
            DrawView();
        }
        ClearEvent(event);
        return;
    }
    if (event.what == evKeyDown && Focused()) {
        const std::u32string before = data_;
        if (HandleKey(event.keyDown.keyCode, event.keyDown.ch)) {
            if (data_ != before) edited_ = true;
            AdjustFirst();
            DrawView();
            ClearEvent(event);
        }
    }
}

} // namespace dvor
