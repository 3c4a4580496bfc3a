/*
 * Draws the menu titles and runs the menus in an event loop of its own. HandleEvent starts
 * Session, which fetches events and hands them to SessionEvent until that answers false; the
 * chosen command comes back to HandleEvent, and Post puts it in the queue. The methods share
 * current_, which is -1 outside a session, and box_, the open drop-down. The owner group owns that
 * box, and the box reads its items from menu_. Outside a session, an item's key posts its command
 * directly.
 */
#include "tv/MenuBar.h"

#include "term/Keys.h"
#include "tv/Group.h"
#include "tv/MenuBox.h"
#include "tv/Program.h"
#include "tv/Text.h"

namespace dvor {

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu) : TMenuView(bounds), menu_(std::move(menu)) {
    // Lets the bar see keys before the focused view does, so its shortcuts work wherever the focus
    // is.
    options |= ofPreProcess;
    growMode = gfGrowHiX;
}

TMenuBar::~TMenuBar() {
    CloseBox();
}

// A title takes its length plus a blank on each side. Titles of 4 and 5 characters start at
// columns 1 and 7, and a third one at 14.
int TMenuBar::TitleX(int index) const {
    int x = 1;
    for (int i = 0; i < index && i < Count(); ++i)
        x += TText::CStrLen(menu_.items[static_cast<std::size_t>(i)].name) + 2;
    return x;
}

// The blanks belong to the title: with lengths 4 and 5, columns 1 to 6 answer 0 and columns 7 to
// 13 answer 1.
int TMenuBar::TitleAt(int x) const {
    for (int i = 0; i < Count(); ++i) {
        int x0 = TitleX(i);
        int len = TText::CStrLen(menu_.items[static_cast<std::size_t>(i)].name) + 2;
        if (x >= x0 && x < x0 + len) return i;
    }
    return -1;
}

int TMenuBar::TitleWithHotKey(char32_t ch) const {
    ch = TText::Upper(ch);
    if (ch == 0) return -1;
    for (int i = 0; i < Count(); ++i)
        if (TText::HotKey(menu_.items[static_cast<std::size_t>(i)].name) == ch) return i;
    return -1;
}

THelpCtx TMenuBar::GetHelpCtx() const {
    if (box_ && box_->Current() >= 0) return box_->GetHelpCtx();
    if (current_ >= 0) return menu_.items[static_cast<std::size_t>(current_)].helpCtx;
    return TMenuView::GetHelpCtx();
}

void TMenuBar::Draw() {
    const int w = Size().x;
    TDrawBuffer b;
    b.MoveChar(0, U' ', GetColor(kNormal), w);
    for (int i = 0; i < Count(); ++i) {
        const TMenuItem& item = menu_.items[static_cast<std::size_t>(i)];
        const int x = TitleX(i);
        const int len = TText::CStrLen(item.name);
        // A title that does not fit whole is left out, and so are those after it.
        if (x + len + 2 > w) break;
        auto [color, hot] = ItemColors(item, i == current_);
        b.MoveChar(x, U' ', color, len + 2);
        b.MoveCStr(x + 1, item.name, color, hot);
    }
    WriteLine(0, 0, w, 1, b);
}

// Opens the drop-down of current_, closing the earlier one first so that there is at most one. For
// a title without a subMenu, box_ stays null.
void TMenuBar::OpenBox() {
    CloseBox();
    if (current_ < 0 || !Owner()) return;
    const TMenuItem& title = menu_.items[static_cast<std::size_t>(current_)];
    if (!title.subMenu) return;
    // The box is inserted beside the bar, so the point is in the owner's coordinates: one row
    // below the bar, at the title's column.
    TPoint at{Origin().x + TitleX(current_), Origin().y + 1};
    box_ = Owner()->Insert(std::make_unique<TMenuBox>(at, *title.subMenu, Owner()->GetExtent()));
}

void TMenuBar::CloseBox() {
    if (box_ && Owner()) Owner()->Delete(box_);
    // The group may put off the destruction, so the pointer is dropped at once and the old box is
    // not used again.
    box_ = nullptr;
}

// Answers as SessionEvent does: true goes on, false ends the session. chosen is written only with
// false.
bool TMenuBar::Choose(const TMenuItem& item, TCommand& chosen) {
    // A dimmed item does nothing; the menu stays open.
    if (item.subMenu || !ItemEnabled(item)) return true;
    chosen = item.command;
    return false;
}

TCommand TMenuBar::Session(int title, bool open) {
    TGroup* host = Owner();
    TProgram* program = Program();
    // An empty menu must stop here, because the code below indexes by current_ and divides by
    // Count().
    if (!host || !program || Count() == 0) return 0;
    // The bar holds the focus while it is active, so help shows the menus' contexts.
    TView* saveCurrent = host->Current();
    host->SetCurrent(this);
    current_ = std::max(0, std::min(title, Count() - 1));
    if (open) OpenBox();
    DrawView();
    TCommand chosen = 0;
    for (;;) {
        TEvent e;
        GetEvent(e);
        // Tested before the event is handled, so a shutdown ends the session with no command
        // chosen.
        if (program->ShutdownRequested()) break;
        if (!SessionEvent(e, chosen)) break;
    }
    CloseBox();
    current_ = -1;
    // The focus is back on the saved view before Session answers, so the command is posted only
    // after that.
    host->SetCurrent(saveCurrent);
    DrawView();
    return chosen;
}

