#pragma once

#include "tv/Group.h"

namespace dvor {

class TBackground;

// The area between the menu bar and the status line that holds the windows and dialogs.
// It cycles the windows on cmNext and cmPrev.
class TDeskTop : public TGroup {
  public:
    // The shaded pattern of the backdrop.
    static constexpr char32_t kPattern = U'\u2591';

    explicit TDeskTop(const TRect& bounds);
    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    TBackground* Background() const { return background_; }

    // The window on top comes forward from the back (cmPrev) or goes to the back and lets
    // the next one forward (cmNext).
    void SelectNextWindow(bool previous);

  private:
    TBackground* background_ = nullptr;
};

} // namespace dvor
