/*
 * Builds a binary tree over the finite boxes and answers overlap queries by walking down it. The
 * constructor collects the indices of the finite boxes in order_, and Build sorts that list in
 * place, so that each node covers a contiguous range of it. Overlapping skips a whole subtree once
 * its enclosing box misses the query. The boxes themselves never move, so the indices handed out
 * are those of the caller's list.
 */
#include "bim/BoxTree.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

constexpr std::size_t kLeaf = 8; // boxes in a leaf of the tree

bool Overlap(const Box3& a, const Box3& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y &&
           b.low.y <= a.high.y && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

double Centre(const Box3& b, int axis) {
    return axis == 0   ? (b.low.x + b.high.x) / 2
           : axis == 1 ? (b.low.y + b.high.y) / 2
                       : (b.low.z + b.high.z) / 2;
}

} // namespace

// A NaN centre would break the ordering that nth_element relies on, so such boxes must not reach
// Build.
bool Finite(const Box3& b) {
    return std::isfinite(b.low.x) && std::isfinite(b.low.y) && std::isfinite(b.low.z) &&
           std::isfinite(b.high.x) && std::isfinite(b.high.y) && std::isfinite(b.high.z);
}

// held_ is sized from boxes_, not from the moved parameter, which relies on boxes_ being declared
// before it.
BoxTree::BoxTree(std::vector<Box3> boxes) : boxes_(std::move(boxes)), held_(boxes_.size()) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (Finite(boxes_[i])) {
            held_[i] = true;
            order_.push_back(i);
        }
    if (!order_.empty()) {
        // An estimate, not a bound: 36 boxes reserve 10 nodes but split into 8 leaves, 15 nodes in
        // all.
        nodes_.reserve(2 * (order_.size() / kLeaf + 1));
        Build(0, order_.size());
    }
}

bool BoxTree::Holds(std::size_t index) const {
    return index < held_.size() && held_[index];
}

std::size_t BoxTree::Build(std::size_t begin, std::size_t end) {
    const std::size_t at = nodes_.size();
    nodes_.push_back({});
    Box3 box, centres;
    for (std::size_t i = begin; i < end; ++i) {
        const Box3& b = boxes_[order_[i]];
        box.Add(b.low);
        box.Add(b.high);
        centres.Add({Centre(b, 0), Centre(b, 1), Centre(b, 2)});
    }
    // The node is reached by its index each time, as the recursive calls below may reallocate
    // nodes_ and leave a reference dangling.
    nodes_[at].box = box;
    nodes_[at].begin = begin;
    nodes_[at].end = end;
    if (end - begin <= kLeaf) return at;
    // Split at the median along the axis where the centres spread most.
    const double spread[3] = {centres.high.x - centres.low.x, centres.high.y - centres.low.y,
                              centres.high.z - centres.low.z};
    const int axis = static_cast<int>(std::max_element(spread, spread + 3) - spread);
    // Halving by position and not by coordinate ends the recursion even when all centres coincide:
    // 9 entries give 4 and 5.
    const std::size_t middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                     order_.begin() + static_cast<std::ptrdiff_t>(middle),
                     order_.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) {
                         return Centre(boxes_[a], axis) < Centre(boxes_[b], axis);
                     });
    const std::size_t left = Build(begin, middle);
    const std::size_t right = Build(middle, end);
    nodes_[at].left = left;
    nodes_[at].right = right;
    return at;
}

std::vector<std::size_t> BoxTree::Overlapping(const Box3& query) const {
    std::vector<std::size_t> found;
    if (nodes_.empty()) return found;
    std::vector<std::size_t> stack = {0};
    while (!stack.empty()) {
        const Node& n = nodes_[stack.back()];
        stack.pop_back();
        if (!Overlap(n.box, query)) continue;
        // A leaf keeps both children at 0; an inner node's two differ, as the right one is built
        // after the left.
        if (n.left != n.right) {
            stack.push_back(n.left);
            stack.push_back(n.right);
            continue;
        }
        for (std::size_t i = n.begin; i < n.end; ++i)
            if (Overlap(boxes_[order_[i]], query)) found.push_back(order_[i]);
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace dvor
