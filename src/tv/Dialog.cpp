/*
 * Turns Esc and Enter into new events and lets the standard answers end a modal run. The base
 * class handles an event first, so a key that a control has cleared does nothing here. Esc is
 * queued as cmCancel and then takes the same route as cmOK.
 */
#include "tv/Dialog.h"

#include "term/Keys.h"

#include <array>

namespace dvor {

namespace {

// The dialog part of the application palette, entries 32 to 63.
constexpr std::array<std::uint8_t, 32> kPalette = {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                                   43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                   54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

} // namespace

TDialog::TDialog(const TRect& bounds, std::string title_) : TWindow(bounds, std::move(title_), 0) {
    flags = wfMove | wfClose;
    palette = wpGrayWindow;
}

TPaletteRef TDialog::GetPalette() const {
    return kPalette;
}

void TDialog::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    switch (event.what) {
    case evKeyDown:
        if (event.keyDown.keyCode == Keys::kbEsc) {
            ClearEvent(event);
            PutEvent(TEvent::Command(cmCancel, this));
        } else if (event.keyDown.keyCode == Keys::kbEnter) {
            ClearEvent(event);
            PutEvent(TEvent::Broadcast(cmDefault, this));
        }
        break;
    case evCommand:
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            // TGroup::EndModal just notes the command; Execute then asks Valid and keeps the
            // dialog running if a control refuses. When not modal, the command stays uncleared.
            if (GetState(sfModal)) {
                EndModal(event.message.command);
                ClearEvent(event);
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

bool TDialog::Valid(TCommand command) {
    return command == cmCancel || TWindow::Valid(command);
}

} // namespace dvor
