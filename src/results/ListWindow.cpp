/*
 * Shows a scrollable list of text rows with one focused row, and turns keys into commands about
 * that row. Keys and clicks all move the focus through FocusRow, which keeps the focused and top
 * indexes within the content and redraws. Draw and the click handling both count rows from the top
 * index, below the header. The window around the list handles Esc itself and can give part of its
 * inside to a second view.
 */
#include "results/ListWindow.h"

#include "term/Keys.h"
#include "tv/Program.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace dvor {

namespace {
// Normal, focused: the window's scroller entries.
constexpr std::array<std::uint8_t, 2> kPalette = {6, 7};
} // namespace

TListView::TListView(const TRect& bounds, TListContent content, std::vector<TListKey> keys)
    : TView(bounds), content_(std::move(content)), keys_(std::move(keys)) {
    // With ofFirstClick the click that selects the view is also handled by it, so one click is
    // enough to focus a row.
    options |= ofSelectable | ofFirstClick;
    growMode = gfGrowHiX | gfGrowHiY;
}

TPaletteRef TListView::GetPalette() const {
    return kPalette;
}

int TListView::VisibleRows() const {
    const int footer = content_.footer.empty() ? 0 : 1;
    // A height of 20 with 2 header lines and a footer leaves 17 rows. The minimum of 1 keeps a
    // page step from becoming zero in a very low window.
    return std::max(1, Size().y - static_cast<int>(content_.header.size()) - footer);
}

void TListView::SetContent(TListContent content) {
    content_ = std::move(content);
    // The focus stays at the same index, not on the same text, and is pulled back if the list got
    // shorter: from row 9 to row 4 in a list of 5.
    FocusRow(focused_);
}

void TListView::FocusRow(int row) {
    const int count = static_cast<int>(content_.rows.size());
    // An empty list gives focus 0, so code that uses the focused row must check the row count too.
    focused_ = std::clamp(row, 0, std::max(0, count - 1));
    const int visible = VisibleRows();
    if (focused_ < top_) top_ = focused_;
    // Scrolls just far enough: with 5 visible rows and top 0, focusing row 7 makes the top 3,
    // showing rows 3 to 7.
    if (focused_ >= top_ + visible) top_ = focused_ - visible + 1;
    // Pulls the top back after the list shrinks, so no blank rows appear while earlier rows could
    // fill them: 6 rows with 5 visible allow a top of at most 1.
    top_ = std::clamp(top_, 0, std::max(0, count - visible));
    DrawView();
}

void TListView::Draw() {
    const std::uint8_t normal = GetColor(1);
    const std::uint8_t focused = GetColor(2);
    const int width = Size().x;
    const int headerRows = static_cast<int>(content_.header.size());
    const int visible = VisibleRows();
    for (int y = 0; y < Size().y; ++y) {
        TDrawBuffer row;
        row.MoveChar(0, U' ', normal, width);
        if (y < headerRows) {
            row.MoveStr(0, content_.header[static_cast<std::size_t>(y)], normal, width);
        } else if (y < headerRows + visible) {
            const int index = top_ + y - headerRows;
            if (index < static_cast<int>(content_.rows.size())) {
                const bool current = index == focused_;
                const std::uint8_t attr = current ? focused : normal;
                // The fill comes before the text so that the highlight spans the full width, also
                // behind a short row.
                if (current) row.MoveChar(0, U' ', attr, width);
                row.MoveStr(0, content_.rows[static_cast<std::size_t>(index)], attr, width);
            }
        } else if (y == Size().y - 1 && !content_.footer.empty()) {
            row.MoveStr(0, content_.footer, normal, width);
        }
        WriteLine(0, y, width, 1, row);
    }
}

void TListView::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        const TPoint p = MakeLocal(event.mouse.where);
        const int index = top_ + p.y - static_cast<int>(content_.header.size());
        if (index >= 0 && index < static_cast<int>(content_.rows.size())) FocusRow(index);
        ClearEvent(event);
        return;
    }
    // The base class ran first and may have consumed the event, so its type is tested again here.
    if (event.what != evKeyDown) return;
    const int page = VisibleRows();
    const int count = static_cast<int>(content_.rows.size());
    switch (event.keyDown.keyCode) {
    case Keys::kbUp:
        FocusRow(focused_ - 1);
        break;
    case Keys::kbDown:
        FocusRow(focused_ + 1);
        break;
    case Keys::kbPgUp:
        FocusRow(focused_ - page);
        break;
    case Keys::kbPgDn:
        FocusRow(focused_ + page);
        break;
    case Keys::kbHome:
        FocusRow(0);
        break;
    case Keys::kbEnd:
        // In an empty list this passes -1, which FocusRow turns into 0.
        FocusRow(count - 1);
        break;
    default: {
        const std::uint16_t code = event.keyDown.keyCode;
        const char32_t ch = event.keyDown.ch;
        // The code is compared first; failing that, ASCII characters are compared without case, so
        // a key given as 'd' also answers to 'D'. A ch of 0 has no character to compare.
        const auto key = std::find_if(keys_.begin(), keys_.end(), [&](const TListKey& k) {
            // A letter key answers in either case.
            return k.keyCode == code || (ch != 0 && ch < 128 && k.keyCode < 128 &&
                                         std::toupper(static_cast<int>(ch)) ==
                                             std::toupper(static_cast<int>(k.keyCode)));
        });
        // Returning without clearing leaves the key for other handlers. With no rows there is no
        // index to send, so nothing is posted.
        if (key == keys_.end() || count == 0) return;
        TEvent command = TEvent::Command(key->command, Owner());
        command.message.infoInt = focused_;
        PutEvent(command);
        break;
    }
    }
    ClearEvent(event);
}

TListWindow::TListWindow(Kind kind, const TRect& bounds, std::string title, TListContent content,
                         std::vector<TListKey> keys, THelpCtx help)
    : TWindow(bounds, std::move(title), 0), kind_(kind) {
    flags = wfMove | wfGrow | wfClose | wfZoom;
    helpCtx = help;
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    list_ = Insert(std::make_unique<TListView>(inner, std::move(content), std::move(keys)));
    list_->helpCtx = help;
}

void TListWindow::AddBelow(std::unique_ptr<TView> view, int listRows) {
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    TRect top = inner;
    // With an inside from y 1 to 21 and listRows 8, the list gets 1 to 9 and the other view 9 to
    // 21. More rows than the inside has are cut to its height.
    top.b.y = std::min(inner.b.y, inner.a.y + listRows);
    // The list now grows in width alone; added height goes to the view below, so the two don't
    // overlap.
    list_->growMode = gfGrowHiX;
    list_->ChangeBounds(top);
    TRect rest = inner;
    rest.a.y = top.b.y;
    view->ChangeBounds(rest);
    view->growMode = gfGrowHiX | gfGrowHiY;
    below_ = Insert(std::move(view));
    // Selects the list again after the insertion, so that the keys keep going to it.
    list_->Select();
}

void TListWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == Keys::kbEsc) {
        ClearEvent(event);
        Close();
        return;
    }
    TWindow::HandleEvent(event);
}

TListWindow* FindListWindow(TGroup& desktop, TListWindow::Kind kind) {
    for (TView* v : desktop.Children())
        if (auto* w = dynamic_cast<TListWindow*>(v); w && w->ListKind() == kind) return w;
    return nullptr;
}

} // namespace dvor
