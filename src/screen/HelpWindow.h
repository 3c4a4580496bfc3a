#pragma once

#include "screen/HelpViewer.h"
#include "tv/Window.h"

namespace dvor {

// The help window: "HELP", 50 columns by 18 rows, centred in its owner, with the viewer of
// one help topic inside (two columns in from the sides, one row from the top and bottom)
// and a scroll bar along the bottom and the right edge, both taking their keys. Esc or the
// close box closes it; while it runs modally, that ends the modal run.
//
// Its colours are the entries 64 to 71 of the application palette (frame passive, frame
// active, frame icons, scroll bar page, scroll bar arrows, text, cross reference, selected
// cross reference), so the application's palette must have 71 entries (HelpAppPalette).
class THelpWindow : public TWindow {
  public:
    static constexpr int kWidth = 50;
    static constexpr int kHeight = 18;

    // The window owns the help file and shows the topic of the context.
    THelpWindow(THelpFile file, THelpContext context);

    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    THelpViewer* Viewer() const { return viewer_; }

  private:
    THelpViewer* viewer_ = nullptr;
};

} // namespace dvor
