// The box tree answers the boxes a query overlaps, as trying every box does.
#include "bim/BoxTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace dvor;

namespace {

Box3 BoxOf(double x0, double y0, double z0, double x1, double y1, double z1) {
    Box3 b;
    b.Add({x0, y0, z0});
    b.Add({x1, y1, z1});
    return b;
}

// Boxes are closed: on x, [0, 1] and [1, 2] touch at 1 and overlap, since 0 <= 2 and 1 <= 1. A NaN
// bound makes its comparison false, so such a box overlaps nothing.
bool Overlap(const Box3& a, const Box3& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y &&
           b.low.y <= a.high.y && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

TEST(BoxTree, AQueryFindsTheBoxesEveryBoxTriedFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-100, 100), size(0, 10);
    for (const int count : {0, 1, 8, 9, 500}) {
        std::vector<Box3> boxes;
        for (int i = 0; i < count; ++i) {
            const double x = at(random), y = at(random), z = at(random);
            // C++ leaves the order of the size draws among the arguments open, so compilers may
            // build different boxes; the expectation is worked from the boxes themselves and holds
            // either way.
            boxes.push_back(BoxOf(x, y, z, x + size(random), y + size(random), z + size(random)));
        }
        const BoxTree tree(boxes);
        for (int q = 0; q < 200; ++q) {
            const double x = at(random), y = at(random), z = at(random);
            Box3 query =
                BoxOf(x, y, z, x + 3 * size(random), y + 3 * size(random), z + 3 * size(random));
            if (q % 4 == 0) query.high.z = INFINITY; // reaching up without end
            std::vector<std::size_t> expected;
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (Overlap(boxes[i], query)) expected.push_back(i);
            // Compared as vectors, so the tree must give the indexes ascending and without
            // duplicates, as the loop above collects them.
            EXPECT_EQ(tree.Overlapping(query), expected) << count << " boxes, query " << q;
        }
    }
}

TEST(BoxTree, BoxesNotFiniteAreFoundByNoQuery) {
    const std::vector<Box3> boxes = {BoxOf(0, 0, 0, 1, 1, 1), Box3{{0, 0, 0}, {NAN, 1, 1}}, Box3(),
                                     Box3{{0, 0, 0}, {INFINITY, 1, 1}},
                                     BoxOf(0.5, 0.5, 0.5, 2, 2, 2)};
    const BoxTree tree(boxes);
    const Box3 everywhere = {{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, INFINITY, INFINITY}};
    // Indexes are positions in the given vector, so the last box stays 4 though 1 to 3 are
    // skipped. Box 3 would pass the plain Overlap against this query; the tree has to leave it out
    // for its infinite side.
    EXPECT_EQ(tree.Overlapping(everywhere), (std::vector<std::size_t>{0, 4}));
    EXPECT_TRUE(tree.Holds(0));
    EXPECT_FALSE(tree.Holds(1));
    EXPECT_FALSE(tree.Holds(2));
    EXPECT_FALSE(tree.Holds(3));
    // A query that is not a number overlaps nothing (written directly: Add passes over NaN).
    EXPECT_TRUE(tree.Overlapping(Box3{{NAN, 0, 0}, {1, 1, 1}}).empty());
}

} // namespace
