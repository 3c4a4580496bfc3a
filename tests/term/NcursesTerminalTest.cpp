// The ncurses backend on a pseudo-terminal: what it does to the terminal modes, what it
// writes, and the events it makes of bytes and signals.
#include "term/NcursesTerminal.h"
#include "term/Keys.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace dvor;

namespace {

// A pseudo-terminal whose output is read all the time, so the backend never blocks on it.
class Pty {
  public:
    Pty() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        grantpt(master_);
        unlockpt(master_);
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        SetSize(80, 25);
        reader_ = std::thread([this] { Read(); });
    }
    ~Pty() {
        stop_ = true;
        reader_.join();
        close(slave_);
        close(master_);
    }
    int Slave() const { return slave_; }
    void SetSize(int w, int h) const {
        winsize ws = {};
        ws.ws_col = static_cast<unsigned short>(w);
        ws.ws_row = static_cast<unsigned short>(h);
        ioctl(master_, TIOCSWINSZ, &ws);
    }
    void Type(const std::string& bytes) const {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // What the backend wrote, once it has been read from the master side.
    std::string Output() {
        // The reader reads under the lock, so once nothing is left unread all of it is here.
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                pollfd p = {master_, POLLIN, 0};
                if (poll(&p, 1, 0) == 0) return output_;
            }
            usleep(1000);
        }
    }
    void ClearOutput() {
        Output();
        std::lock_guard<std::mutex> lock(mutex_);
        output_.clear();
    }

  private:
    void Read() {
        char buffer[4096];
        while (!stop_) {
            pollfd p = {master_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    int master_ = -1;
    int slave_ = -1;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string output_;
};

bool SameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class NcursesTerminalTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LC_CTYPE", "C.UTF-8", 1); }
    TerminalOptions Options(const char* term = "xterm-256color") const {
        TerminalOptions o;
        o.inFd = pty_.Slave();
        o.outFd = pty_.Slave();
        o.termName = term;
        o.captureStderr = false;
        o.escDelayMs = 10;
        return o;
    }
    termios Modes() const {
        termios t = {};
        tcgetattr(pty_.Slave(), &t);
        return t;
    }
    Pty pty_;
};

TEST_F(NcursesTerminalTest, TakesTheTerminalAndGivesItBackAsItWas) {
    const termios before = Modes();
    ASSERT_TRUE(before.c_lflag & ECHO);
    ASSERT_TRUE(before.c_lflag & ICANON);
    {
        NcursesTerminal term(Options());
        EXPECT_EQ(term.Width(), 80);
        EXPECT_EQ(term.Height(), 25);
        const termios during = Modes();
        EXPECT_FALSE(during.c_lflag & ECHO);
        EXPECT_FALSE(during.c_lflag & ICANON);
        EXPECT_TRUE(during.c_lflag & ISIG); // Ctrl-\ and Ctrl-Z stay signals
        EXPECT_EQ(during.c_cc[VSUSP], before.c_cc[VSUSP]);
        EXPECT_EQ(during.c_cc[VINTR], _POSIX_VDISABLE); // Ctrl-C is a key
        EXPECT_FALSE(during.c_iflag & IXON);
        EXPECT_FALSE(during.c_iflag & ICRNL);
        const std::string out = pty_.Output();
        EXPECT_NE(out.find("\033[?1049h"), std::string::npos);            // the alternate screen
        EXPECT_NE(out.find("\033[?1002h\033[?1006h"), std::string::npos); // the mouse

        // Given back for a while, as for a shell, then taken again.
        term.Suspend();
        EXPECT_TRUE(SameModes(Modes(), before));
        term.Resume();
        EXPECT_FALSE(Modes().c_lflag & ECHO);
        pty_.ClearOutput();
    }
    EXPECT_TRUE(SameModes(Modes(), before));
    const std::string out = pty_.Output();
    EXPECT_NE(out.find("\033[?1006l\033[?1002l"), std::string::npos);
    EXPECT_NE(out.find("\033[?1049l"), std::string::npos);
}

TEST_F(NcursesTerminalTest, AnUnknownTerminalTypeIsRefusedWithoutHarm) {
    const termios before = Modes();
    EXPECT_THROW(NcursesTerminal term(Options("no-such-terminal")), TerminalError);
    EXPECT_TRUE(SameModes(Modes(), before));
    // Nothing stays behind: a new terminal can be made at once.
    NcursesTerminal term(Options());
    EXPECT_EQ(term.Width(), 80);
}

// Types that cannot place the cursor, clear the screen or draw the frames are refused with
// the message of an unknown type; the usual ones are taken.
TEST_F(NcursesTerminalTest, TerminalTypesThatCannotShowTheScreenAreRefused) {
    const termios before = Modes();
    for (const char* name : {"dumb", "vt52"}) {
        try {
            NcursesTerminal term(Options(name));
            ADD_FAILURE() << name << " was taken";
        } catch (const TerminalError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Neznamy typ terminalu: ") + name);
        }
        EXPECT_TRUE(SameModes(Modes(), before)) << name;
    }
    for (const char* name :
         {"xterm-256color", "tmux-256color", "screen", "linux", "vt100", "xterm", "rxvt-unicode"})
        EXPECT_NO_THROW(NcursesTerminal term(Options(name))) << name;
}

// A pty with no size set: the environment's size, else 80 by 24.
TEST_F(NcursesTerminalTest, ATerminalWithoutASizeTakesTheEnvironmentsOrEightyByTwentyFour) {
    pty_.SetSize(0, 0);
    const char* lines = std::getenv("LINES");
    const char* columns = std::getenv("COLUMNS");
    const std::string oldLines = lines ? lines : "", oldColumns = columns ? columns : "";
    unsetenv("LINES");
    unsetenv("COLUMNS");
    {
        NcursesTerminal term(Options());
        EXPECT_EQ(term.Width(), 80);
        EXPECT_EQ(term.Height(), 24);
    }
    setenv("COLUMNS", "100", 1);
    setenv("LINES", "30", 1);
    {
        NcursesTerminal term(Options());
        EXPECT_EQ(term.Width(), 100);
        EXPECT_EQ(term.Height(), 30);
    }
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (lines) setenv("LINES", oldLines.c_str(), 1);
    if (columns) setenv("COLUMNS", oldColumns.c_str(), 1);
}

// A terminal without an alternate screen is cleared at the end, so the desktop does not
// stay under the shell's prompt; padding marks never reach the terminal.
TEST_F(NcursesTerminalTest, ATerminalWithoutAnAlternateScreenIsClearedAtTheEnd) {
    {
        NcursesTerminal term(Options("vt100"));
        term.Put(0, 0, Cell{U'X', 0x07});
        term.Flush();
        pty_.ClearOutput();
    }
    const std::string out = pty_.Output();
    EXPECT_NE(out.find("\033[H\033[J"), std::string::npos) << out;
    EXPECT_EQ(out.find("$<"), std::string::npos) << out;
}

TEST_F(NcursesTerminalTest, ColourDepthFollowsTheTerminalType) {
    struct Case {
        const char* term;
        ColorDepth depth;
    };
    const Case cases[] = {
        {"xterm-256color", ColorDepth::Colors16},
        {"tmux-256color", ColorDepth::Colors16},
        {"screen-256color", ColorDepth::Colors16},
        {"xterm", ColorDepth::Colors8},
        {"linux", ColorDepth::Colors8},
        {"vt100", ColorDepth::Mono},
    };
    for (const Case& c : cases) {
        NcursesTerminal term(Options(c.term));
        EXPECT_EQ(term.Depth(), c.depth) << c.term;
    }
}

TEST_F(NcursesTerminalTest, WritesOnlyTheCellsThatChanged) {
    NcursesTerminal term(Options());
    ASSERT_TRUE(term.Utf8());
    term.Flush();
    EXPECT_EQ(term.CellsWritten(), 0);

    pty_.ClearOutput();
    term.Put(3, 2, {U'\u00B0', 0x1E});
    term.Put(79, 24, {U'\u2554', 0x70}); // the bottom-right corner
    term.Flush();
    EXPECT_EQ(term.CellsWritten(), 2);
    const std::string out = pty_.Output();
    EXPECT_NE(out.find("\xC2\xB0"), std::string::npos);
    EXPECT_NE(out.find("\xE2\x95\x94"), std::string::npos);

    term.Put(3, 2, {U'\u00B0', 0x1E}); // the same again
    term.Flush();
    EXPECT_EQ(term.CellsWritten(), 0);
    term.Put(3, 2, {U'\u00B0', 0x1F}); // only the colour changes
    term.Flush();
    EXPECT_EQ(term.CellsWritten(), 1);
}

TEST_F(NcursesTerminalTest, BytesBecomeKeysAndMouseEvents) {
    NcursesTerminal term(Options());
    pty_.Type("\x1b[1;2R"
              "a\x1b[<0;5;3M\x1b[<2;5;3M\x1bx\x03");
    struct Expected {
        TermEventKind kind;
        std::uint16_t keyCode;
        int x, y;
    };
    const Expected expected[] = {
        {TermEventKind::Key, Keys::kbShiftF3, 0, 0}, {TermEventKind::Key, 'a', 0, 0},
        {TermEventKind::MouseDown, 0, 4, 2},         {TermEventKind::Key, Keys::kbAltX, 0, 0},
        {TermEventKind::Key, Keys::kbCtrlC, 0, 0},
    };
    for (const Expected& want : expected) {
        const TermEvent e = term.Next(2000);
        EXPECT_EQ(e.kind, want.kind);
        EXPECT_EQ(e.keyCode, want.keyCode);
        EXPECT_EQ(e.x, want.x);
        EXPECT_EQ(e.y, want.y);
    }
    // A lone ESC is the Esc key once nothing follows it.
    pty_.Type("\x1b");
    const TermEvent esc = term.Next(2000);
    EXPECT_EQ(esc.kind, TermEventKind::Key);
    EXPECT_EQ(esc.keyCode, Keys::kbEsc);
    // Nothing typed: the wait ends empty.
    EXPECT_EQ(term.Next(0).kind, TermEventKind::Nothing);
}

TEST_F(NcursesTerminalTest, SignalsBecomeEvents) {
    NcursesTerminal term(Options());
    raise(SIGTERM);
    EXPECT_EQ(term.Next(2000).kind, TermEventKind::Terminate);
    raise(SIGINT);
    EXPECT_EQ(term.Next(2000).kind, TermEventKind::Terminate);
    raise(SIGQUIT);
    EXPECT_EQ(term.Next(2000).kind, TermEventKind::Terminate);
    raise(SIGHUP);
    EXPECT_EQ(term.Next(2000).kind, TermEventKind::Hangup);
    // The terminal is gone for good: every later wait answers Hangup at once.
    EXPECT_EQ(term.Next(-1).kind, TermEventKind::Hangup);
}

TEST_F(NcursesTerminalTest, ResizeDownToOneCellAndBack) {
    NcursesTerminal term(Options());
    for (const auto& [w, h] : {std::pair{1, 1}, {40, 10}, {132, 50}, {80, 25}}) {
        pty_.SetSize(w, h);
        raise(SIGWINCH);
        const TermEvent e = term.Next(2000);
        ASSERT_EQ(e.kind, TermEventKind::Resize) << w << "x" << h;
        EXPECT_EQ(e.x, w);
        EXPECT_EQ(e.y, h);
        EXPECT_EQ(term.Width(), w);
        EXPECT_EQ(term.Height(), h);
        // The screen is blank at its new size and everything is written at the next Flush.
        for (int x = 0; x < 90; ++x)
            term.Put(x, 0, {U'x', 0x1F});
        term.SetCursor(85, 0, true); // outside at the small sizes
        term.Flush();
        EXPECT_EQ(term.CellsWritten(), w * h);
    }
    // A size signal without a change repaints and reports nothing.
    raise(SIGWINCH);
    EXPECT_EQ(term.Next(50).kind, TermEventKind::Nothing);
}

} // namespace
