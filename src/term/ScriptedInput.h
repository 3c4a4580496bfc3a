#pragma once

#include "term/Keys.h"
#include "term/TermEvent.h"

#include <deque>

// A terminal input for tests: it hands out the queued events, and once the queue is dry it
// answers Esc, so a modal loop under test always ends; after kDryEscapes such answers it
// answers Terminate, so that a top-level loop ends as well.
class ScriptedInput : public TermInput {
  public:
    void Key(std::uint16_t keyCode, char32_t ch = 0) {
        events_.push_back({TermEventKind::Key, keyCode, ch, 0, 0});
    }
    void Type(const char* ascii) {
        for (; *ascii; ++ascii)
            Key(static_cast<unsigned char>(*ascii), static_cast<unsigned char>(*ascii));
    }
    void Push(const TermEvent& e) { events_.push_back(e); }
    bool Empty() const { return events_.empty(); }
    int DryReads() const { return dryReads_; }

    static constexpr int kDryEscapes = 50;

    TermEvent Next(int) override {
        if (events_.empty()) {
            if (++dryReads_ > kDryEscapes) return {TermEventKind::Terminate, 0, 0, 0, 0};
            return {TermEventKind::Key, Keys::kbEsc, 0, 0, 0};
        }
        TermEvent e = events_.front();
        events_.pop_front();
        return e;
    }

  private:
    std::deque<TermEvent> events_;
    int dryReads_ = 0;
};
