/*
 * Keeps a value within a range and shows it as a cell between two arrows. Keys, clicks and drags
 * all work out a new value and pass it through SetValue to SetParams, which limits it, stores it,
 * redraws and tells the owner. IndicatorPos maps the value to a cell and ValueAt maps a cell back,
 * both with rounding.
 */
#include "tv/ScrollBar.h"

#include "term/Keys.h"
#include "tv/Group.h"

#include <array>

namespace dvor {

namespace {
// Page area, arrows, indicator.
constexpr std::array<std::uint8_t, 3> kPalette = {4, 5, 5};
constexpr char32_t kTrack = U'░';
constexpr char32_t kIndicator = U'■';
} // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    // The direction follows from the width alone, so the bounds must be set before this test.
    // Growing both X edges shifts a vertical bar sideways without widening it.
    if (Vertical())
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    else
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

TPaletteRef TScrollBar::GetPalette() const {
    return kPalette;
}

// A max below min is raised to min, so SetParams(7, 5, 3, ...) gives the range 5 to 5 and the
// value 5. The fields are stored before drawing and broadcasting, since the owner's handler reads
// them. New steps alone cause neither.
void TScrollBar::SetParams(int value, int min, int max, int pageStep, int arrowStep) {
    max = std::max(max, min);
    value = std::max(min, std::min(value, max));
    const bool changed = value != value_;
    const bool redraw = changed || min != minVal_ || max != maxVal_;
    value_ = value;
    minVal_ = min;
    maxVal_ = max;
    pgStep_ = pageStep;
    arStep_ = arrowStep;
    if (redraw) DrawView();
    if (changed) ScrollDraw();
}

void TScrollBar::ScrollDraw() {
    if (!Owner()) return;
    TEvent e = TEvent::Broadcast(cmScrollBarChanged, this);
    // Calls the owner directly, not through the event queue, so its handler has run before
    // SetValue returns.
    Owner()->HandleEvent(e);
}

// With length 13 (span 10), range 0 to 100 and value 25 this gives 1 + (250 + 50) / 100 = 4. The
// ends map to cells 1 and 11.
int TScrollBar::IndicatorPos() const {
    const int range = maxVal_ - minVal_;
    const int span = Length() - 3;
    if (range <= 0 || span <= 0) return 1;
    return 1 + ((value_ - minVal_) * span + range / 2) / range;
}

// In the same bar cell 4 gives (300 + 5) / 10 = 30, so a drag moves in steps of ten. Positions
// beyond the track are limited to its end cells, which give exactly min and max.
int TScrollBar::ValueAt(int pos) const {
    const int range = maxVal_ - minVal_;
    const int span = Length() - 3;
    if (span <= 0) return minVal_;
    pos = std::max(1, std::min(pos, Length() - 2));
    return minVal_ + ((pos - 1) * range + span / 2) / span;
}

void TScrollBar::Draw() {
    const std::uint8_t cPage = GetColor(1);
    const std::uint8_t cArrow = GetColor(2);
    const std::uint8_t cInd = GetColor(3);
    const int len = Length();
    TDrawBuffer b;
    b.MoveChar(0, kTrack, cPage, len);
    b.MoveChar(0, Vertical() ? U'▲' : U'◄', cArrow, 1);
    b.MoveChar(len - 1, Vertical() ? U'▼' : U'►', cArrow, 1);
    if (len > 2) {
        if (maxVal_ > minVal_)
            b.MoveChar(IndicatorPos(), kIndicator, cInd, 1);
        else
            b.MoveChar(1, kTrack, cPage, len - 2);
    }
    // The bar is composed as a row; a vertical one is written out cell by cell, one for each line.
    if (Vertical()) {
        for (int y = 0; y < len; ++y) {
            TDrawBuffer cell;
            cell[0] = b[y];
            WriteLine(0, y, 1, 1, cell);
        }
    } else {
        WriteLine(0, 0, len, 1, b);
    }
}

bool TScrollBar::HandleKey(std::uint16_t keyCode) {
    int v = value_;
    if (Vertical()) {
        switch (keyCode) {
        case Keys::kbUp:
            v -= arStep_;
            break;
        case Keys::kbDown:
            v += arStep_;
            break;
        case Keys::kbPgUp:
            v -= pgStep_;
            break;
        case Keys::kbPgDn:
            v += pgStep_;
            break;
        case Keys::kbCtrlPgUp:
        case Keys::kbCtrlHome:
            v = minVal_;
            break;
        case Keys::kbCtrlPgDn:
        case Keys::kbCtrlEnd:
            v = maxVal_;
            break;
        default:
            return false;
        }
    } else {
        switch (keyCode) {
        case Keys::kbLeft:
            v -= arStep_;
            break;
        case Keys::kbRight:
            v += arStep_;
            break;
        case Keys::kbCtrlLeft:
            v -= pgStep_;
            break;
        case Keys::kbCtrlRight:
            v += pgStep_;
            break;
        case Keys::kbHome:
            v = minVal_;
            break;
        case Keys::kbEnd:
            v = maxVal_;
            break;
        default:
            return false;
        }
    }
    // The value may lie outside the range here, as SetParams limits it. The key counts as handled
    // even if the bar was already at its end.
    SetValue(v);
    return true;
}

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evKeyDown && GetState(sfVisible) && (options & ofPostProcess)) {
        if (HandleKey(event.keyDown.keyCode)) ClearEvent(event);
        return;
    }
    if (event.what != evMouseDown) return;
    // A click is used up even where the value cannot change. In a bar of length 13, cells 0 and 12
    // are the arrows and 1 to 11 the track.
    ClearEvent(event);
    const TPoint p = MakeLocal(event.mouse.where);
    const int pos = Vertical() ? p.y : p.x;
    const int len = Length();
    if (pos <= 0) {
        SetValue(value_ - arStep_);
    } else if (pos >= len - 1) {
        SetValue(value_ + arStep_);
    } else if (pos == IndicatorPos()) {
        // Drag the indicator until the button is released.
        TEvent e;
        auto follow = [&](TPoint where) {
            TPoint q = MakeLocal(where);
            SetValue(ValueAt(Vertical() ? q.y : q.x));
        };
        while (MouseEvent(e, evMouseMove))
            follow(e.mouse.where);
        // The release position counts too; if the loop ended without a release, the value of the
        // last move stays.
        if (e.what == evMouseUp) follow(e.mouse.where);
    } else if (pos < IndicatorPos()) {
        SetValue(value_ - pgStep_);
    } else {
        SetValue(value_ + pgStep_);
    }
}

} // namespace dvor
