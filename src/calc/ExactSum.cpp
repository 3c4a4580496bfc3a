#include "calc/ExactSum.h"

#include <cmath>
#include <utility>

namespace dvor {

ExactSum::ExactSum(std::span<const double> partials) {
    for (const double p : partials)
        Add(p); // brought back to the form Add keeps, whatever was read
}

ExactSum::ExactSum(const ExactSum& other)
    : count_(other.count_), inline_(other.inline_),
      heap_(other.heap_ ? std::make_unique<std::vector<double>>(*other.heap_) : nullptr) {}

ExactSum& ExactSum::operator=(const ExactSum& other) {
    if (this != &other) *this = ExactSum(other);
    return *this;
}

void ExactSum::Add(double x) {
    double* partials = heap_ ? heap_->data() : inline_.data();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        double y = partials[i];
        if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
        const double high = x + y;
        const double low = y - (high - x); // exactly what the rounding of high lost
        if (low != 0.0) partials[kept++] = low;
        x = high;
    }
    if (heap_) {
        heap_->resize(kept);
        heap_->push_back(x);
    } else if (kept < kInline) {
        inline_[kept++] = x;
    } else {
        heap_ = std::make_unique<std::vector<double>>(inline_.begin(), inline_.end());
        heap_->push_back(x);
        ++kept;
    }
    count_ = static_cast<std::uint32_t>(heap_ ? heap_->size() : kept);
}

void ExactSum::Add(const ExactSum& other) {
    if (&other == this) {
        // The partials read before this sum changes them.
        const ExactSum copy(other);
        Add(copy);
        return;
    }
    for (const double p : other.Partials())
        Add(p);
}

double ExactSum::Value() const {
    const double* partials_ = Data();
    std::size_t n = count_;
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
