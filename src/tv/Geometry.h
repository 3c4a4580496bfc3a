#pragma once

#include <algorithm>

namespace dvor {

// A point or a size in character cells.
struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
    TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
    TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

// A rectangle from its top-left corner a to its bottom-right corner b; b is exclusive. The
// size may be zero or negative, which makes the rectangle empty.
struct TRect {
    TPoint a;
    TPoint b;

    TRect() = default;
    TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

    bool operator==(const TRect&) const = default;

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    TPoint Size() const { return {b.x - a.x, b.y - a.y}; }
    bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

    TRect& Move(int dx, int dy) {
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    TRect& Grow(int dx, int dy) {
        a.x -= dx;
        a.y -= dy;
        b.x += dx;
        b.y += dy;
        return *this;
    }
    // The common part of both rectangles (empty when they do not meet).
    TRect& Intersect(const TRect& r) {
        a.x = std::max(a.x, r.a.x);
        a.y = std::max(a.y, r.a.y);
        b.x = std::min(b.x, r.b.x);
        b.y = std::min(b.y, r.b.y);
        return *this;
    }
};

} // namespace dvor
