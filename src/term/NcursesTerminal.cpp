#include "term/NcursesTerminal.h"

#include "term/GlyphFallback.h"
#include "text/ScreenGlyphs.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace dvor {

namespace {

// A cell no glyph can equal: the shadow of a cell that has to be written.
constexpr Cell kUnknown{0xFFFFFFFF, 0};

constexpr const char* kMouseOn = "\033[?1002h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1002l";
// xterm: let Alt send an ESC prefix instead of setting the eighth bit; saved and restored.
constexpr const char* kMetaOn = "\033[?1036s\033[?1036h";
constexpr const char* kMetaOff = "\033[?1036r";

int EscDelayFromEnvironment() {
    if (const char* s = std::getenv("ESCDELAY")) {
        char* end = nullptr;
        const long v = std::strtol(s, &end, 10);
        if (end != s && v >= 0 && v <= 10000) return static_cast<int>(v);
    }
    return 25;
}

// A string capability as bytes to write: the padding marks ("$<50>") are taken out, because
// these bytes are written without tputs (also from a signal handler).
std::string Capability(const char* name) {
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    std::string out = s;
    for (std::size_t at; (at = out.find("$<")) != std::string::npos;) {
        const std::size_t end = out.find('>', at);
        if (end == std::string::npos) break;
        out.erase(at, end - at + 1);
    }
    return out;
}

// Whether the terminal type of cur_term can show the screen: it addresses the cursor, clears
// the screen, and has the line-drawing characters of the frames (corners, lines) for a
// terminal that cannot show them as UTF-8.
bool CanShowTheScreen() {
    if (Capability("cup").empty() || Capability("clear").empty()) return false;
    const std::string acsc = Capability("acsc");
    std::string mapped; // the line-drawing characters that acsc gives a glyph
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        mapped.push_back(acsc[i]);
    for (char frame : {'l', 'k', 'm', 'j', 'q', 'x'})
        if (mapped.find(frame) == std::string::npos) return false;
    return true;
}

// A positive whole number from the environment, or 0.
int SizeFromEnvironment(const char* name) {
    const char* s = std::getenv(name);
    if (!s || !*s) return 0;
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    return *end == '\0' && v > 0 && v <= 10000 ? static_cast<int>(v) : 0;
}

} // namespace

NcursesTerminal::NcursesTerminal(const TerminalOptions& options) : Screen(1, 1) {
    try {
        Open(options);
    } catch (...) {
        if (screen_) {
            endwin();
            delscreen(screen_);
        }
        undo_.RunAll();
        if (inFile_) std::fclose(inFile_);
        if (outFile_) std::fclose(outFile_);
        if (ownFd_ >= 0) close(ownFd_);
        throw;
    }
}

