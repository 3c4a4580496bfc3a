/*
 * Renders a file name for a one-line message. NeedsQuotes first decides whether the name may stand
 * bare; if not, QuotedName walks it again, copying or escaping piece by piece. Both passes rely on
 * PrintableSequence to tell a whole printable character from a stray byte.
 */
#include "text/QuotedName.h"

#include <cstdint>
#include <cstdio>

namespace dvor {

namespace {

// The length of the UTF-8 sequence at the start of text that encodes a printable character
// (no C1 control, no overlong form, no surrogate); 0 when there is none.
std::size_t PrintableSequence(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The text must not be empty; both callers pass a remainder of at least one byte.
    const std::uint8_t lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // Indexed by length: the smallest code that needs so many bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    if (code < 0xA0) return 0; // C1 controls
    return length;
}

bool NeedsQuotes(std::string_view name) {
    if (name.empty()) return true;
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (c == ' ' || c == '\'' || c == '"' || c == '\\') return true;
        const std::size_t n = PrintableSequence(name.substr(i));
        if (n == 0) return true;
        i += n;
    }
    return false;
}

} // namespace

std::string QuotedName(std::string_view name) {
    if (!NeedsQuotes(name)) return std::string(name);
    std::string out = "'";
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        const std::size_t n = PrintableSequence(name.substr(i));
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\' || c == '\'') {
            // Tested before the general copy below, since both characters are printable and would
            // otherwise go out unescaped.
            out += '\\';
            out += c;
        } else if (n > 0) {
            out.append(name.substr(i, n));
            i += n;
            continue;
        } else {
            // Four characters and the terminator; the cast to an unsigned byte keeps a negative
            // char from widening to eight hex digits.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x",
                          static_cast<unsigned>(static_cast<std::uint8_t>(c)));
            out += hex;
        }
        ++i;
    }
    return out + "'";
}

} // namespace dvor
