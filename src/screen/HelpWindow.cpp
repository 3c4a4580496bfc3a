#include "screen/HelpWindow.h"

#include "term/Keys.h"
#include "tv/ScrollBar.h"

#include <array>

namespace dvor {

namespace {
// Entries 64 to 71 of the application palette.
constexpr std::array<std::uint8_t, 8> kPalette = {64, 65, 66, 67, 68, 69, 70, 71};
} // namespace

THelpWindow::THelpWindow(THelpFile file, THelpContext context)
    : TWindow(TRect(0, 0, kWidth, kHeight), "HELP", 0) {
    options |= ofCentered;
    TScrollBar* hBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* vBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inside = GetExtent();
    inside.Grow(-2, -1);
    viewer_ = Insert(std::make_unique<THelpViewer>(inside, hBar, vBar, std::move(file), context));
}

TPaletteRef THelpWindow::GetPalette() const {
    return kPalette;
}

void THelpWindow::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == Keys::kbEsc) {
        ClearEvent(event);
        if (GetState(sfModal))
            EndModal(cmCancel);
        else
            Close(); // nothing of this window is touched after it
    } else if (event.what == evCommand && event.message.command == cmCancel && GetState(sfModal)) {
        // The close box of a modal window asks for cmCancel.
        ClearEvent(event);
        EndModal(cmCancel);
    }
}

} // namespace dvor
