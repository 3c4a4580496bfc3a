#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace dvor {

// A sum of doubles kept exactly, as partial sums that do not overlap (the method of Shewchuk,
// as in Python's fsum): the same whatever order the terms come in and however they were
// grouped, so sums of parts taken apart add up to the sum taken at once. Rounded once, to the
// nearest double, when read. The terms are finite.
//
// A sum of loads rarely needs more than two or three partials: they are kept in the object
// itself, and only a longer list goes to the heap, so that the many sums of a table lie side by
// side in memory and adding to them allocates nothing.
class ExactSum {
  public:
    ExactSum() = default;
    // A sum kept before as its partials.
    explicit ExactSum(std::span<const double> partials);
    ExactSum(const ExactSum& other);
    ExactSum& operator=(const ExactSum& other);
    ExactSum(ExactSum&&) noexcept = default;
    ExactSum& operator=(ExactSum&&) noexcept = default;

    void Add(double x);
    void Add(const ExactSum& other);

    // The exact sum rounded to the nearest double, ties to even.
    double Value() const;
    // The partials, smallest first in magnitude, to be kept and read back.
    std::span<const double> Partials() const { return {Data(), count_}; }

  private:
    static constexpr std::size_t kInline = 4;

    const double* Data() const { return heap_ ? heap_->data() : inline_.data(); }

    std::uint32_t count_ = 0;
    std::array<double, kInline> inline_{};
    // All the partials once there are more than kInline; then inline_ is unused.
    std::unique_ptr<std::vector<double>> heap_;
};

} // namespace dvor
