#include "dialogs/FileHistoryButton.h"

#include "dialogs/FileHistory.h"
#include "dialogs/FileListView.h"
#include "term/Keys.h"
#include "tv/InputLine.h"
#include "tv/ScrollBar.h"
#include "tv/Window.h"

#include <array>
#include <memory>

namespace dvor {

namespace {

// Arrow, sides: the history entries of the dialog palette.
constexpr std::array<std::uint8_t, 2> kPalette = {22, 23};
constexpr int kMaxRows = 7;

// The framed list that drops down below the line while the user picks an entry.
class THistoryWindow : public TWindow {
  public:
    THistoryWindow(const TRect& bounds, std::vector<std::string> entries) : TWindow(bounds, "", 0) {
        flags = wfClose;
        TScrollBar* bar = StandardScrollBar(sbVertical);
        TRect inside = GetExtent();
        inside.Grow(-1, -1); // the scroll bar takes the right side of the frame
        list_ = Insert(std::make_unique<TFileListView>(inside, bar));
        list_->SetItems(std::move(entries), 0);
        list_->onChooseItem = [this](int) { EndModal(cmOK); };
        list_->Select();
    }

    int Chosen() const { return list_->FocusedItem(); }

    // The colours are the owning dialog's: list entries, frame and scroll bar.
    TPaletteRef GetPalette() const override { return {}; }

    void HandleEvent(TEvent& event) override {
        if (event.what == evMouseDown && !MouseInView(event.mouse.where)) {
            ClearEvent(event);
            EndModal(cmCancel);
            return;
        }
        TWindow::HandleEvent(event);
        if ((event.what == evKeyDown && event.keyDown.keyCode == Keys::kbEsc) ||
            (event.what == evCommand && event.message.command == cmCancel)) {
            ClearEvent(event);
            EndModal(cmCancel);
        }
    }

  private:
    TFileListView* list_;
};

} // namespace

TFileHistoryButton::TFileHistoryButton(const TRect& bounds, TInputLine* link, FileHistory& history,
                                       int list)
    : TView(bounds), link_(link), history_(history), list_(list) {
    options |= ofPostProcess;
}

TPaletteRef TFileHistoryButton::GetPalette() const {
    return kPalette;
}

void TFileHistoryButton::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, U' ', GetColor(2), Size().x);
    b.MoveChar(0, U'▐', GetColor(2), 1);
    b.MoveChar(1, U'↓', GetColor(1), 1);
    b.MoveChar(2, U'▌', GetColor(2), 1);
    WriteLine(0, 0, Size().x, Size().y, b);
}

bool TFileHistoryButton::Open() {
    TGroup* owner = Owner();
    std::vector<std::string> entries = history_.Entries(list_);
    if (!owner || !link_ || entries.empty()) return false;
    link_->Select();

    // Below the line, as wide as the line and the arrow, and inside the owner.
    const int rows = std::min(static_cast<int>(entries.size()), kMaxRows);
    TRect r(link_->Origin().x - 1, link_->Origin().y + 1, Origin().x + Size().x + 1,
            link_->Origin().y + 1 + rows + 2);
    r.Intersect(owner->GetExtent());
    if (r.Height() < 3 || r.Width() < 4) return false;

    THistoryWindow window(r, entries);
    if (owner->ExecView(window) != cmOK) return false;
    link_->SetText(entries[static_cast<std::size_t>(window.Chosen())]);
    link_->SelectAll(true);
    return true;
}

void TFileHistoryButton::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evMouseDown) {
        ClearEvent(event);
        Open();
    } else if (event.what == evKeyDown && event.keyDown.keyCode == Keys::kbDown && link_ &&
               link_->Focused()) {
        ClearEvent(event);
        Open();
    }
}

} // namespace dvor
