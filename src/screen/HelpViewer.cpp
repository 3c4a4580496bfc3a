/*
 * Shows one help topic at a time in a scrolling view and follows its cross references by keyboard
 * or mouse. SwitchToTopic fetches a topic and LayOut wraps it to the view's width, filling the
 * lines that Draw paints and the link spans that Draw, LinkAt and MakeVisible share. Spans are in
 * topic coordinates, so each of these sets them against the scroll offset from Delta.
 */
#include "screen/HelpViewer.h"

#include "term/Keys.h"
#include "tv/Text.h"

#include <algorithm>
#include <array>

namespace dvor {

namespace {
// Text, cross reference, selected cross reference: entries 6 to 8 of the help window.
constexpr std::array<std::uint8_t, 3> kPalette = {6, 7, 8};
} // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         THelpFile file, THelpContext context)
    : TScroller(bounds, hScrollBar, vScrollBar), file_(std::move(file)) {
    growMode = gfGrowHiX | gfGrowHiY;
    SwitchToTopic(context);
}

TPaletteRef THelpViewer::GetPalette() const {
    return kPalette;
}

// The context comes by value, because callers read it from a link in the very layout that LayOut
// replaces. The selection is set after LayOut, since it depends on the new links.
void THelpViewer::SwitchToTopic(THelpContext context) {
    context_ = context;
    topic_ = file_.GetTopic(context);
    ScrollTo(0, 0);
    LayOut();
    selected_ = layout_.links.empty() ? -1 : 0;
    DrawView();
}

void THelpViewer::LayOut() {
    // A view shrunk to no width is still laid out one column wide.
    layout_ = topic_.Layout(std::max(1, Size().x));
    lines_.clear();
    for (const std::string& line : layout_.lines)
        lines_.push_back(TText::ToUtf32(line));
    SetLimit(layout_.maxLineLength, static_cast<int>(lines_.size()));
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
    const int oldWidth = Size().x;
    TScroller::ChangeBounds(bounds);
    // Wrapped paragraphs follow the width; the cross references keep their order.
    if (Size().x != oldWidth) LayOut();
}

// Needs a valid link index. The first span is the one brought into view, so a reference wrapped
// over several lines shows its beginning.
void THelpViewer::Select(int link) {
    selected_ = link;
    MakeVisible(layout_.links[static_cast<std::size_t>(link)].spans.front());
    DrawView();
}

void THelpViewer::MakeVisible(const THelpSpan& span) {
    TPoint d = Delta();
    const TPoint size = Size();
    if (span.line < d.y)
        d.y = span.line;
    else if (span.line >= d.y + size.y)
        d.y = span.line - size.y + 1;
    if (span.column < d.x)
        d.x = span.column;
    else if (span.column + span.length > d.x + size.x)
        d.x = std::min(span.column, span.column + span.length - size.x);
    if (d != Delta()) ScrollTo(d.x, d.y);
}

int THelpViewer::LinkAt(TPoint local) const {
    const int line = Delta().y + local.y;
    const int column = Delta().x + local.x;
    for (std::size_t i = 0; i < layout_.links.size(); ++i)
        for (const THelpSpan& s : layout_.links[i].spans)
            if (s.line == line && column >= s.column && column < s.column + s.length)
                return static_cast<int>(i);
    return -1;
}

void THelpViewer::Draw() {
    const std::uint8_t normal = GetColor(1);
    const std::uint8_t keyword = GetColor(2);
    const std::uint8_t selected = GetColor(3);
    const TPoint d = Delta();
    const TPoint size = Size();
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', normal, size.x);
        const int line = d.y + y;
        if (line < static_cast<int>(lines_.size())) {
            const std::u32string& text = lines_[static_cast<std::size_t>(line)];
            for (int x = 0; x < size.x && d.x + x < static_cast<int>(text.size()); ++x)
                b.PutChar(x, text[static_cast<std::size_t>(d.x + x)]);
            for (std::size_t i = 0; i < layout_.links.size(); ++i) {
                const std::uint8_t attr = static_cast<int>(i) == selected_ ? selected : keyword;
                for (const THelpSpan& s : layout_.links[i].spans) {
                    if (s.line != line) continue;
                    // The span is clipped to the view: column 8, length 6 at offset 10 colours
                    // cells 0 to 3.
                    const int from = std::max(0, s.column - d.x);
                    const int to = std::min(size.x, s.column + s.length - d.x);
                    for (int x = from; x < to; ++x)
                        b.PutAttribute(x, attr);
                }
            }
        }
        WriteLine(0, y, size.x, 1, b);
    }
}

void THelpViewer::HandleEvent(TEvent& event) {
    TScroller::HandleEvent(event);
    const int links = static_cast<int>(layout_.links.size());
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case Keys::kbTab:
            // Tab stays in the viewer even without cross references: it is the window's
            // only selectable view.
            if (links > 0) Select((selected_ + 1) % links);
            break;
        case Keys::kbShiftTab:
            // Adding links before the modulo keeps the value from going negative: with 3 links, 0
            // goes to 2.
            if (links > 0) Select((selected_ + links - 1) % links);
            break;
        case Keys::kbEnter:
            // Without a selection Enter is left uncleared, so the owner can still handle it.
            if (selected_ < 0) return;
            SwitchToTopic(layout_.links[static_cast<std::size_t>(selected_)].context);
            break;
        default:
            return;
        }
        ClearEvent(event);
    } else if (event.what == evMouseDown && MouseInView(event.mouse.where)) {
        const int link = LinkAt(MakeLocal(event.mouse.where));
        // A click beside the references is left uncleared too.
        if (link < 0) return;
        ClearEvent(event);
        SwitchToTopic(layout_.links[static_cast<std::size_t>(link)].context);
    }
}

} // namespace dvor
