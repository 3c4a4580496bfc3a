#pragma once

#include "bim/GbxmlGeometry.h"

#include <cstddef>
#include <vector>

namespace dvor {

// Boxes along the world's axes sorted into a tree, so that a query finds the boxes it
// overlaps without trying every one: building it takes n log n, a query log n and the boxes
// found. The shades in front of a window and the floors above a roof are found through it.
class BoxTree {
  public:
    // Boxes that are not finite are kept out of the tree and found by no query.
    explicit BoxTree(std::vector<Box3> boxes);

    // The indices of the boxes that overlap the query (touching counts), in ascending order.
    // The query may reach to infinity along an axis.
    std::vector<std::size_t> Overlapping(const Box3& query) const;

    // Whether the box was taken into the tree (finite).
    bool Holds(std::size_t index) const;

  private:
    struct Node {
        Box3 box;                        // holds the boxes of its entries
        std::size_t begin = 0, end = 0;  // its entries in order_
        std::size_t left = 0, right = 0; // children; none when left == right
    };

    std::size_t Build(std::size_t begin, std::size_t end);

    std::vector<Box3> boxes_;
    std::vector<bool> held_;
    std::vector<std::size_t> order_; // the boxes kept in the tree, sorted into its leaves
    std::vector<Node> nodes_;        // the root first
};

bool Finite(const Box3& box);

} // namespace dvor
