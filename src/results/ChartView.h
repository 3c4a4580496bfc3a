#pragma once

#include "reports/LoadChart.h"
#include "tv/Window.h"

#include <string>

namespace dvor {

// How a chart is drawn: in colour with eighth blocks for the bar tops, or with a fill character
// of its own for each component (the monochrome palette, a terminal without the glyphs).
struct ChartStyle {
    bool colour = true;
    bool blocks = true;
};

// The fill character of a component (or of the building's bars) where there are no colours
// or no block glyphs.
char32_t ChartFill(ChartComponent component);

// A load chart drawn into the view's current size: the title, the legend with the maximum,
// the y axis in W with its round steps, the stacked bars above and below the zero line, a
// mark of Qcelk on each column, and the clock hours (or months) under them, the maximum's
// highlighted. Every redraw lays the chart out again, so it follows a resize.
class TChartView : public TView {
  public:
    TChartView(const TRect& bounds, LoadChart chart);

    void Draw() override;
    TPaletteRef GetPalette() const override;
    const LoadChart& Chart() const { return chart_; }
    void SetChart(LoadChart chart);

  private:
    ChartStyle Style() const;

    LoadChart chart_;
};

// A window with a chart alone: it can be moved, grown, zoomed and closed (Esc closes it too).
class TChartWindow : public TWindow {
  public:
    enum class Kind { Room, Facade };
    TChartWindow(Kind kind, const TRect& bounds, LoadChart chart);
    Kind ChartKind() const { return kind_; }
    TChartView* View() const { return view_; }
    void HandleEvent(TEvent& event) override;

  private:
    Kind kind_;
    TChartView* view_ = nullptr;
};

} // namespace dvor
