#include "text/ShortestNumber.h"

// The full table of powers of ten (about 10 KB) instead of the compressed one, which would
// have to be multiplied out for every number.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace dvor {

namespace {

// Between these the fixed form of the shortest digits is exact: below 2^53 a double that is a
// whole number has no shorter digits than its own. Outside them the library writes the text.
// Inside them the power of ten of the exponent form has two digits.
constexpr double kFastLow = 1e-5;
constexpr double kFastHigh = 9007199254740992.0; // 2^53

// The most digits a shortest form has.
constexpr int kMostDigits = 17;

// The text is put together from the digits with moves of this many characters, longer than
// any run of digits, so that no move has a length of its own to work out.
constexpr int kMove = 24;
static_assert(kMove >= kMostDigits);

int DigitCount(std::uint64_t value) {
    static constexpr std::uint64_t kPowers[] = {1,
                                                10,
                                                100,
                                                1000,
                                                10000,
                                                100000,
                                                1000000,
                                                10000000,
                                                100000000,
                                                1000000000,
                                                10000000000,
                                                100000000000,
                                                1000000000000,
                                                10000000000000,
                                                100000000000000,
                                                1000000000000000,
                                                10000000000000000,
                                                100000000000000000,
                                                1000000000000000000,
                                                10000000000000000000u};
    // log10(2) is about 1233 / 4096: the guess is the count or one less.
    const int guess = static_cast<int>(std::bit_width(value) * 1233 >> 12);
    return guess + (value >= kPowers[guess] ? 1 : 0);
}

#if defined(__SSE2__) && defined(__x86_64__)

// The 16 digits of high and low < 10^8, leading zeros included, stored at p. Each value is
// split into two groups of four digits; each group is set in four 16-bit lanes, which are
// divided by 1000, 100, 10 and 1 at once (a multiplication and a shift, exact for a group of
// four digits): the group's first one, two, three and four digits. Each digit is then its
// prefix less ten times the prefix before it.
void SixteenDigits(char* p, std::uint32_t high, std::uint32_t low) {
    // The two values in 64-bit lanes, divided by 10000 (x * 0xd1b71759 >> 45, exact below
    // 2^32): the first group of each in the lower 16 bits of its lane, the second above it.
    const __m128i values = _mm_set_epi64x(low, high);
    const __m128i firsts =
        _mm_srli_epi64(_mm_mul_epu32(values, _mm_set1_epi32(static_cast<int>(0xd1b71759))), 45);
    const __m128i seconds = _mm_sub_epi32(values, _mm_mul_epu32(firsts, _mm_set1_epi32(10000)));
    // Four times each group, for the precision of the first multiplication.
    const __m128i groups = _mm_slli_epi16(_mm_or_si128(firsts, _mm_slli_epi64(seconds, 16)), 2);
    const __m128i highPairs = _mm_unpacklo_epi16(groups, groups);
    const __m128i lowPairs = _mm_unpackhi_epi16(groups, groups);
    const __m128i highGroups = _mm_unpacklo_epi32(highPairs, highPairs);
    const __m128i lowGroups = _mm_unpacklo_epi32(lowPairs, lowPairs);
    // g / 10^k = ((4g * m) >> 16) >> s, with (m, s) = (8389, 9), (5243, 5), (13108, 3),
    // (32768, 1); the second shift is a multiplication by 2^(16 - s).
    const __m128i multipliers =
        _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i shifts =
        _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
    const auto digits = [&](__m128i group) {
        const __m128i prefixes = _mm_mulhi_epu16(_mm_mulhi_epu16(group, multipliers), shifts);
        // Ten times the prefix before, shifted within each group's 64 bits (the fourth is
        // shifted out).
        const __m128i before = _mm_slli_epi64(_mm_mullo_epi16(prefixes, _mm_set1_epi16(10)), 16);
        return _mm_sub_epi16(prefixes, before);
    };
    const __m128i text =
        _mm_add_epi8(_mm_packus_epi16(digits(highGroups), digits(lowGroups)), _mm_set1_epi8('0'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), text);
}

#else

// The eight digits of value < 10^8, leading zeros included, stored at p. The value is split
// into two halves of four digits, four pairs and eight digits side by side in the lanes of
// one 64-bit word; each division (by 10000, 100, 10) is a multiplication and a shift, exact
// in this range.
void EightDigits(char* p, std::uint32_t value) {
    std::uint64_t word = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((word * 10486) >> 20) & 0x0000007F0000007F;
    word = hundreds | ((word - hundreds * 100) << 16);
    const std::uint64_t tens = ((word * 103) >> 10) & 0x000F000F000F000F;
    word = tens | ((word - tens * 10) << 8);
    word |= 0x3030303030303030; // '0' in every byte
    // The first digit is in the lowest byte.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    std::memcpy(p, &word, 8);
}

void SixteenDigits(char* p, std::uint32_t high, std::uint32_t low) {
    EightDigits(p, high);
    EightDigits(p + 8, low);
}

#endif

// All 17 digit places of significand < 10^17, leading zeros included, at p.
void SeventeenDigits(char* p, std::uint64_t significand) {
    const auto upper = static_cast<std::uint32_t>(significand / 100000000);
    *p = static_cast<char>('0' + upper / 100000000);
    SixteenDigits(p + 1, upper % 100000000, static_cast<std::uint32_t>(significand % 100000000));
}

void Move(char* to, const char* from) {
    std::memcpy(to, from, kMove);
}

int FixedLength(int digits, int exponent) {
    const int point = digits + exponent; // digits before the decimal point
    if (exponent >= 0) return digits + exponent;
    if (point > 0) return digits + 1;
    return 2 - point + digits; // "0." and the zeros after the point
}

int ExponentLength(int digits) {
    return digits + (digits > 1 ? 1 : 0) + 4; // "d.ddd", "e+" and two digits of power
}

// The digits at `digits` (`count` of them, followed by readable characters up to kMove)
// times 10^exponent.
char* Fixed(char* p, const char* digits, int count, int exponent) {
    const int point = count + exponent;
    if (exponent >= 0) { // a whole number: at most five zeros follow the digits
        Move(p, digits);
        std::memcpy(p + count, "00000000", 8);
        return p + point;
    }
    if (point > 0) {
        Move(p, digits);
        p[point] = '.';
        Move(p + point + 1, digits + point);
        return p + count + 1;
    }
    Move(p, "0.000000000000000000000000"); // at most four zeros after the point
    Move(p + 2 - point, digits);
    return p + 2 - point + count;
}

char* Exponent(char* p, const char* digits, int count, int exponent) {
    *p++ = digits[0];
    if (count > 1) {
        *p++ = '.';
        Move(p, digits + 1);
        p += count - 1;
    }
    int power = count + exponent - 1;
    *p++ = 'e';
    *p++ = power < 0 ? '-' : '+';
    if (power < 0) power = -power;
    *p++ = static_cast<char>('0' + power / 10);
    *p++ = static_cast<char>('0' + power % 10);
    return p;
}

} // namespace

char* ShortestChars(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= kFastLow && magnitude < kFastHigh))
        return std::to_chars(out, out + 24, value).ptr; // zero, tiny, huge, infinite, NaN

    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    const int count = DigitCount(decimal.significand);
    char places[kMostDigits + kMove] = {};
    SeventeenDigits(places, decimal.significand);
    const char* digits = places + kMostDigits - count;
    if (value < 0.0) *out++ = '-';
    if (FixedLength(count, decimal.exponent) <= ExponentLength(count))
        return Fixed(out, digits, count, decimal.exponent);
    return Exponent(out, digits, count, decimal.exponent);
}

} // namespace dvor
