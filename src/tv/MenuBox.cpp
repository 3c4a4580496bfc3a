/*
 * Draws a framed column of menu items and keeps track of the highlighted one. It handles no events
 * itself: its owner moves the highlight through SetCurrent, Move, First and Last, and finds items
 * by point or hot letter. Item i stands on row i + 1, a rule that BoundsFor, ItemAt and Draw
 * share. current_ is -1 or the index of an item that is no separator. The menu is only pointed to,
 * so it must outlive the box.
 */
#include "tv/MenuBox.h"

#include "tv/Text.h"

namespace dvor {

namespace {

int ContentWidth(const TMenuItem& item) {
    int w = TText::CStrLen(item.name);
    // At least two blanks part the name from the key text: lengths 4 and 2 give 8.
    if (!item.param.empty()) w += 2 + TText::CStrLen(item.param);
    return w;
}

} // namespace

// Adds a frame column and a blank on each side, and a frame row above and below. Content 8 wide
// gives a width of 12; at x 72 with the limit at 80 the box would end at 84, so it moves to 68. A
// box wider than the limits starts at their left edge. The height is not limited.
TRect TMenuBox::BoundsFor(TPoint at, const TMenu& menu, const TRect& limits) {
    int content = 0;
    for (const TMenuItem& item : menu.items)
        content = std::max(content, ContentWidth(item));
    const int w = content + 4;
    const int h = static_cast<int>(menu.items.size()) + 2;
    int x = at.x;
    if (x + w > limits.b.x) x = std::max(limits.a.x, limits.b.x - w);
    return TRect(x, at.y, x + w, at.y + h);
}

TMenuBox::TMenuBox(TPoint at, const TMenu& menu, const TRect& limits)
    : TMenuView(BoundsFor(at, menu, limits)), menu_(&menu) {
    SetState(sfShadow, true);
    First();
}

void TMenuBox::SetCurrent(int item) {
    // A bad index or a separator leaves the highlight where it was.
    if (item < 0 || item >= static_cast<int>(menu_->items.size())) return;
    if (menu_->items[static_cast<std::size_t>(item)].IsSeparator()) return;
    current_ = item;
    DrawView();
}

void TMenuBox::Move(int direction) {
    const int n = static_cast<int>(menu_->items.size());
    for (int step = 1; step <= n; ++step) {
        // The double remainder keeps the index in range when moving up: from item 0 of 3 it gives
        // 2. If item 1 is a separator, moving down from 0 tries 1 and then stops at 2. After n
        // steps without a hit, nothing changes.
        int i = ((current_ + direction * step) % n + n) % n;
        if (!menu_->items[static_cast<std::size_t>(i)].IsSeparator()) {
            SetCurrent(i);
            return;
        }
    }
}

void TMenuBox::First() {
    // An empty menu, or one made only of separators, ends with no highlight.
    current_ = -1;
    for (std::size_t i = 0; i < menu_->items.size(); ++i)
        if (!menu_->items[i].IsSeparator()) {
            current_ = static_cast<int>(i);
            break;
        }
    DrawView();
}

void TMenuBox::Last() {
    // The index is unsigned, so it is tested before it is lowered; the loop ends after item 0
    // without wrapping round.
    for (std::size_t i = menu_->items.size(); i-- > 0;)
        if (!menu_->items[i].IsSeparator()) {
            SetCurrent(static_cast<int>(i));
            return;
        }
}

int TMenuBox::ItemAt(TPoint global) const {
    TPoint p = MakeLocal(global);
    if (p.x < 1 || p.x >= Size().x - 1) return -1;
    int i = p.y - 1;
    if (i < 0 || i >= static_cast<int>(menu_->items.size())) return -1;
    return menu_->items[static_cast<std::size_t>(i)].IsSeparator() ? -1 : i;
}

// When several items share a letter, the first one wins.
int TMenuBox::ItemWithHotKey(char32_t ch) const {
    ch = TText::Upper(ch);
    for (std::size_t i = 0; i < menu_->items.size(); ++i)
        if (!menu_->items[i].IsSeparator() && TText::HotKey(menu_->items[i].name) == ch)
            return static_cast<int>(i);
    return -1;
}

THelpCtx TMenuBox::GetHelpCtx() const {
    if (current_ >= 0) return menu_->items[static_cast<std::size_t>(current_)].helpCtx;
    return TMenuView::GetHelpCtx();
}

void TMenuBox::Draw() {
    const int w = Size().x;
    const std::uint8_t cNormal = GetColor(kNormal);
    TDrawBuffer top;
    top.MoveChar(0, U'─', cNormal, w);
    top.PutChar(0, U'┌');
    top.PutChar(w - 1, U'┐');
    WriteLine(0, 0, w, 1, top);
    int y = 1;
    for (std::size_t i = 0; i < menu_->items.size(); ++i, ++y) {
        const TMenuItem& item = menu_->items[i];
        TDrawBuffer b;
        if (item.IsSeparator()) {
            b.MoveChar(0, U'─', cNormal, w);
            b.PutChar(0, U'├');
            b.PutChar(w - 1, U'┤');
        } else {
            auto [color, hot] = ItemColors(item, static_cast<int>(i) == current_);
            b.MoveChar(0, U' ', color, w);
            // The frame cells are painted over the filled row, so the highlight stops inside the
            // frame.
            b.MoveChar(0, U'│', cNormal, 1);
            b.MoveChar(w - 1, U'│', cNormal, 1);
            b.MoveCStr(2, item.name, color, hot);
            if (!item.param.empty()) {
                int len = TText::CStrLen(item.param);
                // Leaves a blank before the frame: at width 12 a key text of 2 takes columns 8 and
                // 9.
                b.MoveStr(w - 2 - len, item.param, color);
            }
        }
        WriteLine(0, y, w, 1, b);
    }
    TDrawBuffer bottom;
    bottom.MoveChar(0, U'─', cNormal, w);
    bottom.PutChar(0, U'└');
    bottom.PutChar(w - 1, U'┘');
    WriteLine(0, y, w, 1, bottom);
}

} // namespace dvor