bool TMenuBar::SessionEvent(TEvent& e, TCommand& chosen) {
    switch (e.what) {
    case evCommand:
        // F10 again leaves; any other command (a status-line key) leaves and is handled.
        if (e.message.command != cmMenu) PutEvent(e);
        return false;
    case evKeyDown: {
        const std::uint16_t key = e.keyDown.keyCode;
        switch (key) {
        case Keys::kbEsc:
            // The first Esc closes the drop-down and the next one ends the session.
            if (!box_) return false;
            CloseBox();
            return true;
        case Keys::kbF10:
            return false;
        case Keys::kbLeft:
        case Keys::kbRight: {
            const bool wasOpen = box_ != nullptr;
            // The remainder of a negative number is negative or zero, so Count() is added before
            // the second one. With 3 titles, Left from 0 gives -1, then 2.
            current_ = ((current_ + (key == Keys::kbLeft ? -1 : 1)) % Count() + Count()) % Count();
            if (wasOpen)
                OpenBox();
            else
                DrawView();
            return true;
        }
        case Keys::kbDown:
            if (!box_)
                OpenBox();
            else
                box_->Move(1);
            return true;
        case Keys::kbUp:
            if (box_) box_->Move(-1);
            return true;
        case Keys::kbHome:
            if (box_) box_->First();
            return true;
        case Keys::kbEnd:
            if (box_) box_->Last();
            return true;
        case Keys::kbEnter:
            // An open box with a highlighted item comes first. Otherwise the title itself is
            // chosen, or opened if it has a subMenu.
            if (box_ && box_->Current() >= 0)
                return Choose(box_->Menu().items[static_cast<std::size_t>(box_->Current())],
                              chosen);
            if (!menu_.items[static_cast<std::size_t>(current_)].subMenu)
                return Choose(menu_.items[static_cast<std::size_t>(current_)], chosen);
            OpenBox();
            return true;
        default:
            break;
        }
        // An item's own key acts while the menus are active as it does while they are closed.
        if (const TMenuItem* item = FindItemByKey(menu_, key)) {
            // The key of a disabled item is swallowed and the menus stay open.
            if (!ItemEnabled(*item)) return true;
            chosen = item->command;
            return false;
        }
        // Alt letters are looked up among the titles only, even with a box open, and are used up
        // when none matches.
        if (char alt = Keys::AltLetter(key)) {
            if (int t = TitleWithHotKey(static_cast<char32_t>(alt)); t >= 0) {
                current_ = t;
                OpenBox();
            }
            return true;
        }
        if (e.keyDown.ch != 0) {
            if (box_) {
                if (int i = box_->ItemWithHotKey(e.keyDown.ch); i >= 0) {
                    // Highlighted before it is chosen, so a disabled item shows as current while
                    // the menu stays open.
                    box_->SetCurrent(i);
                    return Choose(box_->Menu().items[static_cast<std::size_t>(i)], chosen);
                }
            } else if (int t = TitleWithHotKey(e.keyDown.ch); t >= 0) {
                current_ = t;
                OpenBox();
            }
        }
        return true;
    }
    case evMouseDown:
    case evMouseMove:
    case evMouseUp: {
        const TPoint where = e.mouse.where;
        if (MouseInView(where)) {
            int t = TitleAt(MakeLocal(where).x);
            // Pressing or dragging onto another title opens it. Moving within the title whose box
            // is open does nothing, which saves rebuilding the box on each move. A release never
            // opens a title.
            if (t >= 0 && (t != current_ || !box_) && e.what != evMouseUp) {
                current_ = t;
                OpenBox();
                // With no box to open, the new highlight still has to be drawn.
                if (!box_) DrawView();
            } else if (t >= 0 && e.what == evMouseUp &&
                       !menu_.items[static_cast<std::size_t>(t)].subMenu) {
                return Choose(menu_.items[static_cast<std::size_t>(t)], chosen);
            }
            return true;
        }
        if (box_ && box_->MouseInView(where)) {
            int i = box_->ItemAt(where);
            // The highlight follows the mouse, and releasing the button chooses, so one press,
            // drag and release can pick an item.
            if (i >= 0) box_->SetCurrent(i);
            if (e.what == evMouseUp && i >= 0)
                return Choose(box_->Menu().items[static_cast<std::size_t>(i)], chosen);
            return true;
        }
        // A click elsewhere closes the menus.
        return e.what == evMouseMove;
    }
    default:
        return true;
    }
}

void TMenuBar::Post(TCommand command) {
    // 0 is what Session answers when the user leaves without choosing.
    if (command != 0 && CommandEnabled(command)) PutEvent(TEvent::Command(command));
}

void TMenuBar::HandleEvent(TEvent& event) {
    TMenuView::HandleEvent(event);
    switch (event.what) {
    case evCommand:
        if (event.message.command == cmMenu) {
            ClearEvent(event);
            Post(Session(0, false));
        }
        break;
    case evKeyDown: {
        const std::uint16_t key = event.keyDown.keyCode;
        if (key == Keys::kbF10) {
            ClearEvent(event);
            Post(Session(0, false));
        } else if (char alt = Keys::AltLetter(key)) {
            if (int t = TitleWithHotKey(static_cast<char32_t>(alt)); t >= 0) {
                ClearEvent(event);
                Post(Session(t, true));
            }
        }
        // The branches above may have cleared the event. An Alt key that matches no title is still
        // tried here as an item's key.
        if (event.what == evKeyDown) {
            const TMenuItem* item = FindItemByKey(menu_, key);
            // The key of a disabled item is not cleared here, so other views can still get it.
            if (item && ItemEnabled(*item)) {
                ClearEvent(event);
                Post(item->command);
            }
        }
        break;
    }
    case evMouseDown:
        if (MouseInView(event.mouse.where)) {
            int t = TitleAt(MakeLocal(event.mouse.where).x);
            ClearEvent(event);
            // A click on the bar beside the titles is used up without starting a session.
            if (t >= 0) Post(Session(t, true));
        }
        break;
    default:
        break;
    }
}

} // namespace dvor
