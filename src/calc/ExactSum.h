#pragma once

#include <vector>

namespace dvor {

// A sum of doubles kept exactly, as partial sums that do not overlap (the method of Shewchuk,
// as in Python's fsum): the same whatever order the terms come in and however they were
// grouped, so sums of parts taken apart add up to the sum taken at once. Rounded once, to the
// nearest double, when read. The terms are finite.
class ExactSum {
  public:
    ExactSum() = default;
    // A sum kept before as its partials.
    explicit ExactSum(std::vector<double> partials);

    void Add(double x);
    void Add(const ExactSum& other);

    // The exact sum rounded to the nearest double, ties to even.
    double Value() const;
    // The partials, smallest first in magnitude, to be kept and read back.
    const std::vector<double>& Partials() const { return partials_; }

  private:
    std::vector<double> partials_;
};

} // namespace dvor
