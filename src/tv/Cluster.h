#pragma once

#include "tv/View.h"

#include <string>
#include <vector>

namespace dvor {

// A column-wise list of items, each with a marker box, that keeps a 16-bit value. Arrows move
// between the items, Space or a click presses one, and an item's hot key presses it from
// anywhere in the dialog. The record slot is a std::uint16_t.
class TCluster : public TView {
  public:
    TCluster(const TRect& bounds, std::vector<std::string> items);

    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    std::size_t DataSize() const override { return 1; }
    void GetData(TDataSlice data) override;
    void SetData(TDataSlice data) override;

    std::uint16_t Value() const { return value_; }
    void SetValue(std::uint16_t value);
    int Selected() const { return sel_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }

    virtual bool Mark(int item) const = 0;
    virtual void Press(int item) = 0;

  protected:
    // Draws the items with the box (for example " [ ] ") and the mark glyph put at marker
    // offset in the box for marked items.
    void DrawBox(std::string_view box, char32_t mark, int markerOffset);
    std::uint16_t value_ = 0;

  private:
    int Column(int item) const;
    int Row(int item) const { return Size().y > 0 ? item % Size().y : 0; }
    int ItemAt(TPoint local) const;
    void MoveSel(int to);
    void PlaceCursor();

    std::vector<std::string> items_;
    int sel_ = 0;
    int boxWidth_ = 5;
};

} // namespace dvor
