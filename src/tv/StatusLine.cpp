/*
 * Shows a row of command hints chosen by the program's help context and turns matching keys and
 * clicks into commands. Draw, ItemAt and HandleEvent each ask Items for the current list, so a
 * change of context takes effect without any stored selection. Draw and ItemAt walk the items with
 * the same widths, which is what ties a clicked column to the text shown there.
 */
#include "tv/StatusLine.h"

#include "tv/Program.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {
// Normal, disabled, shortcut, selected, selected disabled, selected shortcut.
constexpr std::array<std::uint8_t, 6> kPalette = {2, 3, 4, 5, 6, 7};
} // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), defs_(std::move(defs)) {
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

TPaletteRef TStatusLine::GetPalette() const {
    return kPalette;
}

const std::vector<TStatusItem>* TStatusLine::Items() const {
    TProgram* program = Program();
    const THelpCtx ctx = program ? program->GetHelpCtx() : hcNoContext;
    // Both ends of a range are inclusive and the first match wins, so where ranges overlap the
    // narrower one belongs earlier in defs_.
    for (const TStatusDef& def : defs_)
        if (ctx >= def.min && ctx <= def.max) return &def.items;
    return nullptr;
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
    const std::vector<TStatusItem>* items = Items();
    if (!items) return nullptr;
    int pos = 0;
    for (const TStatusItem& item : *items) {
        if (item.text.empty()) continue;
        // The 2 is one blank on each side: "~F1~ Help" counts 7 cells and takes 9. Draw uses the
        // same sum, so change both together.
        int len = TText::CStrLen(item.text) + 2;
        if (x >= pos && x < pos + len) return &item;
        pos += len;
    }
    return nullptr;
}

void TStatusLine::Draw() {
    const int w = Size().x;
    TDrawBuffer b;
    b.MoveChar(0, U' ', GetColor(1), w);
    if (const std::vector<TStatusItem>* items = Items()) {
        int x = 0;
        for (const TStatusItem& item : *items) {
            if (item.text.empty()) continue;
            const int len = TText::CStrLen(item.text) + 2;
            if (x + len > w) break;
            const bool enabled = CommandEnabled(item.command);
            const std::uint8_t color = GetColor(enabled ? 1 : 2);
            const std::uint8_t hot = GetColor(enabled ? 3 : 2);
            b.MoveChar(x, U' ', color, len);
            b.MoveCStr(x + 1, item.text, color, hot);
            x += len;
        }
    }
    WriteLine(0, 0, w, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    const TStatusItem* hit = nullptr;
    if (event.what == evKeyDown) {
        // Items without text are matched here too, although Draw and ItemAt skip them.
        if (const std::vector<TStatusItem>* items = Items())
            for (const TStatusItem& item : *items)
                if (item.keyCode != 0 && item.keyCode == event.keyDown.keyCode) {
                    hit = &item;
                    break;
                }
    } else if (event.what == evMouseDown && MouseInView(event.mouse.where)) {
        hit = ItemAt(MakeLocal(event.mouse.where).x);
        if (!hit) ClearEvent(event);
    }
    // For a disabled item a click is consumed, but a key press stays in the event and goes on to
    // other handlers.
    if (hit && CommandEnabled(hit->command)) {
        // The event becomes the command in place, before any view sees the key.
        const TCommand command = hit->command;
        event = TEvent::Command(command);
    } else if (hit && event.what == evMouseDown) {
        ClearEvent(event);
    }
}

} // namespace dvor