void NcursesTerminal::Open(const TerminalOptions& options) {
    inFd_ = options.inFd >= 0 ? options.inFd : 0;
    outFd_ = options.outFd >= 0 ? options.outFd : 1;
    if (!isatty(inFd_) || !isatty(outFd_)) {
        ownFd_ = open("/dev/tty", O_RDWR | O_CLOEXEC);
        if (ownFd_ < 0) throw TerminalError("Program potrebuje terminal");
        if (!isatty(inFd_)) inFd_ = ownFd_;
        if (!isatty(outFd_)) outFd_ = ownFd_;
    }
    captureStderr_ = options.captureStderr;
    escDelayMs_ = options.escDelayMs >= 0 ? options.escDelayMs : EscDelayFromEnvironment();

    std::string termName = options.termName;
    if (termName.empty()) {
        const char* env = std::getenv("TERM");
        termName = env && *env ? env : "vt100";
    }
    decoder_ = KeyDecoder(KeyDecoder::DialectOf(termName));

    // Only the character type follows the user's locale; numbers keep their decimal point.
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

    // The undo steps run in reverse: leave the screen, restore the terminal modes, and only
    // then copy out stderr, so that its lines end as the shell expects.
    if (captureStderr_ && stderr_.Begin()) undo_.Push(&NcursesTerminal::EndStderrCapture, this);
    if (tcgetattr(outFd_, &original_) == 0) {
        haveOriginal_ = true;
        undo_.Push(&NcursesTerminal::RestoreTermios, this);
    }

    inFile_ = fdopen(fcntl(inFd_, F_DUPFD_CLOEXEC, 3), "r");
    outFile_ = fdopen(fcntl(outFd_, F_DUPFD_CLOEXEC, 3), "w");
    if (!inFile_ || !outFile_) throw TerminalError("Terminal nelze otevrit");
    // A terminal type without a description is refused before newterm, which would keep
    // memory of its failed attempt.
    int found = 0;
    if (setupterm(termName.c_str(), outFd_, &found) != OK)
        throw TerminalError("Neznamy typ terminalu: " + termName);
    // A type that cannot place the cursor, clear or draw frames would leave a blank or a
    // garbled screen while keys still act; it is refused as an unknown one.
    const bool usable = CanShowTheScreen();
    del_curterm(cur_term);
    if (!usable) throw TerminalError("Neznamy typ terminalu: " + termName);
    // The signal handlers are in place before this, so ncurses installs none of its own.
    screen_ = newterm(termName.c_str(), outFile_, inFile_);
    if (!screen_) throw TerminalError("Neznamy typ terminalu: " + termName);
    set_term(screen_);
    xtermMeta_ = termName.starts_with("xterm");
    mouse_ = !Capability("kmous").empty();
    BuildLeaveSequence();
    onScreen_.store(true);
    undo_.Push(&NcursesTerminal::LeaveScreenRaw, this);

    if (has_colors() && start_color() == OK) {
        if (COLORS >= 16)
            depth_ = ColorDepth::Colors16;
        else if (COLORS >= 8)
            depth_ = ColorDepth::Colors8;
    }
    EnterScreenModes();
    CheckSize();
    Screen::Resize(COLS, LINES);
    Repaint();
}

void NcursesTerminal::EnterScreenModes() {
    raw();
    noecho();
    nonl();
    // ncurses reads nothing: the input is ours. Without this its refresh would peek at it.
    typeahead(-1);
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    // raw() switched the signal keys off; Ctrl-\ and Ctrl-Z are wanted as signals. Ctrl-C is
    // a key: the program ends on it as on Alt-X, with its questions, and office users press
    // it by habit to copy.
    termios t;
    if (tcgetattr(outFd_, &t) == 0) {
        t.c_lflag |= ISIG;
        t.c_cc[VINTR] = _POSIX_VDISABLE;
        tcsetattr(outFd_, TCSANOW, &t);
    }
    def_prog_mode();
    std::string on;
    if (mouse_) on += kMouseOn;
    if (xtermMeta_) on += kMetaOn;
    WriteRaw(on);
}

void NcursesTerminal::BuildLeaveSequence() {
    std::string s;
    if (mouse_) s += kMouseOff;
    if (xtermMeta_) s += kMetaOff;
    s += Capability("sgr0");
    s += Capability("cnorm");
    const std::string rmcup = Capability("rmcup");
    // Without an alternate screen the desktop would stay under the shell's prompt.
    altScreen_ = !rmcup.empty();
    clear_ = Capability("clear");
    s += altScreen_ ? rmcup : clear_;
    leaveLength_ = std::min(s.size(), sizeof leave_);
    std::memcpy(leave_, s.data(), leaveLength_);
}

NcursesTerminal::~NcursesTerminal() {
    Suspend();
    if (!altScreen_) WriteRaw(clear_);
    undo_.RunAll();
    delscreen(screen_);
    std::fclose(inFile_);
    std::fclose(outFile_);
    if (ownFd_ >= 0) close(ownFd_);
}

void NcursesTerminal::Suspend() {
    if (!onScreen_.load()) return;
    std::string off;
    if (mouse_) off += kMouseOff;
    if (xtermMeta_) off += kMetaOff;
    WriteRaw(off);
    endwin(); // attributes, cursor, the normal screen and the terminal modes of the start
    onScreen_.store(false);
    if (haveOriginal_) tcsetattr(outFd_, TCSADRAIN, &original_);
    std::fflush(stderr);
    stderr_.End();
}

