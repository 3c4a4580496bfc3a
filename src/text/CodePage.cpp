/*
 * Converts text between single-byte code page 852 and Unicode or UTF-8. Bytes below 0x80 map to
 * themselves, and the rest go through one 128-entry table, indexed by the byte minus 0x80, from
 * which a second table of ready UTF-8 bytes is derived. Going to UTF-8 copies from that second
 * table; coming back decodes one code point at a time and searches the first table for its byte.
 * Malformed UTF-8 decodes to U+FFFD, which the page lacks, so it ends up as '?'. No state changes
 * between calls.
 */
#include "text/CodePage.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace dvor {

namespace CodePage {
namespace {

// Code page 852 (Latin-2) from byte 0x80 on; below it is ASCII. 0xF8 is the degree sign.
constexpr std::array<char32_t, 128> kUpper = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151,
    0x00EE, 0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557,
    0x255D, 0x017B, 0x017C, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB,
    0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170,
    0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// The UTF-8 form of each upper byte, worked out once: every character of the page lies
// below U+10000, so two or three bytes.
struct Utf8Form {
    std::array<char, 3> bytes{};
    std::size_t size = 0;
};

// Evaluated at compile time, so the table needs no start-up code. For example U+00E9 (byte 0x82)
// becomes C3 A9, and U+2502 (byte 0xB3) becomes E2 94 82.
constexpr std::array<Utf8Form, 128> UpperUtf8() {
    std::array<Utf8Form, 128> forms{};
    for (std::size_t i = 0; i < kUpper.size(); ++i) {
        const char32_t ch = kUpper[i];
        Utf8Form& f = forms[i];
        if (ch < 0x800) {
            f.bytes = {static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F))};
            f.size = 2;
        } else {
            f.bytes = {static_cast<char>(0xE0 | (ch >> 12)),
                       static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
                       static_cast<char>(0x80 | (ch & 0x3F))};
            f.size = 3;
        }
    }
    return forms;
}

constexpr std::array<Utf8Form, 128> kUpperUtf8 = UpperUtf8();

bool IsUpper(char c) {
    // Where char is signed, byte 0x82 is negative and would compare as less than 0x80 without the
    // cast.
    return static_cast<std::uint8_t>(c) >= 0x80;
}

} // namespace

char32_t ToUnicode(std::uint8_t byte) {
    return byte < 0x80 ? byte : kUpper[byte - 0x80];
}

// Searches the table linearly and returns nothing for a character outside the page, so callers
// choose the substitute. U+00E9 is found at index 2, giving 0x82.
std::optional<std::uint8_t> Encode(char32_t ch) {
    if (ch < 0x80) return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < kUpper.size(); ++i)
        if (kUpper[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::uint8_t FromUnicode(char32_t ch) {
    // The page has no middle dot (the product sign of units such as W·h); its dot above
    // stands in, as close as a printer shows it.
    if (ch == 0x00B7) return 0xFA;
    return Encode(ch).value_or('?');
}

bool Holds(char32_t ch) {
    return ch >= 0x20 && ch != 0x7F && Encode(ch).has_value();
}

std::string ToUtf8(std::string_view dosBytes) {
    std::string out;
    AppendAsUtf8(out, dosBytes);
    return out;
}

void AppendAsUtf8(std::string& out, std::string_view dosBytes) {
    out.reserve(out.size() + dosBytes.size());
    // Texts are mostly ASCII: each run below 0x80 is copied whole.
    auto pos = dosBytes.begin();
    while (pos != dosBytes.end()) {
        const auto upper = std::find_if(pos, dosBytes.end(), IsUpper);
        out.append(pos, upper);
        if (upper == dosBytes.end()) break;
        const Utf8Form& form = kUpperUtf8[static_cast<std::uint8_t>(*upper) - 0x80];
        out.append(form.bytes.data(), form.size);
        pos = upper + 1;
    }
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: each decoded character consumes at least one input byte and
    // yields exactly one output byte.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        out.push_back(static_cast<char>(FromUnicode(DecodeUtf8(utf8, pos))));
    return out;
}

// Needs pos < s.size(). Success moves pos past the whole sequence; an error moves it by one byte
// only, so loops always progress and a valid character after a bad byte is still found.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<std::uint8_t>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // pos + extra is the index of the last byte needed. With E2 94 at the end of the text, 0 + 2
    // >= 2, so the sequence is cut short and each of its bytes yields its own U+FFFD.
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<std::uint8_t>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each number of continuation bytes; anything lower is an
    // overlong form. C0 80 decodes to 0, below 0x80, and is rejected, as are surrogates and values
    // past U+10FFFF.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// Counts code points, not bytes or screen columns; each malformed byte counts as one, which
// matches the length of the FromUtf8 result.
std::size_t Length(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++n)
        DecodeUtf8(utf8, pos);
    return n;
}

} // namespace CodePage

} // namespace dvor
