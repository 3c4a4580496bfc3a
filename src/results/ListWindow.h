#pragma once

#include "tv/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace dvor {

// A key of a list window and the command it posts for the focused row (the row's index in
// the event's infoInt, the window in infoPtr).
struct TListKey {
    std::uint16_t keyCode = 0;
    TCommand command = 0;
};

// What a list window shows: fixed header lines, the rows (one of them focused), and a line
// of key hints at the bottom.
struct TListContent {
    std::vector<std::string> header;
    std::vector<std::string> rows;
    std::string footer;
};

// The rows under the header lines, scrolled so that the focused row stays visible. The arrows,
// PgUp/PgDn and Home/End move the focus; a click focuses a row; the window's keys post their
// commands.
class TListView : public TView {
  public:
    TListView(const TRect& bounds, TListContent content, std::vector<TListKey> keys);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    void SetContent(TListContent content);
    const TListContent& Content() const { return content_; }
    int Focused() const { return focused_; }
    void FocusRow(int row);

  private:
    int VisibleRows() const;

    TListContent content_;
    std::vector<TListKey> keys_;
    int focused_ = 0;
    int top_ = 0;
};

// A window of rows: it can be moved, grown, zoomed and closed (Esc closes it too). A chart
// may sit below the list (see AddBelow).
class TListWindow : public TWindow {
  public:
    enum class Kind {
        Elements,
        Months,
        ProjectRooms,
        Building,
        ImportSummary,
        Variants,
        VariantRooms,
        Advice,
        Systems,
        AirSystems
    };

    TListWindow(Kind kind, const TRect& bounds, std::string title, TListContent content,
                std::vector<TListKey> keys, THelpCtx help);

    Kind ListKind() const { return kind_; }
    TListView* List() const { return list_; }
    // Gives the list `listRows` rows of the inside and the rest to the view, which grows with
    // the window.
    void AddBelow(std::unique_ptr<TView> view, int listRows);
    TView* Below() const { return below_; }
    void HandleEvent(TEvent& event) override;

  private:
    Kind kind_;
    TListView* list_ = nullptr;
    TView* below_ = nullptr;
};

// The open list window of the kind on the desktop, or nullptr.
TListWindow* FindListWindow(TGroup& desktop, TListWindow::Kind kind);

} // namespace dvor
