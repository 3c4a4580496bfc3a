#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

// One character cell of the screen: a Unicode glyph and a DOS attribute byte (background in
// the high nibble, foreground in the low nibble).
struct Cell {
    char32_t ch = U' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// The cell buffer the views draw into. Backends decide how it reaches a terminal; only cells
// that changed since the last Flush need to be written out.
class Screen {
  public:
    virtual ~Screen() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes one cell; positions outside the screen are ignored, so views are clipped.
    void Put(int x, int y, Cell cell);
    Cell At(int x, int y) const;
    void Clear(Cell fill = {});

    void SetCursor(int x, int y, bool visible);
    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    bool CursorVisible() const { return cursorVisible_; }

    // Whether the terminal shows the block glyphs (eighth blocks and the like); a terminal
    // without UTF-8 does not.
    bool BlockGlyphs() const { return blockGlyphs_; }
    void SetBlockGlyphs(bool shown) { blockGlyphs_ = shown; }

    // Changes the size; the content is cleared.
    virtual void Resize(int width, int height);
    // Makes the buffer visible.
    virtual void Flush() {}
    // The warning sound of a refused key.
    virtual void Beep() {}

    // The glyphs of one row or of the whole screen as UTF-8, rows joined by '\n', for tests.
    std::string RowText(int y) const;
    std::string Text() const;

  protected:
    explicit Screen(int width, int height) { Resize(width, height); }
    const std::vector<Cell>& Cells() const { return cells_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    bool cursorVisible_ = false;
    bool blockGlyphs_ = true;
};

// The in-memory backend of the tests.
class MemoryScreen : public Screen {
  public:
    explicit MemoryScreen(int width = 80, int height = 25) : Screen(width, height) {}
    int Flushes() const { return flushes_; }
    void Flush() override { ++flushes_; }
    int Beeps() const { return beeps_; }
    void Beep() override { ++beeps_; }

  private:
    int flushes_ = 0;
    int beeps_ = 0;
};

} // namespace dvor
