#pragma once

#include "tv/View.h"

#include <string>

namespace dvor {

// A text that the user cannot change, laid out by LayoutText (centring byte 3, line break
// byte 13, word wrap).
class TStaticText : public TView {
  public:
    TStaticText(const TRect& bounds, std::string text);
    void Draw() override;
    TPaletteRef GetPalette() const override;
    virtual std::string GetText() const { return text_; }
    void SetText(std::string text);

  private:
    std::string text_;
};

} // namespace dvor
