#pragma once

#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlGeometry.h"

#include <cstddef>
#include <span>
#include <vector>

namespace dvor {

// The shading surfaces of a file sorted into a tree of boxes, so that each window tries only
// the shades near it rather than every shade of the file. What it answers is a superset of
// the shades in front of the window: every shade that LiesInFrontOf or FitShade finds in
// front is among them, so the result of trying them is that of trying all.
class ShadeIndex {
  public:
    // The shades must outlive the index.
    explicit ShadeIndex(std::span<const GbxmlSurface* const> shades);

    // The shades that may lie in front of the window, in the order they were given.
    std::vector<const GbxmlSurface*> Near(const WindowFrame& window) const;

  private:
    struct Node {
        Box3 box;                        // holds the boxes of its shades
        std::size_t begin = 0, end = 0;  // its shades in order_
        std::size_t left = 0, right = 0; // children; none when left == right
    };

    std::size_t Build(std::size_t begin, std::size_t end);

    std::span<const GbxmlSurface* const> shades_;
    std::vector<Box3> reach_;         // per shade: where its window's reach box must come
    std::vector<std::size_t> order_;  // the shades kept in the tree, sorted into its leaves
    std::vector<std::size_t> always_; // shades whose box cannot be worked out: tried always
    std::vector<Node> nodes_;         // the root first
};

} // namespace dvor
