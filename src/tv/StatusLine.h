#pragma once

#include "tv/View.h"

#include <string>
#include <vector>

namespace dvor {

// One entry of the status line: a text with its hot part between tildes (or no text: a key
// only) and the key code that gives its command.
struct TStatusItem {
    std::string text;
    std::uint16_t keyCode = 0;
    TCommand command = 0;
    TStatusItem(std::string text, std::uint16_t keyCode, TCommand command)
        : text(std::move(text)), keyCode(keyCode), command(command) {}
};

// The items shown while the current help context lies in min to max.
struct TStatusDef {
    THelpCtx min = 0;
    THelpCtx max = 0xFFFF;
    std::vector<TStatusItem> items;
    TStatusDef(THelpCtx min, THelpCtx max, std::vector<TStatusItem> items)
        : min(min), max(max), items(std::move(items)) {}
};

// The bottom line. Its keys become their commands before any view sees them (the program's
// GetEvent passes key presses through it), and so do clicks on its items; items whose
// command is disabled are dimmed and do nothing.
class TStatusLine : public TView {
  public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    // The items of the program's current help context.
    const std::vector<TStatusItem>* Items() const;
    // The item under a column, or nullptr.
    const TStatusItem* ItemAt(int x) const;

  private:
    std::vector<TStatusDef> defs_;
};

} // namespace dvor
