/*
 * Keeps a backdrop at the bottom of the child list and cycles the windows above it. Children run
 * from bottom to top, so changing windows means reordering that list and selecting another entry.
 */
#include "tv/DeskTop.h"

#include "tv/Background.h"

#include <memory>

namespace dvor {

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    background_ = Insert(std::make_unique<TBackground>(GetExtent(), kPattern));
}

void TDeskTop::ChangeBounds(const TRect& bounds) {
    TGroup::ChangeBounds(bounds);
    // Placed absolutely, so that shrinking the screen to nothing and back loses nothing.
    if (background_) background_->ChangeBounds(GetExtent());
}

void TDeskTop::SelectNextWindow(bool previous) {
    std::vector<TView*> windows;
    for (TView* v : Children())
        if (v != background_ && (v->options & ofSelectable) && v->GetState(sfVisible))
            windows.push_back(v);
    if (windows.size() < 2) return;
    // Index 0 belongs to the backdrop, so the old top window goes in just above it. With A, B, C
    // from bottom to top, cmNext gives C, A, B and selects B, while cmPrev selects A.
    std::size_t bottom = background_ ? 1 : 0;
    if (previous) {
        windows.front()->Select();
    } else {
        TView* top = windows.back();
        PlaceAt(top, bottom);
        windows[windows.size() - 2]->Select();
    }
}

void TDeskTop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.what == evCommand &&
        (event.message.command == cmNext || event.message.command == cmPrev)) {
        SelectNextWindow(event.message.command == cmPrev);
        ClearEvent(event);
    }
}

} // namespace dvor
