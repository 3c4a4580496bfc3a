#pragma once

#include "help/HelpFile.h"
#include "tv/Scroller.h"

#include <string>
#include <vector>

namespace dvor {

// The inside of the help window: one topic of the help file, laid out at the viewer's width,
// with its cross references highlighted. Tab and Shift-Tab move the selection from one cross
// reference to the next (round the end), Enter or a click on a cross reference shows the
// topic it leads to. The scroll bars move the view; selecting a cross reference brings it
// into view.
//
// Colours (indexes into the owner's palette): 1 text, 2 cross reference, 3 the selected one.
class THelpViewer : public TScroller {
  public:
    THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, THelpFile file,
                THelpContext context);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    TPaletteRef GetPalette() const override;

    // Shows the topic of a context (the no-help paragraph when the file has none), from its
    // top, with its first cross reference selected.
    void SwitchToTopic(THelpContext context);

    THelpContext Context() const { return context_; }
    const THelpLayout& TopicLayout() const { return layout_; }
    // The selected cross reference (an index into TopicLayout().links), -1 when the topic
    // has none.
    int Selected() const { return selected_; }

  private:
    void LayOut();
    void Select(int link);
    void MakeVisible(const THelpSpan& span);
    // The cross reference drawn at a point of the view, or -1.
    int LinkAt(TPoint local) const;

    THelpFile file_;
    THelpContext context_ = HelpNoContext;
    THelpTopic topic_;
    THelpLayout layout_;
    std::vector<std::u32string> lines_; // layout_.lines, one character per cell
    int selected_ = -1;
};

} // namespace dvor
