#pragma once

#include <array>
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

  private:
    double value_ = 0.0;
};

// A constant of the calculation, held as its nearest Real6.
inline double R6(double d) {
    return Real6::Nearest(d);
}

} // namespace dvor
