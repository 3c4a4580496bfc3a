#pragma once

#include "help/HelpContexts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dvor {

// One help topic: paragraphs of text with cross references to other topics. Texts are
// UTF-8; every position and length counts characters (code points), not bytes, so they
// are screen columns.

// A span of a paragraph's text that leads to the topic of another context.
struct THelpCrossRef {
    std::size_t offset = 0; // first character of the span in the paragraph's text
    std::size_t length = 0; // characters in the span, at least 1
    THelpContext context = HelpNoContext;

    bool operator==(const THelpCrossRef&) const = default;
};

// A paragraph is wrapped at the width of the viewer, or shown line by line as it stands.
// A line break ('\n') inside the text always breaks the line; an empty text, or one that
// ends in a line break, gives an empty line.
struct THelpParagraph {
    bool wrap = true;
    std::string text;
    std::vector<THelpCrossRef> crossRefs; // in the order of their offsets

    bool operator==(const THelpParagraph&) const = default;
};

// A piece of a cross reference on one line of the laid-out topic. A reference that does not
// fit on one line is split into several pieces.
struct THelpSpan {
    int line = 0;
    int column = 0;
    int length = 0;

    bool operator==(const THelpSpan&) const = default;
};

// A cross reference as the viewer sees it: where it stands and where it leads.
struct THelpLink {
    THelpContext context = HelpNoContext;
    std::vector<THelpSpan> spans; // in reading order, never empty
};

// The topic laid out for a viewer of a given width: the lines to draw, the cross references
// in reading order (Tab and Shift-Tab walk this list) and the longest line (the horizontal
// scroll limit, beyond the width when a line shown as it stands is wider).
struct THelpLayout {
    std::vector<std::string> lines;
    std::vector<THelpLink> links;
    int maxLineLength = 0;
};

struct THelpTopic {
    std::vector<THelpParagraph> paragraphs;

    // Wraps the wrapped paragraphs at width columns (at least 1): lines break at blanks, a
    // cross reference that fits on one line is kept on one line, and a word longer than
    // the width is cut.
    THelpLayout Layout(int width) const;

    bool operator==(const THelpTopic&) const = default;
};

// The topic of a context that the help file does not hold: a line break, then the text
// " Zadny HELP neni k dispozici.".
THelpTopic NoHelpTopic();

} // namespace dvor
