#include "files/JsonNumber.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace dvor {

// A number as written, to the nearest double, as a C library reads it; the parser has found
// every number of the document finite. The usual short decimal is an exact integer divided by
// an exact power of ten, one rounding, so that is taken directly.
double JsonNumber(std::string_view text) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    i += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    if (i == text.size() && count <= 19 && digits <= kExact && decimals <= 22) {
        const double value = static_cast<double>(digits) / kPowers[decimals];
        return negative ? -value : value;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string copy(text);
        value = std::strtod(copy.c_str(), nullptr); // underflow: zero or a subnormal
    }
    (void)end;
    return value;
}

} // namespace dvor
