/*
 * Shows a text inside its bounds by laying it out again for the current width on each Draw.
 */
#include "tv/StaticText.h"

#include "tv/Text.h"
#include "tv/TextLayout.h"

#include <array>

namespace dvor {

namespace {
constexpr std::array<std::uint8_t, 1> kPalette = {6};
}

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), text_(std::move(text)) {}

TPaletteRef TStaticText::GetPalette() const {
    return kPalette;
}

void TStaticText::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

void TStaticText::Draw() {
    const std::uint8_t color = GetColor(1);
    const int w = Size().x;
    // Asks the virtual GetText rather than text_, so a subclass can supply the text at draw time.
    std::vector<TTextLine> lines = LayoutText(GetText(), w);
    for (int y = 0; y < Size().y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', color, w);
        // Rows past the last line are still written, as blanks, and lines past the height are
        // dropped.
        if (static_cast<std::size_t>(y) < lines.size()) {
            const TTextLine& line = lines[static_cast<std::size_t>(y)];
            b.MoveStr(line.x, TText::ToUtf8(line.text), color, w - line.x);
        }
        WriteLine(0, y, w, 1, b);
    }
}

} // namespace dvor
