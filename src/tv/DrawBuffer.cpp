/*
 * Composes a row of cells and clips at both ends of the buffer, so callers may pass columns that
 * lie partly outside it. Text is decoded from UTF-8, one cell to a code point.
 */
#include "tv/DrawBuffer.h"

#include "text/CodePage.h"

namespace dvor {

void TDrawBuffer::MoveChar(int x, char32_t ch, std::uint8_t attr, int count) {
    for (int i = 0; i < count && x + i < kMax; ++i) {
        if (x + i < 0) continue;
        Cell& c = cells_[static_cast<std::size_t>(x + i)];
        if (ch != 0) c.ch = ch;
        c.attr = attr;
    }
}

int TDrawBuffer::MoveStr(int x, std::string_view utf8, std::uint8_t attr, int maxWidth) {
    int n = 0;
    for (std::size_t pos = 0; pos < utf8.size() && n < maxWidth && x + n < kMax;) {
        char32_t ch = CodePage::DecodeUtf8(utf8, pos);
        // Characters left of column 0 are skipped but still counted, which keeps the rest in
        // place: "abcd" at x = -2 puts c in cell 0 and returns 4.
        if (x + n >= 0) cells_[static_cast<std::size_t>(x + n)] = Cell{ch, attr};
        ++n;
    }
    return n;
}

int TDrawBuffer::MoveCStr(int x, std::string_view utf8, std::uint8_t attr, std::uint8_t hotAttr,
                          int maxWidth) {
    int n = 0;
    bool hot = false;
    for (std::size_t pos = 0; pos < utf8.size() && n < maxWidth && x + n < kMax;) {
        char32_t ch = CodePage::DecodeUtf8(utf8, pos);
        if (ch == U'~') {
            // The tilde leaves n alone, so "~F~ile" takes 4 cells and maxWidth limits visible
            // characters.
            hot = !hot;
            continue;
        }
        if (x + n >= 0) cells_[static_cast<std::size_t>(x + n)] = Cell{ch, hot ? hotAttr : attr};
        ++n;
    }
    return n;
}

void TDrawBuffer::PutChar(int x, char32_t ch) {
    if (x >= 0 && x < kMax) cells_[static_cast<std::size_t>(x)].ch = ch;
}

void TDrawBuffer::PutAttribute(int x, std::uint8_t attr) {
    if (x >= 0 && x < kMax) cells_[static_cast<std::size_t>(x)].attr = attr;
}

} // namespace dvor
