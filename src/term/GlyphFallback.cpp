#include "term/GlyphFallback.h"

#include <algorithm>
#include <array>

namespace dvor {

namespace {

struct Entry {
    char32_t ch;
    // With lineDrawing set this is the letter that selects a shape in the line-drawing set, so 'q'
    // shows a horizontal line; otherwise it is shown literally.
    char glyph;
    bool lineDrawing;
};

// Sorted by character.
constexpr std::array kTable = std::to_array<Entry>({
    {0x00A0, ' ', false}, // no-break space
    {0x00A3, '}', true},  // pound sign
    {0x00B0, 'f', true},  // degree sign
    {0x00B1, 'g', true},  // plus-minus
    {0x00B7, '~', true},  // middle dot
    {0x03C0, '{', true},  // pi
    {0x2022, '~', true},  // bullet
    {0x2190, ',', true},  // arrows
    {0x2191, '-', true},  {0x2192, '+', true}, {0x2193, '.', true},
    {0x2219, '~', true},                                            // bullet operator
    {0x2260, '|', true},                                            // not equal
    {0x2261, '=', false},                                           // three bars
    {0x2264, 'y', true},  {0x2265, 'z', true}, {0x2500, 'q', true}, // box drawing, single
    {0x2502, 'x', true},  {0x250C, 'l', true}, {0x2510, 'k', true},
    {0x2514, 'm', true},  {0x2518, 'j', true}, {0x251C, 't', true},
    {0x2524, 'u', true},  {0x252C, 'w', true}, {0x2534, 'v', true},
    {0x253C, 'n', true},  {0x2550, 'q', true}, // box drawing, double and mixed
    {0x2551, 'x', true},  {0x2552, 'l', true}, {0x2553, 'l', true},
    {0x2554, 'l', true},  {0x2555, 'k', true}, {0x2556, 'k', true},
    {0x2557, 'k', true},  {0x2558, 'm', true}, {0x2559, 'm', true},
    {0x255A, 'm', true},  {0x255B, 'j', true}, {0x255C, 'j', true},
    {0x255D, 'j', true},  {0x255E, 't', true}, {0x255F, 't', true},
    {0x2560, 't', true},  {0x2561, 'u', true}, {0x2562, 'u', true},
    {0x2563, 'u', true},  {0x2564, 'w', true}, {0x2565, 'w', true},
    {0x2566, 'w', true},  {0x2567, 'v', true}, {0x2568, 'v', true},
    {0x2569, 'v', true},  {0x256A, 'n', true}, {0x256B, 'n', true},
    {0x256C, 'n', true},  {0x2580, '0', true}, // blocks
    {0x2584, '0', true},  {0x2588, '0', true}, {0x258C, '0', true},
    {0x2590, '0', true},  {0x2591, 'a', true},                      // shades
    {0x2592, 'a', true},  {0x2593, 'a', true}, {0x25A0, '0', true}, // black square
    {0x25B2, '-', true},                                            // triangles of the scroll bars
    {0x25BA, '+', true},  {0x25BC, '.', true}, {0x25C4, ',', true},
    {0x25C6, '`', true}, // diamond
});

} // namespace

FallbackGlyph GlyphFallback(char32_t ch) {
    // Control characters and 0x7F are excluded here, are not in the table either, and so end up as
    // '?'.
    if (ch >= 0x20 && ch < 0x7F) return {static_cast<char>(ch), false};
    // The binary search relies on ascending order: a new entry put in the wrong place could be
    // missed or hide others.
    const auto it = std::lower_bound(kTable.begin(), kTable.end(), ch,
                                     [](const Entry& e, char32_t c) { return e.ch < c; });
    // lower_bound gives the first entry not below ch, which may be a neighbour: 0x2501 lands on
    // 0x2502, so equality must be checked.
    if (it != kTable.end() && it->ch == ch) return {it->glyph, it->lineDrawing};
    return {};
}

} // namespace dvor
