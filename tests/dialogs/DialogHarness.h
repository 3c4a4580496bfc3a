#pragma once

#include "model/Input.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "term/TermEvent.h"
#include "tv/Application.h"
#include "tv/MenuBar.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace dvor {

// The scripted terminal input of the tests.
using DialogScript = ScriptedInput;

// An application as the program lays it out at 80 by 25: a menu bar on the top line (here
// without titles), the desktop on rows 1 to 23 and the status line at the bottom.
class DialogApp : public TApplication {
  public:
    DialogApp(Screen& screen, TermInput& input) : TApplication(screen, input) { InitViews(); }

  protected:
    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
        return std::make_unique<TMenuBar>(r, TMenu{});
    }
};

// The screen, the scripted keys, the application and a fresh input with its defaults.
struct DialogHarness {
    MemoryScreen screen{80, 25};
    DialogScript script;
    DialogApp app{screen, script};
    Input input;

    // The rows of a dialog of the given size, centred on the desktop (rows 1 to 23).
    std::string Centred(int width, int height) const {
        const int x0 = (80 - width) / 2;
        const int y0 = 1 + (23 - height) / 2;
        std::string out;
        for (int y = y0; y < y0 + height; ++y) {
            if (y > y0) out += '\n';
            out += Cut(screen.RowText(y), x0, width);
        }
        return out;
    }
    // The message box of 40 by 9 as it is shown.
    std::string Box() const { return Centred(40, 9); }
    // The text area of the message box (34 by 4 from column 3 of row 2), each row without its
    // trailing blanks, empty rows at the end left out.
    std::string BoxText() const {
        std::string out;
        std::string pending;
        for (int y = 8 + 2; y < 8 + 6; ++y) {
            std::string row = Cut(screen.RowText(y), 20 + 3, 34);
            row.erase(row.find_last_not_of(' ') + 1);
            if (y > 8 + 2) pending += '\n';
            if (row.empty()) continue;
            out += pending + row;
            pending.clear();
        }
        return out;
    }
    // Takes the message box's text when the program reads the next key.
    void BoxTextAt(std::string& into) {
        script.Then([this, &into] { into = BoxText(); });
    }

    // Takes a snapshot of a centred dialog when the program reads the next key.
    void SnapAt(std::string& into, int width, int height) {
        script.Then([this, &into, width, height] { into = Centred(width, height); });
    }

  private:
    // Characters x0 to x0+width of a UTF-8 row.
    static std::string Cut(const std::string& row, int x0, int width) {
        std::string out;
        int col = 0;
        for (std::size_t i = 0; i < row.size();) {
            std::size_t n = 1;
            const auto c = static_cast<unsigned char>(row[i]);
            if (c >= 0xF0)
                n = 4;
            else if (c >= 0xE0)
                n = 3;
            else if (c >= 0xC0)
                n = 2;
            if (col >= x0 && col < x0 + width) out.append(row, i, n);
            i += n;
            ++col;
        }
        return out;
    }
};

inline std::string Lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        if (!out.empty() || r != *rows.begin()) out += '\n';
        out += r;
    }
    return out;
}

inline ::testing::AssertionResult SameScreen(const std::string& actual,
                                             const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n--- shown ---\n"
                                         << actual << "\n--- expected ---\n"
                                         << expected << "\n";
}

#define EXPECT_SCREEN(actual, ...) EXPECT_TRUE(SameScreen((actual), Lines(__VA_ARGS__)))

} // namespace dvor
