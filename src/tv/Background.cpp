/*
 * Fills the view by building one row of the pattern and writing it to all rows; the grow mode
 * stretches it with its owner.
 */
#include "tv/Background.h"

#include <array>

namespace dvor {

namespace {
constexpr std::array<std::uint8_t, 1> kPalette = {1};
}

TBackground::TBackground(const TRect& bounds, char32_t pattern) : TView(bounds), pattern_(pattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, pattern_, GetColor(1), Size().x);
    WriteLine(0, 0, Size().x, Size().y, b);
}

TPaletteRef TBackground::GetPalette() const {
    return kPalette;
}

} // namespace dvor
