/*
 * Compares names with patterns in a single loop over two positions, folding only the letters A to
 * Z. MatchesWildcard tries the pattern whole and then, for a name without a dot, once more without
 * a final ".*".
 */
#include "sys/Wildcard.h"

namespace dvor {

namespace {

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Iterative matching with one back-track point for the last '*', linear in practice and
// without recursion however many stars the pattern has.
bool Match(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it:
            // for "abcb" and "*b" it grows until it covers "abc".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (Match(name, pattern)) return true;
    // "README" fails against "*.*" for want of a dot, then matches the remaining "*".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return Match(name, pattern.substr(0, pattern.size() - 2));
    return false;
}

bool HasWildcardChars(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

std::string WildcardExtension(std::string_view pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (slash != std::string_view::npos) pattern.remove_prefix(slash + 1);
    const std::size_t dot = pattern.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == pattern.size()) return {};
    const std::string_view extension = pattern.substr(dot);
    if (HasWildcardChars(extension)) return {};
    return std::string(extension);
}

} // namespace dvor
