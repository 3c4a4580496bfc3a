#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dvor {

// Text helpers of the views. Texts are UTF-8; one character takes one cell. In a control's
// text, a pair of tildes marks its hot letter ("~O~k").
namespace TText {

std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

// The number of cells a text takes, tildes not counted.
int CStrLen(std::string_view utf8);

// The text without its tildes.
std::string StripTildes(std::string_view utf8);

// The hot letter of a text (the first character after a tilde, in upper case), or 0.
char32_t HotKey(std::string_view utf8);

// Upper case of ASCII letters; other characters unchanged.
char32_t Upper(char32_t ch);

// Whether a key press selects a text with this hot letter: Alt with the letter, or, when
// plainLetter is true, the letter itself.
bool IsHotKey(std::string_view utf8, std::uint16_t keyCode, char32_t ch, bool plainLetter);

} // namespace TText

} // namespace dvor
