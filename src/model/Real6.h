#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace dvor {

// The 6-byte floating-point number of every non-integer value: an exponent byte biased
// by 129 (0 means zero), 39 fraction bits least significant byte first, and the sign in
// the top bit of the last byte. In memory a Real6 is the double it stands for; every
// Real6 is exactly a double, so only the conversion from a double rounds.
class Real6 {
  public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real6() = default;
    // Rounds to the nearest Real6: ties away from zero, underflow to zero.
    Real6(double d) : value_(Nearest(d)) {}

    operator double() const { return value_; }
    double Value() const { return value_; }

    Bytes ToBytes() const;
    static Real6 FromBytes(const std::uint8_t* bytes);

    // The nearest value a Real6 can hold. NaN gives 0; magnitudes beyond the largest
    // Real6 give the largest one with their sign.
    static double Nearest(double d);
    // The decimal of fewest digits whose nearest Real6 is this Real6 value: what a person
    // typed (1.8) rather than the digits the real holds (1.7999999999992724).
    static double Shortest(double value);

  private:
    static constexpr int kBias = 129; // of the exponent byte
    static constexpr int kFractionBits = 39;

    double value_ = 0.0;
};

inline double Real6::Nearest(double d) {
    // Works on the bits of the double, inline: the calculation converts to Real6 after nearly
    // every step, so this has to be cheap. A double has 52 fraction bits, a Real6 39; adding half
    // of the lowest kept bit and cutting the 13 dropped bits rounds the magnitude to nearest with
    // ties away from zero, and a carry out of the fraction moves into the exponent. The sign bit
    // rides along: the carry of a finite magnitude never reaches it.
    constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    constexpr int kDropped = 52 - kFractionBits;
    constexpr int kDoubleBias = 1023;
    // The smallest Real6, exponent -128 (biased 1), and the largest, exponent 126 (biased 255)
    // with every fraction bit set.
    constexpr std::uint64_t kSmallest = std::uint64_t{1 - kBias + kDoubleBias} << 52;
    constexpr std::uint64_t kLargest = (std::uint64_t{255 - kBias + kDoubleBias} << 52) |
                                       (((std::uint64_t{1} << kFractionBits) - 1) << kDropped);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
    constexpr std::uint64_t kKept = ~((std::uint64_t{1} << kDropped) - 1);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const std::uint64_t rounded = (bits + kHalf) & kKept;
    // Nearly always the rounded value lies in the Real6 range; one unsigned comparison of its
    // magnitude, shifted past the sign, tells. A NaN whose carry reached the sign or wrapped
    // round lands far outside.
    if ((rounded << 1) - (kSmallest << 1) <= (kLargest - kSmallest) << 1)
        return std::bit_cast<double>(rounded);

    const std::uint64_t magnitude = bits & ~kSignBit;
    if (magnitude == 0 || magnitude > kInfinity) return 0.0;   // zero and NaN
    if (((magnitude + kHalf) & kKept) < kSmallest) return 0.0; // underflow, without a sign
    const double largest = std::bit_cast<double>(kLargest);    // infinity and overflow
    return (bits & kSignBit) != 0 ? -largest : largest;
}

// A constant of the calculation, held as its nearest Real6.
inline double R6(double d) {
    return Real6::Nearest(d);
}

} // namespace dvor
