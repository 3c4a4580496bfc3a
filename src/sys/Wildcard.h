#pragma once

#include <string>
#include <string_view>

namespace dvor {

// DOS-style file name wildcards: '*' stands for any run of characters, '?' for exactly one;
// letters match regardless of case, as they did on DOS. A pattern that ends in ".*" also
// matches the name without any extension, so "*.*" lists every file.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// True when the text holds '*' or '?'.
bool HasWildcardChars(std::string_view text);

// The extension that a name typed without one receives: ".M" for "*.M"; empty when the
// pattern has no fixed extension ("*", "*.*", "*.F?S").
std::string WildcardExtension(std::string_view pattern);

} // namespace dvor
