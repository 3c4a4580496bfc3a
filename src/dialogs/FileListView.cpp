/*
 * Shows a scrollable column of texts with one focused entry and reports focusing and choosing
 * through two callbacks. Keys, clicks and scroll bar moves that change the focus end in FocusItem,
 * which clamps the index, scrolls, updates the bar, redraws and then notifies. The bar's value
 * mirrors focused_, so the two follow each other in both directions. An empty list keeps focused_
 * at 0 but triggers no callback.
 */
#include "dialogs/FileListView.h"

#include "term/Keys.h"
#include "tv/ScrollBar.h"
#include "tv/Text.h"

#include <algorithm>
#include <array>

namespace dvor {

namespace {

// Normal, inactive, focused, selected, divider: the list entries of the dialog palette.
constexpr std::array<std::uint8_t, 5> kPalette = {26, 26, 27, 28, 29};

} // namespace

TFileListView::TFileListView(const TRect& bounds, TScrollBar* vScrollBar)
    : TView(bounds), vScrollBar_(vScrollBar) {
    // ofFirstClick lets the click that selects the view also reach HandleEvent, so it can focus an
    // entry too.
    options |= ofSelectable | ofFirstClick;
    UpdateScrollBar();
}

TPaletteRef TFileListView::GetPalette() const {
    return kPalette;
}

// Replaces one character by one, so the length stays the same: a tab between a and b gives "a?b".
std::u32string TFileListView::Printable(std::string_view utf8) {
    std::u32string text = TText::ToUtf32(utf8);
    for (char32_t& ch : text)
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) ch = U'?';
    return text;
}

void TFileListView::SetItems(std::vector<std::string> items, int focused) {
    items_ = std::move(items);
    focused_ = -1; // so that FocusItem reports the entry even when the index stays
    top_ = 0;
    FocusItem(focused);
}

void TFileListView::FocusItem(int index) {
    // The outer max must come last: with no entries Count() - 1 is -1, and the result still has to
    // be 0.
    index = std::max(0, std::min(index, Count() - 1));
    const bool moved = index != focused_;
    focused_ = index;
    if (focused_ < top_) top_ = focused_;
    // With 10 rows and top_ at 0, focusing entry 12 sets top_ to 3, which puts it on the last row.
    if (focused_ >= top_ + Rows()) top_ = focused_ - Rows() + 1;
    top_ = std::max(0, top_);
    UpdateScrollBar();
    DrawView();
    // Called last, when position, bar and screen already agree, so the handler sees a settled
    // list.
    if (moved && Count() > 0 && onFocusItem) onFocusItem(focused_);
}

// For 25 entries in 10 rows the bar runs from 0 to 24 with a page step of 9. The max calls keep
// the range and the step valid for an empty or one-row list.
void TFileListView::UpdateScrollBar() {
    if (vScrollBar_)
        vScrollBar_->SetParams(std::max(0, focused_), 0, std::max(0, Count() - 1),
                               std::max(1, Rows() - 1), 1);
}

void TFileListView::SetState(std::uint16_t flags, bool enable) {
    // Read before the base class changes the state, so that only a real gain of focus is reported.
    const bool wasFocused = Focused();
    TView::SetState(flags, enable);
    if ((flags & sfFocused) && enable && !wasFocused && Count() > 0 && onFocusItem)
        onFocusItem(focused_);
}

void TFileListView::Draw() {
    const std::uint8_t normal = GetColor(1);
    // The focused entry stands out in the focus colour while the list has the focus, and in
    // the selection colour otherwise, so it stays visible.
    const std::uint8_t focusedColor = GetColor(Focused() ? 3 : 4);
    const int w = Size().x;
    for (int y = 0; y < Size().y; ++y) {
        const int index = top_ + y;
        const std::uint8_t color = index == focused_ && index < Count() ? focusedColor : normal;
        TDrawBuffer b;
        b.MoveChar(0, U' ', color, w);
        if (index < Count()) {
            const std::u32string text = Printable(Item(index));
            // Column 0 stays blank, so a view 30 wide shows at most 29 characters of an entry.
            for (int x = 0; x < static_cast<int>(text.size()) && x + 1 < w; ++x)
                b[x + 1] = Cell{text[static_cast<std::size_t>(x)], color};
        }
        WriteLine(0, y, w, 1, b);
    }
}

void TFileListView::Choose() {
    // The handler may replace the items, as the file dialog does when it enters a directory, so
    // nothing here may rely on the old entries after the call.
    if (Count() > 0 && onChooseItem) onChooseItem(focused_);
}

// True means the key is used up, which holds for Enter and Space even when the list is empty.
// Targets may lie outside the list, since FocusItem clamps them.
bool TFileListView::HandleKey(std::uint16_t keyCode, char32_t ch) {
    switch (keyCode) {
    case Keys::kbUp:
        FocusItem(focused_ - 1);
        return true;
    case Keys::kbDown:
        FocusItem(focused_ + 1);
        return true;
    case Keys::kbPgUp:
        FocusItem(focused_ - Rows());
        return true;
    case Keys::kbPgDn:
        FocusItem(focused_ + Rows());
        return true;
    case Keys::kbHome:
    case Keys::kbCtrlPgUp:
        FocusItem(0);
        return true;
    case Keys::kbEnd:
    case Keys::kbCtrlPgDn:
        FocusItem(Count() - 1);
        return true;
    case Keys::kbEnter:
        Choose();
        return true;
    default:
        break;
    }
    if (ch == U' ') {
        Choose();
        return true;
    }
    return false;
}

void TFileListView::HandleEvent(TEvent& event) {
    // Taken before the base class runs, since it may give the view the focus on this very click; a
    // first click then focuses an entry instead of choosing it.
    const bool wasFocused = Focused();
    TView::HandleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        // With top_ at 3, a click on row 4 means entry 7. A click below the last entry is consumed
        // without effect.
        const int index = top_ + MakeLocal(event.mouse.where).y;
        ClearEvent(event);
        if (index >= Count()) break;
        if (wasFocused && index == focused_)
            Choose();
        else
            FocusItem(index);
        break;
    }
    case evKeyDown:
        if (Focused() && HandleKey(event.keyDown.keyCode, event.keyDown.ch)) ClearEvent(event);
        break;
    // Comparing with focused_ stops an echo: FocusItem sets focused_ before it updates the bar, so
    // a broadcast caused by that update finds equal values.
    case evBroadcast:
        // The scroll bar was moved: its value is the entry to focus.
        if (event.message.command == cmScrollBarChanged && vScrollBar_ &&
            event.message.infoPtr == vScrollBar_ && vScrollBar_->Value() != focused_)
            FocusItem(vScrollBar_->Value());
        break;
    default:
        break;
    }
}

} // namespace dvor
