#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dvor {

// The DOS code page 437 of files, reports and the printer. Inside the program every text is
// UTF-8; these conversions are used only where bytes leave or enter the program, and by the
// screen to show code-page glyphs.
namespace CodePage {

// The Unicode character of a code-page byte. Bytes 0 to 31 and 127 map to their glyphs
// (as the DOS screen shows them).
char32_t ToUnicode(std::uint8_t byte);

// The code-page byte of a Unicode character, or '?' when the page has no such character.
std::uint8_t FromUnicode(char32_t ch);

// Whole texts. Control bytes (below 32) pass through unchanged both ways, because the
// message texts carry the centring byte 3 and the line break 13.
std::string ToUtf8(std::string_view dosBytes);
std::string FromUtf8(std::string_view utf8);

// Decodes one UTF-8 character at pos and advances pos; invalid sequences give U+FFFD and
// advance by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t ch);

// The number of characters (code points) of a UTF-8 text.
std::size_t Length(std::string_view utf8);

} // namespace CodePage

// The degree sign in UTF-8; files, reports and the printer get the code page's byte 0xF8.
inline constexpr char kDegreeSign[] = "\xC2\xB0";

} // namespace dvor
