#pragma once

#include <cstdint>

namespace dvor {

// What a terminal backend delivers to the application's event loop.
enum class TermEventKind {
    Nothing,   // the wait timed out
    Key,       // keyCode (and ch for a typed character)
    MouseDown, // left button pressed at x, y
    MouseMove, // moved with the left button held
    MouseUp,   // left button released
    Resize,    // the terminal has a new size (x by y); the backend's Screen already has it
               // and is blank: redraw everything
    Hangup,    // the terminal went away (SIGHUP): shut down normally
    Terminate, // SIGTERM or SIGINT: shut down normally
};

struct TermEvent {
    TermEventKind kind = TermEventKind::Nothing;
    std::uint16_t keyCode = 0; // Keys.h; for a typed character its code-page byte, or 0
    char32_t ch = 0;           // the typed character (Unicode), 0 for a function key
    int x = 0;
    int y = 0;
};

// A source of terminal events: the ncurses backend, or a scripted queue in tests.
class TermInput {
  public:
    virtual ~TermInput() = default;
    // Waits at most timeoutMs milliseconds (negative: without limit).
    virtual TermEvent Next(int timeoutMs) = 0;
};

} // namespace dvor
