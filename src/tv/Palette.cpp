#include "tv/Palette.h"

#include <array>

namespace dvor {

namespace {

using Palette63 = std::array<std::uint8_t, kStandardPaletteSize>;
using Palette71 = std::array<std::uint8_t, kHelpPaletteSize>;

constexpr Palette63 kColor = {
    0x71,                                           // background
    0x70, 0x78, 0x74, 0x20, 0x28, 0x24,             // menus
    0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71, 0x1F, // blue window
    0x37, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x21, 0x3F, // cyan window
    0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F, 0x7E, // gray window
    0x70, 0x7F, 0x7A, 0x13, 0x13,                   // dialog frame and scroll bar
    0x70, 0x70, 0x7F, 0x7E,                         // static text, labels
    0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x70,             // buttons
    0x30, 0x3F, 0x3E,                               // clusters
    0x1F, 0x2F, 0x1A,                               // input lines
    0x20, 0x72, 0x31, 0x31,                         // history
    0x30, 0x2F, 0x3E, 0x31,                         // lists
    0x13, 0x38, 0x00,                               // info pane, cluster disabled, reserved
};

constexpr Palette63 kBlackWhite = {
    0x70,                                           // background
    0x70, 0x78, 0x7F, 0x07, 0x07, 0x0F,             // menus
    0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F, // blue window
    0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F, // cyan window
    0x70, 0x7F, 0x7F, 0x70, 0x07, 0x70, 0x07, 0x0F, // gray window
    0x70, 0x7F, 0x7F, 0x07, 0x07,                   // dialog frame and scroll bar
    0x70, 0x70, 0x7F, 0x7F,                         // static text, labels
    0x07, 0x0F, 0x0F, 0x78, 0x0F, 0x78,             // buttons
    0x07, 0x0F, 0x0F,                               // clusters
    0x07, 0x70, 0x07,                               // input lines
    0x07, 0x07, 0x07, 0x07,                         // history
    0x07, 0x70, 0x0F, 0x07,                         // lists
    0x07, 0x78, 0x00,                               // info pane, cluster disabled, reserved
};

constexpr Palette63 kMonochrome = {
    0x70,                                           // background
    0x70, 0x70, 0x7F, 0x07, 0x07, 0x0F,             // menus
    0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F, // blue window
    0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x70, 0x0F, // cyan window
    0x70, 0x70, 0x70, 0x07, 0x07, 0x70, 0x07, 0x0F, // gray window
    0x70, 0x70, 0x70, 0x07, 0x07,                   // dialog frame and scroll bar
    0x70, 0x70, 0x7F, 0x7F,                         // static text, labels
    0x07, 0x0F, 0x70, 0x07, 0x0F, 0x70,             // buttons
    0x07, 0x70, 0x0F,                               // clusters
    0x07, 0x70, 0x07,                               // input lines
    0x07, 0x07, 0x07, 0x07,                         // history
    0x07, 0x70, 0x0F, 0x07,                         // lists
    0x07, 0x07, 0x00,                               // info pane, cluster disabled, reserved
};

constexpr std::array<std::uint8_t, 8> kHelpColor = {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
constexpr std::array<std::uint8_t, 8> kHelpBlackWhite = {0x07, 0x0F, 0x07, 0x70,
                                                         0x70, 0x07, 0x0F, 0x70};
constexpr std::array<std::uint8_t, 8> kHelpMonochrome = kHelpBlackWhite;

constexpr Palette71 Join(const Palette63& standard, const std::array<std::uint8_t, 8>& help) {
    Palette71 out{};
    for (std::size_t i = 0; i < standard.size(); ++i)
        out[i] = standard[i];
    for (std::size_t i = 0; i < help.size(); ++i)
        out[standard.size() + i] = help[i];
    return out;
}

constexpr Palette71 kHelpAppColor = Join(kColor, kHelpColor);
constexpr Palette71 kHelpAppBlackWhite = Join(kBlackWhite, kHelpBlackWhite);
constexpr Palette71 kHelpAppMonochrome = Join(kMonochrome, kHelpMonochrome);

} // namespace

TPaletteRef StandardPalette(TScreenMode mode) {
    switch (mode) {
    case TScreenMode::BlackWhite:
        return kBlackWhite;
    case TScreenMode::Monochrome:
        return kMonochrome;
    case TScreenMode::Color:
        break;
    }
    return kColor;
}

TPaletteRef HelpAppPalette(TScreenMode mode) {
    switch (mode) {
    case TScreenMode::BlackWhite:
        return kHelpAppBlackWhite;
    case TScreenMode::Monochrome:
        return kHelpAppMonochrome;
    case TScreenMode::Color:
        break;
    }
    return kHelpAppColor;
}

} // namespace dvor
