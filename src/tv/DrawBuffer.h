#pragma once

#include "term/Screen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dvor {

// One row of cells that a view composes before writing it out.
class TDrawBuffer {
  public:
    static constexpr int kMax = 512;

    Cell& operator[](int x) { return cells_[static_cast<std::size_t>(Clamp(x))]; }
    const Cell* Data() const { return cells_.data(); }

    // count cells from x get the glyph and the attribute; a glyph of 0 keeps the glyphs.
    void MoveChar(int x, char32_t ch, std::uint8_t attr, int count);
    // Writes the text from x and answers the number of cells written.
    int MoveStr(int x, std::string_view utf8, std::uint8_t attr, int maxWidth = kMax);
    // Like MoveStr, but a pair of tildes switches to hotAttr and back; the tildes take no
    // cell.
    int MoveCStr(int x, std::string_view utf8, std::uint8_t attr, std::uint8_t hotAttr,
                 int maxWidth = kMax);
    void PutChar(int x, char32_t ch);
    void PutAttribute(int x, std::uint8_t attr);

  private:
    static int Clamp(int x) { return x < 0 ? 0 : (x >= kMax ? kMax - 1 : x); }
    std::array<Cell, kMax> cells_{};
};

} // namespace dvor
