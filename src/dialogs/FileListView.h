#pragma once

#include "tv/View.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

class TScrollBar;

// A column of one-line texts with one focused entry, scrolled by a vertical scroll bar: the
// file list and the directory tree of the file dialogs and the history list of their name
// lines. Keys: Up, Down, PgUp, PgDn, Home and Ctrl-PgUp (first), End and Ctrl-PgDn (last);
// Enter or Space chooses the focused entry. A click focuses an entry; a click on the entry
// that already has the focus chooses it.
class TFileListView : public TView {
  public:
    TFileListView(const TRect& bounds, TScrollBar* vScrollBar);

    // Replaces the entries and focuses one of them (clamped to the list).
    void SetItems(std::vector<std::string> items, int focused);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int FocusedItem() const { return focused_; }
    int TopItem() const { return top_; }
    // Moves the focus to an entry (clamped) and scrolls it into view.
    void FocusItem(int index);

    // Called with the focused entry whenever the focus moves to another entry, and when the
    // view itself receives the focus (only while the list has entries).
    std::function<void(int)> onFocusItem;
    // Called with the entry the user chose.
    std::function<void(int)> onChooseItem;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t flags, bool enable) override;
    TPaletteRef GetPalette() const override;

    // A name as the screen may show it: control characters become '?', so that a file name
    // cannot move the terminal's cursor or change its state.
    static std::u32string Printable(std::string_view utf8);

  private:
    int Rows() const { return std::max(1, Size().y); }
    bool HandleKey(std::uint16_t keyCode, char32_t ch);
    void Choose();
    void UpdateScrollBar();

    TScrollBar* vScrollBar_;
    std::vector<std::string> items_;
    int focused_ = 0;
    int top_ = 0;
};

} // namespace dvor
