#pragma once

#include <cstdint>

namespace dvor {

// How the terminal can show the DOS attribute byte (background in bits 4-6, bright background
// or blink in bit 7, foreground in bits 0-3).
enum class ColorDepth {
    Mono,     // no colour: normal, bold, reverse and underline only
    Colors8,  // eight colours; the bright foregrounds are the eight shown bold
    Colors16, // sixteen colours for foreground and background
};

// The colours of the terminal's colour numbers 0 to 15 (as terminfo numbers them, which is
// not the DOS order: DOS blue is 1, the terminal's blue is 4).
struct TextStyle {
    int fg = 7;
    int bg = 0;
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

// The terminal colour number of a DOS colour 0 to 15.
int TerminalColor(int dosColor);

// The style of an attribute byte. In monochrome the attribute is read as the DOS monochrome
// adapter reads it: foreground 1 on black underlines, a background lighter than the
// foreground (as 0x70) is reverse video, and the intensity bit is bold.
TextStyle MapAttribute(std::uint8_t attr, ColorDepth depth);

} // namespace dvor