void NcursesTerminal::Resume() {
    if (onScreen_.load()) return;
    if (captureStderr_) stderr_.Begin();
    onScreen_.store(true);
    reset_prog_mode();
    EnterScreenModes();
    if (CheckSize())
        PushResize();
    else
        Repaint();
}

void NcursesTerminal::PushResize() {
    TermEvent e;
    e.kind = TermEventKind::Resize;
    e.x = Width();
    e.y = Height();
    events_.push_back(e);
}

void NcursesTerminal::WriteRaw(const std::string& bytes) const {
    if (bytes.empty()) return;
    std::fflush(outFile_);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(outFd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

bool NcursesTerminal::CheckSize() {
    winsize ws = {};
    if (ioctl(outFd_, TIOCGWINSZ, &ws) != 0) return false;
    int w = ws.ws_col;
    int h = ws.ws_row;
    // A terminal that reports no size (a serial console, a pty nobody sized) gets the size of
    // the environment, else 80 by 24, as ncurses does.
    if (w == 0 || h == 0) {
        w = SizeFromEnvironment("COLUMNS");
        h = SizeFromEnvironment("LINES");
        if (w == 0 || h == 0) {
            w = 80;
            h = 24;
        }
    }
    if (w == Width() && h == Height() && w == COLS && h == LINES) return false;
    resize_term(h, w);
    Screen::Resize(w, h);
    return true;
}

void NcursesTerminal::Repaint() {
    std::fill(shown_.begin(), shown_.end(), kUnknown);
    clearok(curscr, TRUE);
    Flush();
}

short NcursesTerminal::PairOf(int fg, int bg) {
    short& pair = pairs_[static_cast<std::size_t>(fg * 16 + bg)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        if (init_pair(nextPair_, static_cast<short>(fg), static_cast<short>(bg)) == OK)
            pair = nextPair_++;
    }
    return pair;
}

void NcursesTerminal::DrawCell(int x, int y, Cell cell) {
    const TextStyle style = MapAttribute(cell.attr, depth_);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.reverse) attrs |= A_REVERSE;
    if (style.underline) attrs |= A_UNDERLINE;
    const short pair = depth_ == ColorDepth::Mono ? 0 : PairOf(style.fg, style.bg);

    char32_t ch = cell.ch;
    // Control characters are shown as the DOS screen showed them.
    if (ch < 0x20 || ch == 0x7F) ch = ScreenGlyphs::ToUnicode(static_cast<std::uint8_t>(ch));
    if (ch == 0) ch = U' ';
    wchar_t text[2] = {static_cast<wchar_t>(ch), 0};
    if (utf8_) {
        if (wcwidth(text[0]) != 1) text[0] = L'?';
    } else {
        const FallbackGlyph g = GlyphFallback(ch);
        text[0] = static_cast<wchar_t>(static_cast<unsigned char>(g.ch));
        if (g.lineDrawing) attrs |= A_ALTCHARSET;
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    // The bottom-right cell reports an error because the cursor cannot move on; it is drawn.
    mvadd_wch(y, x, &cc);
}

void NcursesTerminal::Flush() {
    cellsWritten_ = 0;
    if (!onScreen_.load()) return;
    const int w = Width();
    const int h = Height();
    if (w != shownWidth_ || h != shownHeight_) {
        shown_.assign(static_cast<std::size_t>(w) * h, kUnknown);
        shownWidth_ = w;
        shownHeight_ = h;
        clearok(curscr, TRUE);
    }
    const int drawW = std::min(w, COLS);
    const int drawH = std::min(h, LINES);
    for (int y = 0; y < drawH; ++y) {
        for (int x = 0; x < drawW; ++x) {
            const Cell cell = At(x, y);
            Cell& shown = shown_[static_cast<std::size_t>(y) * w + x];
            if (cell == shown) continue;
            DrawCell(x, y, cell);
            shown = cell;
            ++cellsWritten_;
        }
    }
    const bool cursor = CursorVisible() && CursorX() >= 0 && CursorY() >= 0 && CursorX() < drawW &&
                        CursorY() < drawH;
    curs_set(cursor ? 1 : 0);
    if (cursor) move(CursorY(), CursorX());
    wnoutrefresh(stdscr);
    doupdate();
}

void NcursesTerminal::Beep() {
    if (onScreen_.load()) beep();
}

TermEvent NcursesTerminal::Next(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto since = [](Clock::time_point t) {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
    };
    for (;;) {
        HandleNotes(relay_.Take());
        if (!events_.empty()) {
            const TermEvent e = events_.front();
            events_.pop_front();
            return e;
        }
        if (hungUp_) {
            TermEvent e;
            e.kind = TermEventKind::Hangup;
            return e;
        }
        // A lone ESC, or the start of a sequence, that nothing followed in time.
        if (decoder_.Pending() && since(lastByte_) >= escDelayMs_) {
            std::vector<TermEvent> out;
            decoder_.Idle(out);
            events_.insert(events_.end(), out.begin(), out.end());
            continue;
        }
        int wait = -1;
        if (timeoutMs >= 0) {
            wait = timeoutMs - since(start);
            if (wait <= 0) return {};
        }
        if (decoder_.Pending()) {
            const int escWait = std::max(escDelayMs_ - since(lastByte_), 1);
            wait = wait < 0 ? escWait : std::min(wait, escWait);
        }

        pollfd fds[2] = {{inFd_, POLLIN, 0}, {relay_.Fd(), POLLIN, 0}};
        const int ready = poll(fds, 2, wait);
        if (ready < 0) {
            if (errno != EINTR && errno != EAGAIN) hungUp_ = true;
            continue;
        }
        if (ready == 0) continue; // the loop decides: a lone ESC, or the time is up
        if (fds[0].revents & POLLIN) {
            char buffer[512];
            const ssize_t n = read(inFd_, buffer, sizeof buffer);
            if (n > 0) {
                lastByte_ = Clock::now();
                std::vector<TermEvent> out;
                decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), out);
                events_.insert(events_.end(), out.begin(), out.end());
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                hungUp_ = true; // the terminal is gone
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            hungUp_ = true;
        }
    }
}

void NcursesTerminal::HandleNotes(unsigned notes) {
    if (notes == 0) return;
    if (notes & SignalRelay::Suspend) {
        Suspend();
        relay_.StopProcess();
        Resume(); // also sees a size change
        notes &= ~(SignalRelay::Continue | SignalRelay::Resize);
    }
    if (notes & SignalRelay::Resize) {
        // At a new size the application draws everything anew and the next Flush writes it
        // all; at the same size only the terminal has to be told again what it shows.
        if (onScreen_.load()) {
            if (CheckSize())
                PushResize();
            else
                Repaint();
        }
    } else if (notes & SignalRelay::Continue) {
        // Stopped from outside (SIGSTOP): the screen may hold anything now.
        Repaint();
    }
    if (notes & SignalRelay::Terminate) {
        TermEvent e;
        e.kind = TermEventKind::Terminate;
        events_.push_back(e);
    }
    if (notes & SignalRelay::Hangup) hungUp_ = true;
}

void NcursesTerminal::RestoreTermios(void* self) {
    auto* t = static_cast<NcursesTerminal*>(self);
    tcsetattr(t->outFd_, TCSANOW, &t->original_);
}

void NcursesTerminal::EndStderrCapture(void* self) {
    static_cast<NcursesTerminal*>(self)->stderr_.End();
}

void NcursesTerminal::LeaveScreenRaw(void* self) {
    auto* t = static_cast<NcursesTerminal*>(self);
    if (!t->onScreen_.exchange(false)) return;
    std::size_t done = 0;
    while (done < t->leaveLength_) {
        const ssize_t n = write(t->outFd_, t->leave_ + done, t->leaveLength_ - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace dvor
