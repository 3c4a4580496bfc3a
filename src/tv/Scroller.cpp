/*
 * Keeps an offset into a larger area and two optional scroll bars in step, in both directions.
 * SetLimit and ScrollTo clamp the offset and push it to the bars through UpdateBars, while a
 * change made on a bar comes back as a broadcast and is read by ScrollDraw.
 */
#include "tv/Scroller.h"

#include "tv/ScrollBar.h"

#include <array>

namespace dvor {

namespace {
// Normal, selected.
constexpr std::array<std::uint8_t, 2> kPalette = {6, 7};
} // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar) {
    options |= ofSelectable;
}

TPaletteRef TScroller::GetPalette() const {
    return kPalette;
}

void TScroller::UpdateBars() {
    // The bars broadcast their changes back to us; ignore those while we set them.
    updating_ = true;
    // The range given to the bar ends where the clamping in ScrollTo ends: limit 100 and width 80
    // give 20.
    if (hScrollBar_)
        hScrollBar_->SetParams(delta_.x, 0, std::max(0, limit_.x - Size().x),
                               std::max(1, Size().x - 1), 1);
    if (vScrollBar_)
        vScrollBar_->SetParams(delta_.y, 0, std::max(0, limit_.y - Size().y),
                               std::max(1, Size().y - 1), 1);
    updating_ = false;
    DrawView();
}

void TScroller::SetLimit(int x, int y) {
    limit_ = {x, y};
    // The outer max must come last, because a limit smaller than the view makes the inner bound
    // negative.
    delta_.x = std::max(0, std::min(delta_.x, limit_.x - Size().x));
    delta_.y = std::max(0, std::min(delta_.y, limit_.y - Size().y));
    UpdateBars();
}

void TScroller::ScrollTo(int x, int y) {
    delta_.x = std::max(0, std::min(x, limit_.x - Size().x));
    delta_.y = std::max(0, std::min(y, limit_.y - Size().y));
    UpdateBars();
}

void TScroller::ChangeBounds(const TRect& bounds) {
    // The base call has to store the new size first, since SetLimit clamps against Size().
    TView::ChangeBounds(bounds);
    SetLimit(limit_.x, limit_.y);
}

void TScroller::ScrollDraw() {
    TPoint d{hScrollBar_ ? hScrollBar_->Value() : 0, vScrollBar_ ? vScrollBar_->Value() : 0};
    if (d != delta_) {
        delta_ = d;
        DrawView();
    }
}

void TScroller::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged && !updating_ &&
        (event.message.infoPtr == hScrollBar_ || event.message.infoPtr == vScrollBar_))
        ScrollDraw();
}

} // namespace dvor
