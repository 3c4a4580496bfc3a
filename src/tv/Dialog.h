#pragma once

#include "tv/Window.h"

namespace dvor {

// A gray window for controls. While it runs modally, Esc and the close box end it with
// cmCancel without asking the controls, Enter presses the default button, and cmOK, cmYes
// and cmNo end it once every control accepts (Valid).
class TDialog : public TWindow {
  public:
    TDialog(const TRect& bounds, std::string title);

    void HandleEvent(TEvent& event) override;
    bool Valid(TCommand command) override;
    TPaletteRef GetPalette() const override;
};

} // namespace dvor
