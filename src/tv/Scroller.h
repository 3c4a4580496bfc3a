#pragma once

#include "tv/View.h"

namespace dvor {

class TScrollBar;

// A view onto a larger area: Delta is the offset of its top-left corner into the area and
// Limit the size of the area. Scroll bars (inserted into the same owner) move Delta.
class TScroller : public TView {
  public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    TPaletteRef GetPalette() const override;

    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);
    TPoint Delta() const { return delta_; }
    TPoint Limit() const { return limit_; }
    TScrollBar* HScrollBar() const { return hScrollBar_; }
    TScrollBar* VScrollBar() const { return vScrollBar_; }

    // Reads Delta back from the scroll bars.
    virtual void ScrollDraw();

  private:
    void UpdateBars();

    TScrollBar* hScrollBar_;
    TScrollBar* vScrollBar_;
    TPoint delta_;
    TPoint limit_;
    bool updating_ = false;
};

} // namespace dvor
