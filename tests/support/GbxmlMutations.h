#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dvor {

// A gbXML text edited as a hostile or broken export would be: a number made huge, tiny,
// negative or no number at all, an attribute dropped or given such a value, an element
// repeated or dropped. The edits come from a seeded generator, so that a failing file can be
// made again from its seed, and each is said in words for the failure's message.
class GbxmlMutator {
  public:
    explicit GbxmlMutator(std::uint32_t seed) : random_(seed) {}

    // The text with `edits` edits; what was done is in Edits().
    std::string Mutated(std::string text, int edits) {
        edits_.clear();
        for (int i = 0; i < edits; ++i)
            Edit(text);
        return text;
    }

    const std::vector<std::string>& Edits() const { return edits_; }

    // The texts a number is replaced by: beyond any field, below what a record holds, not
    // finite, negative, or not a number.
    static const std::vector<std::string>& HostileNumbers() {
        static const std::vector<std::string> texts = {
            "1e308", "-1e308", "1e400",       "-1e400", "1e-320", "NaN", "inf",  "-0",
            "0",     "-5",     "99999999999", "1e-9",   "",       "1,5", "0x1p3"};
        return texts;
    }

  private:
    using Span = std::pair<std::size_t, std::size_t>; // from, to (past the end)

    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    template <class T> const T& OneOf(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    void Edit(std::string& text) {
        switch (Below(5)) {
        case 0:
            return ReplaceNumber(text);
        case 1:
            return DropAttribute(text);
        case 2:
            return HostileAttribute(text);
        case 3:
            return RepeatElement(text);
        default:
            return DropElement(text);
        }
    }

    // The texts between '>' and '<' that are numbers.
    static std::vector<Span> Numbers(const std::string& text) {
        std::vector<Span> spans;
        for (std::size_t at = text.find('>'); at != std::string::npos; at = text.find('>', at)) {
            const std::size_t from = ++at;
            const std::size_t to = text.find('<', from);
            if (to == std::string::npos) break;
            const std::string_view inner(text.data() + from, to - from);
            const std::size_t first = inner.find_first_not_of(" \t\r\n");
            if (first != std::string_view::npos &&
                (std::isdigit(static_cast<unsigned char>(inner[first])) || inner[first] == '-') &&
                inner.find_first_not_of("0123456789.eE+- \t\r\n") == std::string_view::npos)
                spans.push_back({from, to});
            at = to;
        }
        return spans;
    }

    // Each ` name="value"`, the space before it included.
    static std::vector<Span> Attributes(const std::string& text) {
        std::vector<Span> spans;
        for (std::size_t at = text.find("=\""); at != std::string::npos;
             at = text.find("=\"", at + 2)) {
            const std::size_t space = text.rfind(' ', at);
            const std::size_t close = text.find('"', at + 2);
            if (space == std::string::npos || close == std::string::npos) break;
            if (text.find_first_of("<>\"", space) < at) continue; // not in a tag's attributes
            spans.push_back({space, close + 1});
        }
        return spans;
    }

    // The elements of the names that a building is made of, each whole with its end tag.
    static std::vector<Span> Elements(const std::string& text) {
        static const std::vector<std::string> names = {
            "Space",          "Surface",  "Opening",      "AdjacentSpaceId",
            "CartesianPoint", "PolyLoop", "Area",         "Volume",
            "Layer",          "Material", "Construction", "WindowType",
            "Azimuth",        "Width",    "Height",       "Name"};
        std::vector<Span> spans;
        for (const std::string& name : names) {
            const std::string open = "<" + name;
            const std::string close = "</" + name + ">";
            for (std::size_t at = text.find(open); at != std::string::npos;
                 at = text.find(open, at + 1)) {
                const char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
                if (next != ' ' && next != '>' && next != '/') continue;
                const std::size_t tagEnd = text.find('>', at);
                if (tagEnd == std::string::npos) break;
                if (text[tagEnd - 1] == '/') {
                    spans.push_back({at, tagEnd + 1});
                    continue;
                }
                const std::size_t end = text.find(close, tagEnd);
                if (end == std::string::npos) continue;
                spans.push_back({at, end + close.size()});
            }
        }
        return spans;
    }

    void ReplaceNumber(std::string& text) {
        const std::vector<Span> spans = Numbers(text);
        if (spans.empty()) return;
        const Span s = OneOf(spans);
        const std::string& number = OneOf(HostileNumbers());
        edits_.push_back("number \"" + text.substr(s.first, s.second - s.first) + "\" at " +
                         std::to_string(s.first) + " made \"" + number + "\"");
        text.replace(s.first, s.second - s.first, number);
    }

    void DropAttribute(std::string& text) {
        const std::vector<Span> spans = Attributes(text);
        if (spans.empty()) return;
        const Span s = OneOf(spans);
        edits_.push_back("attribute" + text.substr(s.first, s.second - s.first) + " at " +
                         std::to_string(s.first) + " dropped");
        text.erase(s.first, s.second - s.first);
    }

    void HostileAttribute(std::string& text) {
        const std::vector<Span> spans = Attributes(text);
        if (spans.empty()) return;
        const Span s = OneOf(spans);
        const std::size_t quote = text.find('"', s.first);
        const std::string& value = OneOf(HostileNumbers());
        edits_.push_back("attribute" + text.substr(s.first, s.second - s.first) + " at " +
                         std::to_string(s.first) + " given \"" + value + "\"");
        text.replace(quote + 1, s.second - quote - 2, value);
    }

    void RepeatElement(std::string& text) {
        const std::vector<Span> spans = Elements(text);
        if (spans.empty()) return;
        const Span s = OneOf(spans);
        static const std::vector<int> times = {1, 1, 2, 30};
        const int n = OneOf(times);
        const std::string element = text.substr(s.first, s.second - s.first);
        edits_.push_back("element at " + std::to_string(s.first) + " repeated " +
                         std::to_string(n) + " times");
        std::string copies;
        for (int i = 0; i < n; ++i)
            copies += element;
        text.insert(s.second, copies);
    }

    void DropElement(std::string& text) {
        const std::vector<Span> spans = Elements(text);
        if (spans.empty()) return;
        const Span s = OneOf(spans);
        edits_.push_back("element at " + std::to_string(s.first) + " dropped");
        text.erase(s.first, s.second - s.first);
    }

    std::mt19937 random_;
    std::vector<std::string> edits_;
};

} // namespace dvor
