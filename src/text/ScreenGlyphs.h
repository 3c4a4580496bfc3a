#pragma once

#include <cstdint>

namespace dvor {

// The glyphs of the DOS screen font, byte by byte (the look of code page 437): the program's
// own frames, shadows, arrows, the desktop pattern and the three-bars sign are drawn with
// these, whatever code page the user's texts and files use. Bytes 0 to 31 and 127 are the
// glyphs the DOS screen shows for control bytes.
namespace ScreenGlyphs {

char32_t ToUnicode(std::uint8_t byte);

} // namespace ScreenGlyphs

} // namespace dvor
