#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dvor {

// The DOS code page 852 (Latin-2, the Czech DOS code page) of the user's texts in files,
// reports and the printer. Inside the program every text is UTF-8; these conversions are used
// only where bytes leave or enter the program. The screen's own glyphs are ScreenGlyphs.
namespace CodePage {

// The Unicode character of a code-page byte; bytes below 0x80 are ASCII, control bytes
// included.
char32_t ToUnicode(std::uint8_t byte);

// The code-page byte of a Unicode character, or nothing when the page has no such character.
std::optional<std::uint8_t> Encode(char32_t ch);
// The same, with '?' for a character the page lacks (typing refuses those before).
std::uint8_t FromUnicode(char32_t ch);
// Whether a typed character can be stored: a printable character that the page holds.
bool Holds(char32_t ch);

// Whole texts. Control bytes (below 32) pass through unchanged both ways, because the
// message texts carry the centring byte 3 and the line break 13.
std::string ToUtf8(std::string_view dosBytes);
// The same, appended to out.
void AppendAsUtf8(std::string& out, std::string_view dosBytes);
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
