#pragma once

#include "bim/BoxTree.h"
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
    std::span<const GbxmlSurface* const> shades_;
    std::vector<std::size_t> kept_;   // the shades in the tree: their boxes are finite
    std::vector<std::size_t> always_; // shades whose box cannot be worked out: tried always
    BoxTree tree_;                    // per shade, where its window's reach box must come
};

} // namespace dvor
