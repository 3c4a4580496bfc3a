#pragma once

#include "tv/MenuView.h"

namespace dvor {

class TMenuBox;

// The top line with the menu titles. F10 (cmMenu) activates it with the first title
// highlighted; Alt with a title's hot letter, or a click, opens that title's drop-down
// directly. In the menus: arrows move, Enter or an item's hot letter chooses, Esc closes the
// drop-down and then the bar. The chosen command is posted. The key code of an item chooses
// it from anywhere, unless its command is disabled.
class TMenuBar : public TMenuView {
  public:
    TMenuBar(const TRect& bounds, TMenu menu);
    ~TMenuBar() override;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    THelpCtx GetHelpCtx() const override;

    const TMenu& Menu() const { return menu_; }
    // The column of a title, and the title under a column (or -1).
    int TitleX(int index) const;
    int TitleAt(int x) const;
    // The title whose hot letter is ch (Alt letters included), or -1.
    int TitleWithHotKey(char32_t ch) const;
    // The highlighted title while the bar is active, or -1.
    int Current() const { return current_; }
    TMenuBox* Box() const { return box_; }

    // Runs the menus until the user chooses or leaves; answers the chosen command or 0.
    TCommand Session(int title, bool open);

  private:
    int Count() const { return static_cast<int>(menu_.items.size()); }
    void OpenBox();
    void CloseBox();
    // Handles one event of the session; false when the session ends.
    bool SessionEvent(TEvent& e, TCommand& chosen);
    bool Choose(const TMenuItem& item, TCommand& chosen);
    void Post(TCommand command);

    TMenu menu_;
    int current_ = -1;
    TMenuBox* box_ = nullptr;
};

} // namespace dvor
