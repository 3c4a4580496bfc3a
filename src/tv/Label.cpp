/*
 * Draws a caption and passes the focus to the view in link_ when it is clicked or its hot key
 * arrives. The label asks for keys both before and after the focused view gets them, and reads the
 * owner's phase to tell the two apart. link_ is not owned and may be null.
 */
#include "tv/Label.h"

#include "tv/Group.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {
// Normal, selected, shortcut, selected shortcut.
constexpr std::array<std::uint8_t, 4> kPalette = {7, 8, 9, 9};
} // namespace

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)), link_(link) {
    options |= ofPreProcess | ofPostProcess;
}

TPaletteRef TLabel::GetPalette() const {
    return kPalette;
}

void TLabel::Draw() {
    const bool lit = link_ && link_->Focused();
    const std::uint8_t color = GetColor(lit ? 2 : 1);
    const std::uint8_t hot = GetColor(lit ? 4 : 3);
    TDrawBuffer b;
    b.MoveChar(0, U' ', color, Size().x);
    b.MoveCStr(1, GetText(), color, hot, Size().x - 1);
    WriteLine(0, 0, Size().x, 1, b);
}

void TLabel::FocusLink() {
    if (link_ && (link_->options & ofSelectable)) link_->Select();
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.what == evMouseDown) {
        FocusLink();
        ClearEvent(event);
    } else if (event.what == evKeyDown) {
        // Before the focused view has had the key, a bare letter may be text being typed into it,
        // so the letter alone counts only in the later phase.
        bool plain = Owner() && Owner()->Phase() == TPhase::PostProcess;
        if (TText::IsHotKey(GetText(), event.keyDown.keyCode, event.keyDown.ch, plain)) {
            // The key is used up even when the link cannot take the focus.
            FocusLink();
            ClearEvent(event);
        }
    }
}

} // namespace dvor
