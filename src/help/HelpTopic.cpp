#include "help/HelpTopic.h"

#include "text/CodePage.h"

#include <algorithm>
#include <utility>

namespace dvor {

namespace {

// A line of a paragraph: where it starts in the paragraph's text and how many characters.
struct LineRange {
    std::size_t start;
    std::size_t length;
};

std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();)
        out.push_back(CodePage::DecodeUtf8(utf8, pos));
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t ch : text)
        CodePage::AppendUtf8(out, ch);
    return out;
}

// True at the blanks where a wrapped line may break: everywhere except before a "!" or "?"
// (the messages write "SKUTECNE POCITAT ?", and the sign belongs to its word) and inside a
// cross reference that fits on one line, so that such a reference is never split.
std::vector<bool> BreakableBlanks(const std::u32string& text,
                                  const std::vector<THelpCrossRef>& refs, std::size_t width) {
    std::vector<bool> breakable(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        breakable[i] = text[i] == U' ' &&
                       !(i + 1 < text.size() && (text[i + 1] == U'!' || text[i + 1] == U'?'));
    for (const auto& ref : refs) {
        if (ref.length > width || ref.offset >= text.size()) continue;
        std::size_t end = std::min(text.size(), ref.offset + ref.length);
        for (std::size_t i = ref.offset + 1; i < end; ++i)
            breakable[i] = false;
    }
    return breakable;
}

// Greedy wrapping of the segment [from, to), which holds no line break.
void WrapSegment(const std::u32string& text, const std::vector<bool>& breakable, std::size_t from,
                 std::size_t to, std::size_t width, std::vector<LineRange>& lines) {
    std::size_t pos = from;
    while (true) {
        if (to - pos <= width) {
            lines.push_back({pos, to - pos});
            return;
        }
        // The last blank at which the line may end; a blank right after a full line counts.
        std::size_t cut = pos + width;
        std::size_t blank = cut;
        while (blank > pos && !breakable[blank])
            --blank;
        std::size_t next;
        if (blank > pos) {
            std::size_t end = blank;
            while (end > pos && text[end - 1] == U' ')
                --end;
            lines.push_back({pos, end - pos});
            next = blank;
            while (next < to && text[next] == U' ')
                ++next;
        } else {
            // No place to break: the word is longer than the line.
            lines.push_back({pos, width});
            next = cut;
        }
        if (next >= to) return;
        pos = next;
    }
}

std::vector<LineRange> ParagraphLines(const std::u32string& text, const THelpParagraph& paragraph,
                                      std::size_t width) {
    std::vector<LineRange> lines;
    std::vector<bool> breakable;
    if (paragraph.wrap) breakable = BreakableBlanks(text, paragraph.crossRefs, width);
    std::size_t from = 0;
    while (true) {
        std::size_t to = text.find(U'\n', from);
        if (to == std::u32string::npos) to = text.size();
        if (paragraph.wrap && to > from)
            WrapSegment(text, breakable, from, to, width, lines);
        else
            lines.push_back({from, to - from});
        if (to == text.size()) break;
        from = to + 1;
    }
    return lines;
}

// The pieces of a cross reference on the lines of its paragraph.
std::vector<THelpSpan> RefSpans(const THelpCrossRef& ref, const std::vector<LineRange>& lines,
                                std::size_t firstLine) {
    std::vector<THelpSpan> spans;
    std::size_t refEnd = ref.offset + ref.length;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::size_t start = std::max(ref.offset, lines[k].start);
        std::size_t end = std::min(refEnd, lines[k].start + lines[k].length);
        if (start < end)
            spans.push_back({static_cast<int>(firstLine + k),
                             static_cast<int>(start - lines[k].start),
                             static_cast<int>(end - start)});
    }
    return spans;
}

} // namespace

THelpLayout THelpTopic::Layout(int width) const {
    std::size_t lineWidth = static_cast<std::size_t>(std::max(width, 1));
    THelpLayout layout;
    for (const auto& paragraph : paragraphs) {
        std::u32string text = Decode(paragraph.text);
        std::vector<LineRange> lines = ParagraphLines(text, paragraph, lineWidth);
        std::size_t firstLine = layout.lines.size();
        for (const auto& line : lines) {
            layout.lines.push_back(
                Encode(std::u32string_view(text).substr(line.start, line.length)));
            layout.maxLineLength = std::max(layout.maxLineLength, static_cast<int>(line.length));
        }
        for (const auto& ref : paragraph.crossRefs) {
            std::vector<THelpSpan> spans = RefSpans(ref, lines, firstLine);
            if (!spans.empty()) layout.links.push_back({ref.context, std::move(spans)});
        }
    }
    return layout;
}

THelpTopic NoHelpTopic() {
    THelpParagraph paragraph;
    paragraph.wrap = false;
    paragraph.text = "\n Zadny HELP neni k dispozici.";
    return THelpTopic{{paragraph}};
}

} // namespace dvor
