#pragma once

#include "term/Keys.h"
#include "term/TermEvent.h"

#include <deque>
#include <functional>
#include <string>

namespace dvor {

// A terminal input for tests: it hands out the queued events, and runs the queued actions
// when the program reads the terminal at that point of the script (by then the screen shows
// everything before it), so a test can look at the screen in the middle of a modal loop.
// Once the script is dry it answers Esc a few times, so a modal loop under test ends, and
// then Terminate, so that a top-level loop ends as well.
class ScriptedInput : public TermInput {
  public:
    static constexpr int kDryEscapes = 3;

    ScriptedInput& Key(std::uint16_t keyCode, char32_t ch = 0) {
        return Push({TermEventKind::Key, keyCode, ch, 0, 0});
    }
    ScriptedInput& Type(const std::string& ascii) {
        for (unsigned char c : ascii)
            Key(c, c);
        return *this;
    }
    ScriptedInput& Enter() { return Key(Keys::kbEnter); }
    ScriptedInput& Esc() { return Key(Keys::kbEsc); }
    ScriptedInput& Tab(int times = 1) {
        for (int i = 0; i < times; ++i)
            Key(Keys::kbTab);
        return *this;
    }
    ScriptedInput& Down(int x, int y) { return Push({TermEventKind::MouseDown, 0, 0, x, y}); }
    ScriptedInput& Move(int x, int y) { return Push({TermEventKind::MouseMove, 0, 0, x, y}); }
    ScriptedInput& Up(int x, int y) { return Push({TermEventKind::MouseUp, 0, 0, x, y}); }
    ScriptedInput& Click(int x, int y) { return Down(x, y).Up(x, y); }
    // A press of the left button alone (what acts on the press, as a close box, ends there).
    ScriptedInput& Press(int x, int y) { return Down(x, y); }
    ScriptedInput& Resize(int w, int h) { return Push({TermEventKind::Resize, 0, 0, w, h}); }
    ScriptedInput& Terminate() { return Push({TermEventKind::Terminate, 0, 0, 0, 0}); }
    ScriptedInput& Push(const TermEvent& e) {
        steps_.push_back({e, {}});
        return *this;
    }
    ScriptedInput& Then(std::function<void()> action) {
        steps_.push_back({{}, std::move(action)});
        return *this;
    }

    bool Empty() const { return steps_.empty(); }
    // Reads of the terminal in all, and those after the script ran dry.
    int Reads() const { return reads_; }
    int DryReads() const { return dry_; }

    TermEvent Next(int) override {
        ++reads_;
        while (!steps_.empty() && steps_.front().action) {
            auto action = std::move(steps_.front().action);
            steps_.pop_front();
            action();
        }
        if (steps_.empty()) {
            if (++dry_ > kDryEscapes) return {TermEventKind::Terminate, 0, 0, 0, 0};
            return {TermEventKind::Key, Keys::kbEsc, 0, 0, 0};
        }
        TermEvent e = steps_.front().event;
        steps_.pop_front();
        return e;
    }

  private:
    struct Step {
        TermEvent event;
        std::function<void()> action;
    };
    std::deque<Step> steps_;
    int reads_ = 0;
    int dry_ = 0;
};

} // namespace dvor
