#pragma once

#include "tv/View.h"

#include <string>

namespace dvor {

// Button flags.
inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;
inline constexpr std::uint8_t bfLeftJust = 0x02;
inline constexpr std::uint8_t bfBroadcast = 0x04;

// A push button that posts its command (or broadcasts it, with bfBroadcast). It is pressed by
// a click, by Space or Enter while focused, by its hot key, and, when it is the default
// button, by Enter anywhere in its dialog. A button whose command is disabled is dimmed and
// does nothing.
class TButton : public TView {
  public:
    TButton(const TRect& bounds, std::string title, TCommand command, std::uint8_t flags);
    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;
    virtual void Press();

    const std::string& Title() const { return title_; }
    TCommand Command() const { return command_; }
    bool IsDefault() const { return (flags_ & bfDefault) != 0; }

  private:
    bool ShowsDefault() const;

    std::string title_;
    TCommand command_;
    std::uint8_t flags_;
    bool down_ = false;
};

} // namespace dvor
