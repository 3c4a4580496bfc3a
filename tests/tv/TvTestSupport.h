#pragma once

#include "term/Keys.h"
#include "term/Screen.h"
#include "term/TermEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Terminal input for the framework's tests: queued events, and actions that run when the
// program reads the terminal (by then it has repainted the screen), to take snapshots in the
// middle of a modal loop. Dry, it answers Esc a few times and then Terminate, so every loop
// ends.
class TestInput : public TermInput {
  public:
    TestInput& Key(std::uint16_t keyCode, char32_t ch = 0) {
        return Push({TermEventKind::Key, keyCode, ch, 0, 0});
    }
    TestInput& Type(const std::string& ascii) {
        for (unsigned char c : ascii)
            Key(c, c);
        return *this;
    }
    TestInput& Down(int x, int y) { return Push({TermEventKind::MouseDown, 0, 0, x, y}); }
    TestInput& Move(int x, int y) { return Push({TermEventKind::MouseMove, 0, 0, x, y}); }
    TestInput& Up(int x, int y) { return Push({TermEventKind::MouseUp, 0, 0, x, y}); }
    TestInput& Click(int x, int y) { return Down(x, y).Up(x, y); }
    TestInput& Resize(int w, int h) { return Push({TermEventKind::Resize, 0, 0, w, h}); }
    TestInput& Terminate() { return Push({TermEventKind::Terminate, 0, 0, 0, 0}); }
    TestInput& Push(const TermEvent& e) {
        steps_.push_back({e, {}});
        return *this;
    }
    // Runs when the program reads the terminal at this point of the script.
    TestInput& Then(std::function<void()> action) {
        steps_.push_back({{}, std::move(action)});
        return *this;
    }

    TermEvent Next(int) override {
        ++reads_;
        while (!steps_.empty() && steps_.front().action) {
            auto action = std::move(steps_.front().action);
            steps_.pop_front();
            action();
        }
        if (steps_.empty()) {
            if (++dry_ > 3) return {TermEventKind::Terminate, 0, 0, 0, 0};
            return {TermEventKind::Key, Keys::kbEsc, 0, 0, 0};
        }
        TermEvent e = steps_.front().event;
        steps_.pop_front();
        return e;
    }
    bool Empty() const { return steps_.empty(); }
    int Reads() const { return reads_; }

  private:
    struct Step {
        TermEvent event;
        std::function<void()> action;
    };
    std::deque<Step> steps_;
    int dry_ = 0;
    int reads_ = 0;
};

// Rows first to last (inclusive) of the screen, joined by '\n'; trailing blanks kept.
inline std::string Rows(const Screen& s, int first, int last) {
    std::string out;
    for (int y = first; y <= last; ++y) {
        if (y > first) out += '\n';
        out += s.RowText(y);
    }
    return out;
}

// The part of rows first..last between columns x0 and x1 (exclusive).
inline std::string Area(const Screen& s, int x0, int first, int x1, int last) {
    std::string out;
    for (int y = first; y <= last; ++y) {
        if (y > first) out += '\n';
        for (int x = x0; x < x1; ++x) {
            char32_t ch = s.At(x, y).ch;
            char buf[5] = {};
            if (ch < 0x80) {
                buf[0] = static_cast<char>(ch);
            } else if (ch < 0x800) {
                buf[0] = static_cast<char>(0xC0 | (ch >> 6));
                buf[1] = static_cast<char>(0x80 | (ch & 0x3F));
            } else {
                buf[0] = static_cast<char>(0xE0 | (ch >> 12));
                buf[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
                buf[2] = static_cast<char>(0x80 | (ch & 0x3F));
            }
            out += buf;
        }
    }
    return out;
}

// Joins lines with '\n' so a snapshot can be written one row per line.
inline std::string Lines(std::initializer_list<const char*> rows) {
    std::string out;
    bool first = true;
    for (const char* r : rows) {
        if (!first) out += '\n';
        out += r;
        first = false;
    }
    return out;
}

// Compares a snapshot and, on a difference, shows both texts as they look on the screen.
inline ::testing::AssertionResult SameScreen(const std::string& actual,
                                             const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n--- actual ---\n"
                                         << actual << "\n--- expected ---\n"
                                         << expected << "\n";
}

// EXPECT_SCREEN(text, {"row", "row", ...}): the text equals the rows joined by '\n'.
#define EXPECT_SCREEN(actual, ...) EXPECT_TRUE(SameScreen((actual), Lines(__VA_ARGS__)))
