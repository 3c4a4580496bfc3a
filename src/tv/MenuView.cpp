/*
 * Decides whether a menu item can be chosen and picks its colours from that, so the bar and its
 * boxes dim items by the same rule.
 */
#include "tv/MenuView.h"

#include <array>

namespace dvor {

namespace {
constexpr std::array<std::uint8_t, 6> kPalette = {2, 3, 4, 5, 6, 7};
}

TPaletteRef TMenuView::GetPalette() const {
    return kPalette;
}

bool TMenuView::ItemEnabled(const TMenuItem& item) const {
    if (item.IsSeparator()) return false;
    // An entry with a subMenu counts as enabled without asking about its command, which TSubMenu
    // sets to 0.
    return item.subMenu != nullptr || CommandEnabled(item.command);
}

std::pair<std::uint8_t, std::uint8_t> TMenuView::ItemColors(const TMenuItem& item,
                                                            bool selected) const {
    if (!ItemEnabled(item)) {
        std::uint8_t c = GetColor(selected ? kSelectedDisabled : kDisabled);
        // Both colours are the same, so the hot letter of a dimmed item does not stand out.
        return {c, c};
    }
    if (selected) return {GetColor(kSelected), GetColor(kSelectedShortcut)};
    return {GetColor(kNormal), GetColor(kShortcut)};
}

} // namespace dvor
