#pragma once

#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "term/TermEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace dvor {

// The scripted terminal input of the tests.
using TestInput = ScriptedInput;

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

} // namespace dvor
