/*
 * Keeps the cells in one row-major vector, cell (x, y) at y * width + x: on an 80-column screen,
 * (5, 2) is cell 165. Put and At test the bounds before they index. Resize changes the size and
 * the vector together, which that index depends on.
 */
#include "term/Screen.h"

#include "text/CodePage.h"

#include <algorithm>

namespace dvor {

void Screen::Put(int x, int y, Cell cell) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cells_[static_cast<std::size_t>(y) * width_ + x] = cell;
}

Cell Screen::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return cells_[static_cast<std::size_t>(y) * width_ + x];
}

void Screen::Clear(Cell fill) {
    std::fill(cells_.begin(), cells_.end(), fill);
}

void Screen::SetCursor(int x, int y, bool visible) {
    cursorX_ = x;
    cursorY_ = y;
    cursorVisible_ = visible;
}

void Screen::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Replaces every cell, since kept ones would shift to other columns under a new width.
    cells_.assign(static_cast<std::size_t>(width_) * height_, Cell{});
}

std::string Screen::RowText(int y) const {
    std::string out;
    for (int x = 0; x < width_; ++x)
        CodePage::AppendUtf8(out, At(x, y).ch);
    return out;
}

std::string Screen::Text() const {
    std::string out;
    for (int y = 0; y < height_; ++y) {
        if (y) out.push_back('\n');
        out += RowText(y);
    }
    return out;
}

} // namespace dvor
