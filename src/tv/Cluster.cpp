/*
 * Lays out a list of labelled boxes in columns, draws them and turns clicks, arrows, Space and hot
 * keys into a selection and a press. The meaning of the shared 16-bit value is left to Mark and
 * Press, which a subclass supplies. Drawing, hit testing and the cursor all take their positions
 * from Column and Row, so they stay in step.
 */
#include "tv/Cluster.h"

#include "term/Keys.h"
#include "tv/Group.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {
// Normal, selected, shortcut, selected shortcut, disabled.
constexpr std::array<std::uint8_t, 5> kPalette = {16, 17, 18, 18, 31};
} // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), items_(std::move(items)) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    SetCursor(2, 0);
    ShowCursor();
}

TPaletteRef TCluster::GetPalette() const {
    return kPalette;
}

void TCluster::SetValue(std::uint16_t value) {
    value_ = value;
    DrawView();
}

void TCluster::GetData(TDataSlice data) {
    data[0].As<std::uint16_t>() = value_;
}

void TCluster::SetData(TDataSlice data) {
    SetValue(data[0].As<std::uint16_t>());
}

// Items fill a column downwards before the next one starts. With 2 rows, a box 5 wide and a
// longest label of 4 in the first column, items 2 and 3 start at 4 + 5 + 1 = 10.
int TCluster::Column(int item) const {
    // Every column is as wide as its longest item plus the box and a blank.
    const int rows = std::max(1, Size().y);
    int x = 0;
    for (int col = 0; col < item / rows; ++col) {
        int widest = 0;
        for (int i = col * rows; i < std::min((col + 1) * rows, ItemCount()); ++i)
            widest = std::max(widest, TText::CStrLen(items_[static_cast<std::size_t>(i)]));
        x += widest + boxWidth_ + 1;
    }
    return x;
}

int TCluster::ItemAt(TPoint p) const {
    if (p.y < 0 || p.y >= Size().y) return -1;
    // Runs from the last item back because later columns start further right: the first one
    // starting at or before p.x is the one hit, blanks after its label included.
    for (int i = ItemCount() - 1; i >= 0; --i)
        if (Row(i) == p.y && p.x >= Column(i)) return i;
    return -1;
}

void TCluster::PlaceCursor() {
    // Two columns in is the place between the brackets of " [ ] ", where the mark goes.
    SetCursor(Column(sel_) + 2, Row(sel_));
}

void TCluster::MoveSel(int to) {
    if (ItemCount() == 0) return;
    // Wraps at both ends: with 5 items, -1 gives (-1 + 5) % 5 = 4 and 5 gives 0. The check above
    // keeps an empty cluster from dividing by zero.
    sel_ = (to % ItemCount() + ItemCount()) % ItemCount();
    PlaceCursor();
    DrawView();
}

void TCluster::DrawBox(std::string_view box, char32_t mark, int markerOffset) {
    // Set before any call of Column, which adds this width for each column it passes.
    boxWidth_ = static_cast<int>(TText::ToUtf32(box).size());
    const bool focused = Focused();
    const std::uint8_t cNormal = GetColor(focused ? 2 : 1);
    const std::uint8_t cHot = GetColor(focused ? 4 : 3);
    for (int y = 0; y < Size().y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', cNormal, Size().x);
        for (int i = 0; i < ItemCount(); ++i) {
            if (Row(i) != y) continue;
            int x = Column(i);
            b.MoveStr(x, box, cNormal);
            if (Mark(i)) b.PutChar(x + markerOffset, mark);
            b.MoveCStr(x + boxWidth_, items_[static_cast<std::size_t>(i)], cNormal, cHot);
        }
        WriteLine(0, y, Size().x, 1, b);
    }
    PlaceCursor();
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        int i = ItemAt(MakeLocal(event.mouse.where));
        ClearEvent(event);
        if (i >= 0) {
            MoveSel(i);
            Press(i);
            // Press may change the value without drawing, as the check boxes do, so the redraw has
            // to follow it.
            DrawView();
        }
        return;
    }
    if (event.what != evKeyDown) return;
    const std::uint16_t key = event.keyDown.keyCode;
    if (Focused()) {
        switch (key) {
        case Keys::kbUp:
        case Keys::kbLeft:
            MoveSel(sel_ - 1);
            ClearEvent(event);
            return;
        case Keys::kbDown:
        case Keys::kbRight:
            MoveSel(sel_ + 1);
            ClearEvent(event);
            return;
        default:
            if (event.keyDown.ch == U' ') {
                Press(sel_);
                DrawView();
                ClearEvent(event);
                return;
            }
        }
    }
    const bool plain = Focused() || (Owner() && Owner()->Phase() == TPhase::PostProcess);
    for (int i = 0; i < ItemCount(); ++i)
        if (TText::IsHotKey(items_[static_cast<std::size_t>(i)], key, event.keyDown.ch, plain)) {
            // A hot key can arrive while another view has the focus, so the cluster is selected
            // first; the first matching item wins.
            Select();
            MoveSel(i);
            Press(i);
            DrawView();
            ClearEvent(event);
            return;
        }
}

} // namespace dvor
