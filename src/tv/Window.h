#pragma once

#include "tv/Group.h"

#include <string>

namespace dvor {

class TFrame;
class TScrollBar;

// Window flags: what the user may do with the window.
inline constexpr std::uint8_t wfMove = 0x01;
inline constexpr std::uint8_t wfGrow = 0x02;
inline constexpr std::uint8_t wfClose = 0x04;
inline constexpr std::uint8_t wfZoom = 0x08;

// Window palettes.
inline constexpr int wpBlueWindow = 0;
inline constexpr int wpCyanWindow = 1;
inline constexpr int wpGrayWindow = 2;

// Options of StandardScrollBar.
inline constexpr std::uint16_t sbHorizontal = 0x0000;
inline constexpr std::uint16_t sbVertical = 0x0001;
inline constexpr std::uint16_t sbHandleKeyboard = 0x0002;

// A framed group on the desktop with a title and an optional number (1 to 9, selected with
// Alt and the digit). It can be moved (cmResize starts the keyboard move mode, or drag the
// title), grown from its bottom-right corner, zoomed and closed, as its flags allow.
class TWindow : public TGroup {
  public:
    TWindow(const TRect& bounds, std::string title, int number);

    std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    std::string title;
    int number = 0;
    int palette = wpBlueWindow;

    TFrame* Frame() const { return frame_; }
    // Closes (destroys) the window when its flags allow it and it is valid for cmClose.
    virtual void Close();
    virtual void Zoom();
    // A scroll bar along the right (sbVertical) or bottom edge, inside the frame.
    TScrollBar* StandardScrollBar(std::uint16_t options);
    // The smallest and largest size the window may be grown to.
    virtual void SizeLimits(TPoint& min, TPoint& max) const;

    // The keyboard move mode: arrows move by one cell, Home/End and PgUp/PgDn to the edges,
    // Enter keeps the place and Esc goes back.
    void DragByKeyboard();
    // Moves (or grows) the window with the mouse until the button is released.
    void DragByMouse(TPoint start, bool grow);

    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t flags, bool enable) override;
    TPaletteRef GetPalette() const override;

  private:
    // Keeps the window inside its owner where it fits.
    TPoint LimitOrigin(TPoint origin) const;

    TFrame* frame_ = nullptr;
    TRect zoomRect_;
};

} // namespace dvor
