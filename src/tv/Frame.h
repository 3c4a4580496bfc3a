#pragma once

#include "tv/View.h"

namespace dvor {

// The border of a window: a single line when the window is passive, a double line when it is
// active, with the title, the window number and the close and zoom icons its flags allow.
// Clicks on it close, zoom, move or resize the window.
class TFrame : public TView {
  public:
    explicit TFrame(const TRect& bounds);
    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    // Columns of the icons on the top line.
    static constexpr int kCloseIconX = 2;                 // "[■]" at 2 to 4
    static int ZoomIconX(int width) { return width - 5; } // "[↑]" at width-5 to width-3
};

} // namespace dvor
