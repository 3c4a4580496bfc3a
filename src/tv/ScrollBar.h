#pragma once

#include "tv/View.h"

namespace dvor {

// A vertical (one column wide) or horizontal scroll bar with arrows at its ends and an
// indicator of the value between them. Clicks on the arrows step, clicks beside the
// indicator page, and the indicator can be dragged. With ofPostProcess it also takes the
// keys (vertical: Up, Down, PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn; horizontal: Left, Right,
// Ctrl-Left, Ctrl-Right, Home, End). Every change is broadcast to the owner as
// cmScrollBarChanged with the bar as the info.
class TScrollBar : public TView {
  public:
    explicit TScrollBar(const TRect& bounds);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetValue(int value) { SetParams(value, minVal_, maxVal_, pgStep_, arStep_); }
    void SetRange(int min, int max) { SetParams(value_, min, max, pgStep_, arStep_); }
    void SetStep(int pageStep, int arrowStep) {
        SetParams(value_, minVal_, maxVal_, pageStep, arrowStep);
    }
    int Value() const { return value_; }
    int Min() const { return minVal_; }
    int Max() const { return maxVal_; }
    bool Vertical() const { return Size().x == 1; }

    // Tells the owner that the value changed.
    virtual void ScrollDraw();

  private:
    int Length() const { return Vertical() ? Size().y : Size().x; }
    // The place of the indicator between the arrows (1 to Length() - 2).
    int IndicatorPos() const;
    int ValueAt(int pos) const;
    bool HandleKey(std::uint16_t keyCode);

    int value_ = 0;
    int minVal_ = 0;
    int maxVal_ = 0;
    int pgStep_ = 1;
    int arStep_ = 1;
};

} // namespace dvor
