#pragma once

#include "tv/View.h"

namespace dvor {

// The desktop's backdrop: the whole area filled with one pattern character.
class TBackground : public TView {
  public:
    TBackground(const TRect& bounds, char32_t pattern);
    void Draw() override;
    TPaletteRef GetPalette() const override;
    char32_t Pattern() const { return pattern_; }

  private:
    char32_t pattern_;
};

} // namespace dvor
