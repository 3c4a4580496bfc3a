/*
 * Breaks a text into positioned lines for a fixed width. LayoutText splits it at line breaks and
 * handles the centring mark, then WrapParagraph cuts each paragraph at blanks and appends the
 * resulting lines to one shared list.
 */
#include "tv/TextLayout.h"

#include "tv/Text.h"

namespace dvor {

namespace {

constexpr char32_t kCentre = 3;

void TrimRight(std::u32string& s) {
    while (!s.empty() && s.back() == U' ')
        s.pop_back();
}

// Wraps one paragraph (a text without line breaks) into lines of at most width characters.
void WrapParagraph(std::u32string_view para, int width, bool centre, std::vector<TTextLine>& out) {
    const std::size_t w = static_cast<std::size_t>(width);
    auto emit = [&](std::u32string line) {
        int x = 0;
        if (centre) {
            // Trailing blanks would pull the text to the left. Three characters in a width of 20
            // start at column 8.
            TrimRight(line);
            x = std::max(0, (width - static_cast<int>(line.size())) / 2);
        }
        out.push_back({std::move(line), x});
    };
    // An empty paragraph still takes a line, which keeps blank lines in the text.
    if (para.empty()) {
        emit({});
        return;
    }
    while (!para.empty()) {
        if (para.size() <= w) {
            emit(std::u32string(para));
            return;
        }
        // The last blank that leaves the words before it within the width.
        std::size_t cut = para.find_last_of(U' ', w);
        std::size_t next;
        // The search includes index w, so "hello world" at width 5 still cuts at the blank at 5.
        // Without a usable blank the word is cut at w, and that guarantees progress.
        if (cut == std::u32string_view::npos || cut == 0) {
            cut = w;
            next = w;
        } else {
            next = cut;
        }
        emit(std::u32string(para.substr(0, cut)));
        para.remove_prefix(next);
        while (!para.empty() && para.front() == U' ')
            para.remove_prefix(1);
    }
}

} // namespace

std::vector<TTextLine> LayoutText(std::string_view utf8, int width) {
    std::vector<TTextLine> out;
    // With width 0, WrapParagraph would remove nothing from a word and loop forever.
    if (width <= 0) return out;
    std::u32string text = TText::ToUtf32(utf8);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of(U"\r\n", start);
        std::u32string para =
            text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        // The mark counts only in front, but is erased everywhere.
        bool centre = !para.empty() && para.front() == kCentre;
        std::erase(para, kCentre);
        WrapParagraph(para, width, centre, out);
        if (end == std::u32string::npos) break;
        // A CR LF pair is one break.
        start = end + 1;
        if (text[end] == U'\r' && start < text.size() && text[start] == U'\n') ++start;
    }
    return out;
}

} // namespace dvor
