#include "calc/ExactSum.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace dvor {
namespace {

double SumOf(const std::vector<double>& terms) {
    ExactSum s;
    for (const double t : terms)
        s.Add(t);
    return s.Value();
}

// Sums whose exact value is known by hand, where adding in order loses it.
TEST(ExactSumTest, GivesTheExactSumRoundedOnce) {
    EXPECT_EQ(SumOf({}), 0.0);
    EXPECT_EQ(SumOf({1e16, 1.0, -1e16}), 1.0);   // in order: 0
    EXPECT_EQ(SumOf({1e100, 1.0, -1e100, 1e-100}), 1.0 + 1e-100);
    // Ten times the double nearest 0.1 is 1.0000000000000000555..., nearest to 1.0; in order
    // the sum is 0.9999999999999999.
    EXPECT_EQ(SumOf(std::vector<double>(10, 0.1)), 1.0);
    // Half-way between two doubles, decided by a partial below: 1 + 2^-53 + 2^-106 is above
    // the half-way point, so it rounds up.
    EXPECT_EQ(SumOf({1.0, 0x1p-53, 0x1p-106}), 1.0 + 0x1p-52);
    EXPECT_EQ(SumOf({1.0, 0x1p-53}), 1.0); // exactly half-way: to even
}

// Any grouping and order of the same terms gives the same bits: the parts of a project added
// apart give the whole.
TEST(ExactSumTest, PartsAddedInAnyOrderGiveTheWhole) {
    std::mt19937_64 random(26);
    std::uniform_real_distribution<double> load(-5000.0, 40000.0);
    std::vector<double> terms(2000);
    for (double& t : terms)
        t = load(random);
    const double whole = SumOf(terms);
    for (const std::size_t cut : {std::size_t{1}, std::size_t{777}, std::size_t{1999}}) {
        ExactSum first, second;
        for (std::size_t i = 0; i < terms.size(); ++i)
            (i < cut ? first : second).Add(terms[i]);
        // Kept as partials and read back, as a shard file keeps them.
        ExactSum readBack(first.Partials());
        readBack.Add(ExactSum(second.Partials()));
        EXPECT_EQ(readBack.Value(), whole) << cut;
        second.Add(first);
        EXPECT_EQ(second.Value(), whole) << cut;
    }
    std::vector<double> reversed(terms.rbegin(), terms.rend());
    EXPECT_EQ(SumOf(reversed), whole);
}

// Terms so far apart that each stays a partial of its own: more partials than a sum of loads
// needs, and the sum still exact, copied, kept and read back. The exact sums are 2^k apart:
// their partials are the terms themselves.
TEST(ExactSumTest, ManyPartialsStayExactThroughCopiesAndReadBack) {
    struct Case {
        std::vector<double> terms;
        double value;
        std::size_t partials;
    };
    const std::vector<Case> cases = {
        {{1.0, 0x1p-60, 0x1p-120, 0x1p-180}, 1.0, 4},
        {{1.0, 0x1p-60, 0x1p-120, 0x1p-180, 0x1p-240}, 1.0, 5},
        {{0x1p300, 1.0, 0x1p-300, -0x1p200, 0x1p100, 0x1p-100, 0x1p-200}, 0x1p300, 7},
        // Partials that cancel: back to fewer.
        {{1.0, 0x1p-60, 0x1p-120, 0x1p-180, 0x1p-240, -0x1p-60, -0x1p-120, -0x1p-180}, 1.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms.size());
        ExactSum sum;
        for (const double t : c.terms)
            sum.Add(t);
        EXPECT_EQ(sum.Value(), c.value);
        EXPECT_EQ(sum.Partials().size(), c.partials);
        const ExactSum copy = sum;
        ExactSum assigned;
        assigned.Add(5.0);
        assigned = sum;
        const ExactSum readBack(sum.Partials());
        const std::vector<const ExactSum*> others = {&copy, &assigned, &readBack};
        for (const ExactSum* other : others) {
            EXPECT_EQ(other->Value(), c.value);
            EXPECT_EQ(std::vector<double>(other->Partials().begin(), other->Partials().end()),
                      std::vector<double>(sum.Partials().begin(), sum.Partials().end()));
        }
        // Each term negated cancels the whole; the sum added to itself is twice it.
        ExactSum twice = sum;
        twice.Add(twice);
        EXPECT_EQ(twice.Value(), 2.0 * c.value);
        for (const double t : c.terms)
            sum.Add(-t);
        EXPECT_EQ(sum.Value(), 0.0);
    }
}

} // namespace
} // namespace dvor
