/*
 * Tells where a fault of a project file lies and what may have been meant. PointerOf walks a chain
 * of Where up to the document and joins the escaped keys, while UnknownField asks DidYouMean for a
 * name one edit away from the key.
 */
#include "files/ProjectFaults.h"

#include <cstdio>

namespace dvor {

std::string PointerToken(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (const char c : key) {
        // The cast below keeps the bytes of UTF-8 letters, negative where char is signed, from
        // passing for control characters.
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned char>(c));
            out += buffer;
        } else
            out += c;
    }
    return out;
}

std::string PointerOf(const Where& where) {
    // The document itself has the empty pointer, which ends the recursion; an element 0 under the
    // member rooms gives "/rooms/0".
    if (where.up == nullptr) return "";
    std::string pointer = PointerOf(*where.up) + "/";
    return where.isElement ? pointer + std::to_string(where.index)
                           : pointer + PointerToken(where.key);
}

namespace {

// One edit: a character added, left out or changed, or two neighbours swapped.
bool OneEditApart(std::string_view a, std::string_view b) {
    // From here a is never the longer one, so a missing letter needs looking for in one direction
    // only.
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() == b.size()) {
        if (i == a.size()) return false; // the same
        if (a.substr(i + 1) == b.substr(i + 1)) return true;
        return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
               a.substr(i + 2) == b.substr(i + 2);
    }
    // b has one character more, at i: "Azimth" and "Azimuth" part at 4, and "th" is left of both
    // once the "u" is skipped.
    return a.substr(i) == b.substr(i + 1);
}

} // namespace

std::optional<std::string_view> DidYouMean(std::string_view key,
                                           std::span<const std::string_view> names) {
    std::string_view found;
    for (const std::string_view name : names)
        if (OneEditApart(key, name)) {
            // Two different names as near as each other give no guess; the same name listed twice
            // does not count as two.
            if (!found.empty() && found != name) return std::nullopt;
            found = name;
        }
    if (found.empty()) return std::nullopt;
    return found;
}

Fault UnknownField(std::string_view key, std::span<const std::string_view> names) {
    if (const auto meant = DidYouMean(key, names))
        return MakeFault(FaultKind::UnknownFieldDidYouMean, {std::string(*meant)});
    return MakeFault(FaultKind::UnknownField);
}

std::string WrittenNumber(std::string_view text) {
    constexpr std::size_t kLongest = 30;
    if (text.size() <= kLongest) return std::string(text);
    return std::string(text.substr(0, kLongest)) + "...";
}

} // namespace dvor
