/*
 * Draws a window's border from the state and flags of its owner, and turns mouse presses on the
 * border into window actions. Draw and HandleEvent share the icon columns and the flag tests, so a
 * change to one needs the same change in the other. Closing and zooming are queued as commands for
 * the window, while moving and resizing call it directly.
 */
#include "tv/Frame.h"

#include "tv/Text.h"
#include "tv/Window.h"

#include <array>

namespace dvor {

namespace {

// Frame palette: passive frame, passive title, active frame, active title, icons.
constexpr std::array<std::uint8_t, 5> kPalette = {1, 1, 2, 2, 3};

struct Lines {
    char32_t tl, tr, bl, br, h, v;
};
constexpr Lines kSingle = {U'┌', U'┐', U'└', U'┘', U'─', U'│'};
constexpr Lines kDouble = {U'╔', U'╗', U'╚', U'╝', U'═', U'║'};

} // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
}

TPaletteRef TFrame::GetPalette() const {
    return kPalette;
}

void TFrame::Draw() {
    auto* window = dynamic_cast<TWindow*>(Owner());
    const bool active = window && window->GetState(sfActive);
    const bool dragging = window && window->GetState(sfDragging);
    const std::uint8_t flags = window ? window->flags : 0;
    const int w = Size().x;
    const int h = Size().y;
    // Color numbers count from 1 into kPalette. While dragged, even an active window takes entry 5
    // and single lines.
    const std::uint8_t cFrame = GetColor(dragging ? 5 : (active ? 3 : 1));
    const std::uint8_t cTitle = GetColor(active ? 4 : 2);
    const std::uint8_t cIcon = GetColor(5);
    const Lines& l = (active && !dragging) ? kDouble : kSingle;

    TDrawBuffer b;
    // Top line with the title, the number and the icons.
    b.MoveChar(0, l.h, cFrame, w);
    b.PutChar(0, l.tl);
    b.PutChar(w - 1, l.tr);
    // left and right bound the space still free on the top line; the icons and the number narrow
    // it before the title is placed.
    int left = 1;
    int right = w - 1;
    if (active && (flags & wfClose)) {
        b.MoveStr(kCloseIconX, "[■]", cIcon);
        left = kCloseIconX + 4;
    }
    if (active && (flags & wfZoom)) {
        // There is no separate zoomed state here: a window as large as its owner counts as zoomed.
        bool zoomed = window && window->Owner() && window->Size() == window->Owner()->Size();
        b.MoveStr(ZoomIconX(w), zoomed ? "[↕]" : "[↑]", cIcon);
        right = ZoomIconX(w) - 1;
    }
    if (window && window->number > 0 && window->number <= 9) {
        int x = right - 2;
        if (x > left) {
            b.PutChar(x, static_cast<char32_t>(U'0' + window->number));
            b.PutAttribute(x, cFrame);
            right = x - 1;
        }
    }
    if (window && !window->title.empty()) {
        // The title needs a blank on both sides, hence the 2. With w = 40, both icons and a
        // number, left is 6 and right is 31, so room is 23. A title of 10 characters gives len 12
        // and starts at min(14, 19) = 14, which is centered.
        int room = right - left - 2;
        if (room > 0) {
            // Cut as code points, so that shortening can't split a UTF-8 sequence.
            std::u32string t = TText::ToUtf32(window->title);
            if (static_cast<int>(t.size()) > room) t.resize(static_cast<std::size_t>(room));
            int len = static_cast<int>(t.size()) + 2;
            int x = std::max(left, std::min((w - len) / 2, right - len));
            b.MoveChar(x, U' ', cTitle, len);
            b.MoveStr(x + 1, TText::ToUtf8(t), cTitle);
        }
    }
    WriteLine(0, 0, w, 1, b);

    // Sides and interior.
    TDrawBuffer side;
    side.MoveChar(0, U' ', cFrame, w);
    side.PutChar(0, l.v);
    side.PutChar(w - 1, l.v);
    WriteLine(0, 1, w, h - 2, side);

    // Bottom line, with the resize corner when the window can grow.
    TDrawBuffer bottom;
    bottom.MoveChar(0, l.h, cFrame, w);
    bottom.PutChar(0, l.bl);
    bottom.PutChar(w - 1, l.br);
    if (active && (flags & wfGrow) && w >= 2) {
        // MoveChar sets the color as well, which PutChar would leave as the frame's.
        bottom.MoveChar(w - 2, U'─', cIcon, 1);
        bottom.MoveChar(w - 1, U'┘', cIcon, 1);
    }
    // In a window one row high this line would overwrite the title.
    if (h > 1) WriteLine(0, h - 1, w, 1, bottom);
}

void TFrame::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    auto* window = dynamic_cast<TWindow*>(Owner());
    if (event.what != evMouseDown || !window) return;
    const TPoint p = MakeLocal(event.mouse.where);
    const int w = Size().x;
    const int h = Size().y;
    const bool active = window->GetState(sfActive);
    if (p.y == 0) {
        // The icons are drawn just for an active window, so on a passive one a press there falls
        // through to moving.
        if (active && (window->flags & wfClose) && p.x >= kCloseIconX && p.x <= kCloseIconX + 2) {
            ClearEvent(event);
            PutEvent(TEvent::Command(cmClose, window));
        } else if (active && (window->flags & wfZoom) && p.x >= ZoomIconX(w) &&
                   p.x <= ZoomIconX(w) + 2) {
            ClearEvent(event);
            PutEvent(TEvent::Command(cmZoom, window));
        } else if (window->flags & wfMove) {
            ClearEvent(event);
            window->DragByMouse(event.mouse.where, false);
        }
    } else if (p.y == h - 1 && p.x >= w - 2 && (window->flags & wfGrow)) {
        ClearEvent(event);
        window->DragByMouse(event.mouse.where, true);
    }
}

} // namespace dvor
