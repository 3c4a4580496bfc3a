#pragma once

#include "tv/StaticText.h"

namespace dvor {

// The caption of a control. Clicking it, or its hot key (Alt with the letter, or the letter
// alone when the focused view does not take it), focuses the linked control; it is shown
// highlighted while that control has the focus.
class TLabel : public TStaticText {
  public:
    TLabel(const TRect& bounds, std::string text, TView* link);
    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;
    TView* Link() const { return link_; }

  private:
    void FocusLink();
    TView* link_;
};

} // namespace dvor
