/*
 * Converts between UTF-8 and code points and interprets the tildes that mark a hot letter.
 * IsHotKey builds on HotKey and Upper to match a key press against a text.
 */
#include "tv/Text.h"

#include "term/Keys.h"
#include "text/CodePage.h"

namespace dvor {

namespace TText {

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    // DecodeUtf8 advances pos itself, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();)
        out.push_back(CodePage::DecodeUtf8(utf8, pos));
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text)
        CodePage::AppendUtf8(out, ch);
    return out;
}

int CStrLen(std::string_view utf8) {
    int n = 0;
    for (std::size_t pos = 0; pos < utf8.size();)
        if (CodePage::DecodeUtf8(utf8, pos) != U'~') ++n;
    return n;
}

std::string StripTildes(std::string_view utf8) {
    std::string out;
    // Working on bytes is enough, as a tilde byte cannot occur inside a multi-byte UTF-8 sequence.
    for (char c : utf8)
        if (c != '~') out.push_back(c);
    return out;
}

char32_t Upper(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') ? ch - U'a' + U'A' : ch;
}

char32_t HotKey(std::string_view utf8) {
    std::size_t tilde = utf8.find('~');
    // A tilde at the very end marks nothing and also gives 0.
    if (tilde == std::string_view::npos || tilde + 1 >= utf8.size()) return 0;
    std::size_t pos = tilde + 1;
    return Upper(CodePage::DecodeUtf8(utf8, pos));
}

bool IsHotKey(std::string_view utf8, std::uint16_t keyCode, char32_t ch, bool plainLetter) {
    char32_t hot = HotKey(utf8);
    if (hot == 0) return false;
    char alt = Keys::AltLetter(keyCode);
    if (alt != 0 && static_cast<char32_t>(alt) == hot) return true;
    // Digits are compared through the Alt key code of the digit.
    if (hot >= U'0' && hot <= U'9' && keyCode == Keys::Alt(static_cast<char>(hot))) return true;
    return plainLetter && ch != 0 && Upper(ch) == hot;
}

} // namespace TText

} // namespace dvor
