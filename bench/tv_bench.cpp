// Full repaint of an 80 by 25 desktop with two result-like windows and a dialog.
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/Application.h"
#include "tv/Button.h"
#include "tv/CheckBoxes.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/MenuBar.h"
#include "tv/ScrollBar.h"
#include "tv/Scroller.h"
#include "tv/StaticText.h"
#include "tv/StatusLine.h"
#include "tv/Window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// Stands in for a result table: 33 fixed text lines, more than the 21 rows visible inside a window
// 23 rows high, so the vertical bar has a real range. There is no horizontal bar, and Draw ignores
// a horizontal offset.
class LinesView : public TScroller {
  public:
    LinesView(const TRect& bounds, TScrollBar* v) : TScroller(bounds, nullptr, v) {
        for (int i = 0; i < 33; ++i)
            lines_.push_back("  " + std::to_string(i) + "       1234.5     -250     8000");
        SetLimit(128, static_cast<int>(lines_.size()));
    }
    void Draw() override {
        for (int y = 0; y < Size().y; ++y) {
            // Each row starts as a full width of blanks, so a short line, or a row past the last
            // line, overwrites whatever was on the screen there.
            TDrawBuffer b;
            b.MoveChar(0, U' ', GetColor(1), Size().x);
            // A negative sum would turn into a huge unsigned index, so the single comparison below
            // guards both ends of lines_.
            std::size_t i = static_cast<std::size_t>(Delta().y + y);
            if (i < lines_.size()) b.MoveStr(0, lines_[i], GetColor(1), Size().x);
            WriteLine(0, y, Size().x, 1, b);
        }
    }

  private:
    std::vector<std::string> lines_;
};

class BenchApp : public TApplication {
  public:
    // InitViews is called here rather than left to the base constructor, because virtual calls
    // reach the overrides below only once construction has got to BenchApp.
    BenchApp(Screen& s, TermInput& in) : TApplication(s, in) { InitViews(); }

  protected:
    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
        TMenu menu;
        // Konec carries the same key code and command, 0x2D00 and 115, as the Alt-X item of the
        // status line; change them together.
        menu.items = {TSubMenu("~≡~", 11, {TMenuItem("~K~onec", 115, 0x2D00, 16, "Alt-X")}),
                      TSubMenu("~V~ypocet", 30, {TMenuItem("Dalsi ~f~asada", 103, 0x3D00, 30)}),
                      TSubMenu("Vy~p~is", 12, {TMenuItem("~T~iskarna", 105, 0x5900, 22)})};
        return std::make_unique<TMenuBar>(r, std::move(menu));
    }
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& r) override {
        return std::make_unique<TStatusLine>(
            r, std::vector<TStatusDef>{TStatusDef(0, 0xFFFF,
                                                  {TStatusItem("~F1~Help", 0x3B00, cmHelp),
                                                   TStatusItem("~Alt-X~Exit", 0x2D00, 115),
                                                   TStatusItem("~F10~Menu", 0x4400, cmMenu)})});
    }
};

void InsertResults(BenchApp& app, TRect bounds, const char* title) {
    auto w = std::make_unique<TWindow>(bounds, title, 0);
    // Assigning, not adding, the flag drops every other window flag, leaving a window that can
    // only be moved.
    w->flags = wfMove;
    // The bar has to exist before the LinesView, whose constructor takes it. The pointer is only
    // borrowed.
    TScrollBar* bar = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inside = w->GetExtent();
    // One cell is taken off each side so that the view leaves the frame free: 71 by 23 becomes 69
    // by 21.
    inside.Grow(-1, -1);
    w->Insert(std::make_unique<LinesView>(inside, bar));
    app.InsertWindow(std::move(w));
}

// The two windows overlap and the centred dialog covers part of both, so a repaint has to deal
// with hidden areas as well. All views are built before the loop, and only Redraw and the read of
// one cell are timed.
void BM_FullRedraw(benchmark::State& state) {
    MemoryScreen screen(80, 25);
    ScriptedInput input;
    BenchApp app(screen, input);
    InsertResults(app, TRect(2, 0, 73, 23), "Vysledky cele mistnosti");
    InsertResults(app, TRect(13, 0, 75, 23), "Vysledky posledni fasady");
    TDialog dialog(TRect(0, 0, 64, 15), "Zadej hodnoty pro celou mistnost");
    dialog.options |= ofCentered;
    for (int row = 0; row < 8; ++row) {
        // Insert hands back a plain pointer to the line, which the label of the same row needs as
        // its link, so the line must be inserted first. The rows occupy y = 2 to 9, just above the
        // check boxes at 10.
        auto* line =
            dialog.Insert(std::make_unique<TInputLine>(TRect(43, 2 + row, 52, 3 + row), 8));
        line->SetText("  200.0");
        dialog.Insert(std::make_unique<TLabel>(TRect(1, 2 + row, 42, 3 + row),
                                               "Vnitrni teplota vzduchu ve °C", line));
    }
    dialog.Insert(std::make_unique<TCheckBoxes>(
        TRect(2, 10, 39, 12), std::vector<std::string>{"Pocitat vnitrni zateze", "Ukladat"}));
    dialog.Insert(std::make_unique<TButton>(TRect(15, 11, 25, 13), "~O~k", cmOK, bfDefault));
    dialog.Insert(std::make_unique<TButton>(TRect(28, 11, 38, 13), "Zrus", cmCancel, bfNormal));
    dialog.Insert(std::make_unique<TStaticText>(TRect(2, 13, 50, 14),
                                                "Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\""));
    dialog.SelectFirst();
    app.DeskTop()->InsertView(dialog);
    for (auto _ : state) {
        app.Redraw();
        // Column 40 lies inside the dialog, which spans columns 8 to 71 when centred on 80.
        // Reading a cell keeps the painted result in use.
        benchmark::DoNotOptimize(screen.At(40, 12));
    }
    // The dialog is a local object inserted by reference. Being declared after app, it is
    // destroyed first, so without this call the desktop would be left pointing at a dead view.
    app.DeskTop()->Remove(&dialog);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
