#include "calc/ExactSum.h"

#include <cmath>
#include <utility>

namespace dvor {

ExactSum::ExactSum(std::vector<double> partials) {
    for (const double p : partials)
        Add(p); // brought back to the form Add keeps, whatever was read
}

void ExactSum::Add(double x) {
    std::size_t kept = 0;
    for (double y : partials_) {
        if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
        const double high = x + y;
        const double low = y - (high - x); // exactly what the rounding of high lost
        if (low != 0.0) partials_[kept++] = low;
        x = high;
    }
    partials_.resize(kept);
    partials_.push_back(x);
}

void ExactSum::Add(const ExactSum& other) {
    for (const double p : other.partials_)
        Add(p);
}

double ExactSum::Value() const {
    std::size_t n = partials_.size();
    if (n == 0) return 0.0;
    double high = partials_[--n];
    double low = 0.0;
    while (n > 0) {
        const double x = high;
        const double y = partials_[--n];
        high = x + y;
        low = y - (high - x);
        if (low != 0.0) break;
    }
    // Half-way cases: the partials below decide the rounding, which the plain sum would make
    // to even.
    if (n > 0 && ((low < 0.0 && partials_[n - 1] < 0.0) || (low > 0.0 && partials_[n - 1] > 0.0))) {
        const double y = low * 2.0;
        const double x = high + y;
        if (y == x - high) high = x;
    }
    return high;
}

} // namespace dvor
