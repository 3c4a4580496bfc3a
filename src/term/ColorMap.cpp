#include "term/ColorMap.h"

namespace dvor {

namespace {

// The eight DOS colours by how light they look, for reading colour attributes in monochrome:
// black, blue, green, cyan, red, magenta, brown, light grey.
constexpr int kLightness[8] = {0, 1, 4, 5, 2, 3, 6, 7};

} // namespace

int TerminalColor(int dosColor) {
    // DOS counts blue, green, red in bits 0, 1, 2; the terminal counts red, green, blue.
    constexpr int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kOrder[dosColor & 7] + (dosColor & 8);
}

TextStyle MapAttribute(std::uint8_t attr, ColorDepth depth) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x0F;
    TextStyle s;
    switch (depth) {
    case ColorDepth::Colors16:
        s.fg = TerminalColor(fg);
        s.bg = TerminalColor(bg);
        break;
    case ColorDepth::Colors8:
        // Bit 7 would blink on DOS; a blinking screen helps nobody, so it is left out.
        s.fg = TerminalColor(fg & 7);
        s.bg = TerminalColor(bg & 7);
        s.bold = (fg & 8) != 0;
        break;
    case ColorDepth::Mono:
        s.fg = 7;
        s.bg = 0;
        s.bold = (fg & 8) != 0;
        if ((attr & 0x77) == 0x01)
            s.underline = true;
        else
            s.reverse = kLightness[bg & 7] > kLightness[fg & 7];
        break;
    }
    return s;
}

} // namespace dvor
