#pragma once

#include "tv/Menu.h"
#include "tv/View.h"

namespace dvor {

// What the menu bar and its drop-down boxes share: the menu palette and the rule that a
// command item is dimmed, and cannot be chosen, while its command is disabled.
class TMenuView : public TView {
  public:
    using TView::TView;
    TPaletteRef GetPalette() const override;
    bool ItemEnabled(const TMenuItem& item) const;

  protected:
    // Palette indexes.
    static constexpr int kNormal = 1;
    static constexpr int kDisabled = 2;
    static constexpr int kShortcut = 3;
    static constexpr int kSelected = 4;
    static constexpr int kSelectedDisabled = 5;
    static constexpr int kSelectedShortcut = 6;
    // The colours of an item's text and its hot letter.
    std::pair<std::uint8_t, std::uint8_t> ItemColors(const TMenuItem& item, bool selected) const;
};

} // namespace dvor
