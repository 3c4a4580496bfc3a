#pragma once

#include "tv/View.h"

namespace dvor {

class FileHistory;
class TInputLine;

// The arrow beside a name line that opens its history list: a click on it, or Down while the
// line has the focus, shows the list's entries (the most recent first) below the line; the
// entry chosen with Enter (or a second click) replaces the line's text, Esc or a click outside
// leaves the line alone. Nothing opens while the list is empty.
class TFileHistoryButton : public TView {
  public:
    TFileHistoryButton(const TRect& bounds, TInputLine* link, FileHistory& history, int list);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    // Shows the list and answers whether an entry was taken into the line.
    bool Open();

  private:
    TInputLine* link_;
    FileHistory& history_;
    int list_;
};

} // namespace dvor
