/*
 * Draws a push button with its shadow and turns clicks, keys and the default broadcast into a call
 * of Press. The default colours and the answer to cmDefault both depend on ShowsDefault, so the
 * look and the behaviour agree. HandleEvent follows a held mouse button in its own loop, where
 * down_ tells Draw to show the face moved over the shadow.
 */
#include "tv/Button.h"

#include "term/Keys.h"
#include "tv/Group.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {
// Normal, default, selected, disabled, normal shortcut, default shortcut, selected shortcut,
// shadow.
constexpr std::array<std::uint8_t, 8> kPalette = {10, 11, 12, 13, 14, 14, 14, 15};
constexpr char32_t kShadowRight = U'▄';
constexpr char32_t kShadowBelow = U'▀';
} // namespace

TButton::TButton(const TRect& bounds, std::string title, TCommand command, std::uint8_t flags)
    : TView(bounds), title_(std::move(title)), command_(command), flags_(flags) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
}

TPaletteRef TButton::GetPalette() const {
    return kPalette;
}

bool TButton::ShowsDefault() const {
    if (!(flags_ & bfDefault)) return false;
    // Another focused button takes over Enter, and the highlight with it.
    TView* cur = Owner() ? Owner()->Current() : nullptr;
    return !(cur && cur != this && cur->Focused() && dynamic_cast<TButton*>(cur));
}

void TButton::Draw() {
    const int w = Size().x;
    const int h = Size().y;
    const bool enabled = CommandEnabled(command_);
    int color = 1;
    int hot = 5;
    if (!enabled) {
        color = hot = 4;
    } else if (Focused()) {
        color = 3;
        hot = 7;
    } else if (ShowsDefault()) {
        color = 2;
        hot = 6;
    }
    const std::uint8_t cText = GetColor(color);
    const std::uint8_t cHot = GetColor(hot);
    const std::uint8_t cShadow = GetColor(8);
    const int textRows = std::max(1, h - 1);
    // The last column is left for the shadow; a pressed face moves one column right into it. With
    // w = 10 the face is 9 wide, and a centred title of 4 characters starts at (9 - 4) / 2 = 2, or
    // at 3 while down.
    const int face = w - 1;
    const int shift = down_ ? 1 : 0;
    for (int y = 0; y < textRows; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', cShadow, w);
        b.MoveChar(shift, U' ', cText, face);
        if (!down_) b.MoveChar(w - 1, y == 0 ? kShadowRight : U'█', cShadow, 1);
        // The middle row of the face, the upper one of two: h = 4 gives 3 rows and puts the title
        // in row 1.
        if (y == (textRows - 1) / 2) {
            int len = TText::CStrLen(title_);
            int x = (flags_ & bfLeftJust) ? 1 : std::max(0, (face - len) / 2);
            b.MoveCStr(x + shift, title_, cText, cHot, face - x);
        }
        WriteLine(0, y, w, 1, b);
    }
    if (h >= 2) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', cShadow, w);
        if (!down_) b.MoveChar(1, kShadowBelow, cShadow, w - 1);
        WriteLine(0, h - 1, w, 1, b);
    }
}

// A broadcast runs the owner's handler before Press returns and needs an owner; a plain command is
// posted and carried out later.
void TButton::Press() {
    if (!CommandEnabled(command_)) return;
    if (flags_ & bfBroadcast) {
        if (Owner()) {
            TEvent e = TEvent::Broadcast(command_, this);
            Owner()->HandleEvent(e);
        }
    } else {
        PutEvent(TEvent::Command(command_, this));
    }
}

void TButton::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const bool enabled = CommandEnabled(command_);
    switch (event.what) {
    case evMouseDown: {
        ClearEvent(event);
        if (!enabled) break;
        // Pressed while the button is held inside, pressed for good on release inside.
        down_ = true;
        DrawView();
        TEvent e;
        while (MouseEvent(e, evMouseMove)) {
            bool inside = MouseInView(e.mouse.where);
            if (inside != down_) {
                down_ = inside;
                DrawView();
            }
        }
        bool release = e.what == evMouseUp && MouseInView(e.mouse.where);
        // The button is drawn up again before Press, whose broadcast may run other handlers at
        // once.
        down_ = false;
        DrawView();
        if (release) Press();
        break;
    }
    case evKeyDown: {
        const std::uint16_t key = event.keyDown.keyCode;
        // The bare hot key letter counts only with the focus here or in the post-process phase,
        // after the focused view has had its chance to take the key as typing.
        const bool plain = Focused() || (Owner() && Owner()->Phase() == TPhase::PostProcess);
        const bool hotKey = TText::IsHotKey(title_, key, event.keyDown.ch, plain);
        const bool own = Focused() && (event.keyDown.ch == U' ' || key == Keys::kbEnter);
        if (hotKey || own) {
            ClearEvent(event);
            Press();
        }
        break;
    }
    case evBroadcast:
        if (event.message.command == cmDefault && ShowsDefault() && enabled) {
            ClearEvent(event);
            Press();
        }
        break;
    default:
        break;
    }
}

} // namespace dvor
