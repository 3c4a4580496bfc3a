#pragma once

#include "tv/MenuView.h"

namespace dvor {

// A drop-down menu: a framed column of items below a title of the menu bar, each with its
// key text at the right, separators as lines. The menu bar drives it.
class TMenuBox : public TMenuView {
  public:
    // The box opens with its top-left corner at `at` (in the owner's coordinates), moved left
    // where it would leave the owner's extent `limits`.
    TMenuBox(TPoint at, const TMenu& menu, const TRect& limits);

    void Draw() override;
    THelpCtx GetHelpCtx() const override;

    const TMenu& Menu() const { return *menu_; }
    int Current() const { return current_; }
    void SetCurrent(int item);
    // Moves the highlight by one item (skipping separators, wrapping round).
    void Move(int direction);
    void First();
    void Last();
    // The item under a screen point, or -1 (separators and the frame included).
    int ItemAt(TPoint global) const;
    // The item whose hot letter is ch, or -1.
    int ItemWithHotKey(char32_t ch) const;

    static TRect BoundsFor(TPoint at, const TMenu& menu, const TRect& limits);

  private:
    const TMenu* menu_;
    int current_ = -1;
};

} // namespace dvor
