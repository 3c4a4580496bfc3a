// Tries the terminal backend: draws a frame with the code-page glyphs in colour and lists the
// events it receives. Alt-X ends it; Ctrl-E writes a line to stderr (shown after the end),
// Ctrl-B aborts (the terminal must come back all the same).
#include "text/CodePage.h"
#include "term/Keys.h"
#include "term/NcursesTerminal.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

using namespace dvor;

namespace {

// DecodeUtf8 moves pos past the character it reads, which is what ends the loop; x grows by one
// column per character, not per byte.
void Text(Screen& s, int x, int y, const std::string& utf8, std::uint8_t attr) {
    for (std::size_t pos = 0; pos < utf8.size(); ++x)
        s.Put(x, y, {CodePage::DecodeUtf8(utf8, pos), attr});
}

// Draws a filled box with a double border, then recolours the cells of its shadow and keeps their
// characters, so whatever lies beneath must be drawn first. For x0 2, y0 2, w 50, h 16 the border
// spans columns 2 to 51 and rows 2 to 17; the shadow takes columns 52 and 53 of rows 3 to 18 and
// row 18 from column 4.
void Frame(Screen& s, int x0, int y0, int w, int h, std::uint8_t attr) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const bool top = y == y0, bottom = y == y0 + h - 1;
            const bool left = x == x0, right = x == x0 + w - 1;
            std::uint8_t b = ' ';
            // The edge tests leave the corners out, so each cell matches at most one of these six
            // conditions and their order doesn't matter.
            if ((top || bottom) && !left && !right) b = 0xCD;
            if ((left || right) && !top && !bottom) b = 0xBA;
            if (top && left) b = 0xC9;
            if (top && right) b = 0xBB;
            if (bottom && left) b = 0xC8;
            if (bottom && right) b = 0xBC;
            s.Put(x, y, {CodePage::ToUnicode(b), attr});
        }
    // The shadow: dark grey on black right of and below the frame.
    for (int y = y0 + 1; y <= y0 + h; ++y)
        for (int x = x0 + 2; x <= x0 + w + 1; ++x)
            if (x >= x0 + w || y == y0 + h) s.Put(x, y, {s.At(x, y).ch, 0x08});
}

std::string Describe(const TermEvent& e) {
    char buf[80];
    switch (e.kind) {
    case TermEventKind::Key:
        std::snprintf(buf, sizeof buf, "Key %04X ch %04X", e.keyCode, static_cast<unsigned>(e.ch));
        break;
    case TermEventKind::MouseDown:
    case TermEventKind::MouseMove:
    case TermEventKind::MouseUp: {
        const char* what = e.kind == TermEventKind::MouseDown   ? "MouseDown"
                           : e.kind == TermEventKind::MouseMove ? "MouseMove"
                                                                : "MouseUp";
        std::snprintf(buf, sizeof buf, "%s %d,%d", what, e.x, e.y);
        break;
    }
    case TermEventKind::Resize:
        // A resize event carries the size in x and y, width first.
        std::snprintf(buf, sizeof buf, "Resize %dx%d", e.x, e.y);
        break;
    case TermEventKind::Terminate:
        return "Terminate";
    case TermEventKind::Hangup:
        return "Hangup";
    default:
        return "Nothing";
    }
    return buf;
}

// Repaints everything from back to front, since later writes cover earlier ones: background, top
// bar, frame, then the texts inside it. Flush comes last, after the cursor is set.
void Draw(NcursesTerminal& t, const std::deque<std::string>& log) {
    t.Clear({CodePage::ToUnicode(0xB0), 0x17});
    for (int x = 0; x < t.Width(); ++x)
        t.Put(x, 0, {U' ', 0x70});
    Text(t, 1, 0, " \u2261  termdemo   Alt-X konec  Ctrl-E stderr  Ctrl-B abort", 0x70);
    Frame(t, 2, 2, 50, 16, 0x1F);
    Text(t, 4, 3, "Teplota 25.0 \u00B0C  \u2591\u2592\u2593\u2588\u2584\u2580 \u25B2\u25BC\u25A0",
         0x1E);
    char size[40];
    std::snprintf(size, sizeof size, "Velikost %dx%d  barvy %d", t.Width(), t.Height(),
                  static_cast<int>(t.Depth()));
    Text(t, 4, 4, size, 0x1F);
    // The log starts at row 6, and main keeps at most 11 entries, so the last one lands on row 16,
    // just above the bottom border on row 17. Raising that limit needs a taller frame.
    int y = 6;
    for (const std::string& line : log)
        Text(t, 4, y++, line, 0x1A);
    t.SetCursor(4, 5, true);
    t.Flush();
}

} // namespace

int main() {
    // Declared outside the try block because it is printed after the terminal object is gone.
    std::string last;
    try {
        // Its scope is the try block, so it is destroyed before the catch handler or the final
        // printf writes to the terminal.
        NcursesTerminal term;
        std::deque<std::string> log;
        for (bool running = true; running;) {
            // Drawing comes before the wait, so an event shows up on the next pass. The event that
            // ends the loop is never drawn, only printed at the end.
            Draw(term, log);
            const TermEvent e = term.Next(-1);
            last = Describe(e);
            log.push_back(last);
            if (log.size() > 11) log.pop_front();
            if (e.kind == TermEventKind::Terminate || e.kind == TermEventKind::Hangup)
                running = false;
            if (e.kind == TermEventKind::Key && e.keyCode == Keys::kbAltX) running = false;
            if (e.kind == TermEventKind::Key && e.keyCode == 0x1205) // Ctrl-E
                std::fprintf(stderr, "termdemo: a line on stderr\n");
            // abort doesn't unwind the stack, so the destructor of term doesn't run; this key
            // tries whether the terminal comes back without it.
            if (e.kind == TermEventKind::Key && e.keyCode == 0x3002) // Ctrl-B
                std::abort();
        }
    } catch (const TerminalError& e) {
        std::fprintf(stderr, "termdemo: %s\n", e.what());
        return 1;
    }
    // The terminal is given back by now.
    std::printf("termdemo: last event %s\n", last.c_str());
    return 0;
}
