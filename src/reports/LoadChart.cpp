/*
 * Turns calculated loads into chart data that a renderer can draw without calculating anything.
 * Each chart builder fills the titles, the legend, the columns and the maximum's value and text,
 * and then Finish, called directly or through MonthMaxChart, stacks the columns, fits the axis and
 * finds the marked column by its key. The columns must be complete before Finish runs, because the
 * axis comes from their values and totals.
 */
#include "reports/LoadChart.h"

#include "calc/FacadeCalculation.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

constexpr std::array<const char*, kChartComponents> kComponentNames = {"Qor", "Qok", "Qsk",
                                                                       "Qvnitr"};

// Steps that land a hair beside a whole multiple are counted as on it.
constexpr double kSlack = 1e-9;

// Counted in double: a load of some 10^9 W over a step of 1 W is more steps than an int holds.
double StepsBelow(double min, double step) {
    // The distance below zero counted in steps, rounded up: -250 W at a step of 100 W is 2.5, so 3
    // steps. A quotient of 3.0000000001 stays 3, where a bare ceil would add an empty fourth step.
    return min < 0.0 ? std::ceil(-min / step - kSlack) : 0.0;
}

double StepsAbove(double max, double step) {
    return max > 0.0 ? std::ceil(max / step - kSlack) : 0.0;
}

// Joins job, room, middle part and month with " - ". The separator is added only when something
// already stands before it, so an empty job name leaves no dash at the start.
std::string Title(const Input& input, const std::string& middle) {
    std::string title = input.Job.JobName;
    if (!input.Room.RoomName.empty()) title += (title.empty() ? "" : " - ") + input.Room.RoomName;
    if (!middle.empty()) title += (title.empty() ? "" : " - ") + middle;
    return title + (title.empty() ? "" : " - ") + MonthName(input.Room.Month);
}

// Bar entries follow the stacking order. The total's entry carries Qor only as a filler, since the
// component has a meaning for bar entries alone.
std::vector<ChartLegendEntry> Legend(bool withInternal) {
    std::vector<ChartLegendEntry> legend;
    for (std::size_t c = 0; c < kChartComponents; ++c) {
        if (!withInternal && static_cast<ChartComponent>(c) == ChartComponent::Qvnitr) continue;
        legend.push_back({false, static_cast<ChartComponent>(c), kComponentNames[c]});
    }
    legend.push_back({true, ChartComponent::Qor, "Qcelk"});
    return legend;
}

std::string MaxText(double value, int key, const char* unit) {
    return "max " + FixedText(value, 0) + " W v " + std::to_string(key) + unit;
}

// The axis over every column's stack ends and total, and the maximum column by key.
void Finish(LoadChart& chart, int maxKey) {
    // Both limits start at zero, so the zero line is inside the axis even when all loads have one
    // sign.
    double low = 0.0, high = 0.0;
    for (ChartColumn& column : chart.columns) {
        StackColumn(column);
        for (const ChartSegment& s : column.segments) {
            low = std::min(low, s.from);
            high = std::max(high, s.to);
        }
        // The total counts too: in the building charts the columns have no segments, and it alone
        // gives the range.
        low = std::min(low, column.total);
        high = std::max(high, column.total);
    }
    chart.y = RoundAxis(low, high);
    // Matched by key, not by position. A key that no column has leaves maxColumn at -1.
    for (std::size_t i = 0; i < chart.columns.size(); ++i)
        if (chart.columns[i].key == maxKey) chart.maxColumn = static_cast<int>(i);
}

// The hourly columns of four tables (Qvnitr may be absent) and their total.
LoadChart HourChart(const RoomInputs& calc, const THourTable& qor, const THourTable& qok,
                    const THourTable& qsk, const THourTable* qvnitr, const THourTable& qcelk) {
    LoadChart chart;
    chart.xTitle = "hodina";
    chart.yTitle = "W";
    // The tables are indexed by calculation hour, while the column's key and label carry the clock
    // hour. The maximum is looked up by clock hour later, so the two must not be swapped.
    for (int hour = FirstHour(calc); hour <= LastHour(calc); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        ChartColumn column;
        column.key = ClockHour(calc, static_cast<std::uint8_t>(hour));
        column.label = std::to_string(column.key);
        // An absent table gives 0 W, and StackColumn makes no segment of a zero.
        column.values = {qor[h], qok[h], qsk[h], qvnitr ? double((*qvnitr)[h]) : 0.0};
        column.total = qcelk[h];
        chart.columns.push_back(std::move(column));
    }
    return chart;
}

} // namespace

// Tries 1, 2, 2.5, 5, 10, 20, 25, 50 and so on, and takes the first step that fits. For -300 to
// 1200 W and 8 steps, 100 needs 3 + 12 = 15, but 200 needs 2 + 6 = 8, so the axis runs from -400
// to 1200 with nine ticks.
ChartAxis RoundAxis(double min, double max, int maxSteps) {
    ChartAxis axis;
    min = std::min(min, 0.0);
    max = std::max(max, 0.0);
    // An infinite limit would fit no step, and the search below would never end.
    if (!std::isfinite(min) || !std::isfinite(max)) min = max = 0.0;
    if (min == 0.0 && max == 0.0) max = 100.0;
    // A range on both sides of zero normally takes one step each way, so a limit of 1 would push
    // the step far beyond the range.
    maxSteps = std::max(maxSteps, 2);

    constexpr std::array<double, 4> kBases = {1.0, 2.0, 2.5, 5.0};
    double step = 1.0;
    for (double power = 1.0;; power *= 10.0) {
        const auto fits = std::find_if(kBases.begin(), kBases.end(), [&](double base) {
            return StepsBelow(min, base * power) + StepsAbove(max, base * power) <= maxSteps;
        });
        if (fits != kBases.end()) {
            step = *fits * power;
            break;
        }
    }
    // At most maxSteps each, so they fit an int.
    const int below = static_cast<int>(StepsBelow(min, step));
    const int above = static_cast<int>(StepsAbove(max, step));
    axis.step = step;
    // Negated as an int: with no steps below zero this gives a plain 0 and not a negative zero.
    axis.min = -below * step;
    axis.max = above * step;
    // Each tick is multiplied out from its index, not summed up, so rounding does not build up and
    // zero is met exactly.
    for (int i = -below; i <= above; ++i)
        axis.ticks.push_back(i * step);
    return axis;
}

// Two running ends, one up and one down, keep the signs apart. Values 300, -100, 0, 200 give 0 to
// 300, -100 to 0 and 300 to 500. Old segments are cleared first, so a column can be stacked again
// after its values change.
void StackColumn(ChartColumn& column) {
    column.segments.clear();
    double up = 0.0, down = 0.0;
    for (std::size_t c = 0; c < kChartComponents; ++c) {
        const double v = column.values[c];
        const auto component = static_cast<ChartComponent>(c);
        if (v > 0.0) {
            column.segments.push_back({component, up, up + v});
            up += v;
        } else if (v < 0.0) {
            column.segments.push_back({component, down + v, down});
            down += v;
        }
    }
}

LoadChart RoomHourChart(const Input& input, const CalcState& calc) {
    LoadChart chart = HourChart(calc.inputs, calc.room.qor, calc.room.qok, calc.room.qsk,
                                &calc.room.qvnitr, calc.room.qcelk);
    chart.title = Title(input, "");
    chart.legend = Legend(true);
    // The maximum is taken from the calculation, not searched for in the columns; maxHour is a
    // clock hour, as the column keys are.
    chart.maxValue = calc.room.maxLoad;
    chart.maxText = MaxText(calc.room.maxLoad, calc.room.maxHour, " hod");
    Finish(chart, calc.room.maxHour);
    return chart;
}

LoadChart FacadeHourChart(const Input& input, const RoomInputs& room,
                          const ElementValues& element) {
    LoadChart chart =
        HourChart(room, element.qor, element.qok, element.qsk, nullptr, element.qcelk);
    chart.title = Title(input, input.Facade.FacadeName);
    chart.legend = Legend(false);
    chart.maxValue = element.maxLoad;
    chart.maxText = MaxText(element.maxLoad, element.maxHour, " hod");
    Finish(chart, element.maxHour);
    return chart;
}

ChartMonth ChartMonthOf(int month, const CalcState& calc) {
    ChartMonth m;
    m.month = month;
    m.hour = calc.room.maxHour;
    // Stands only if no calculation hour matches below; the components then stay zero.
    m.total = calc.room.maxLoad;
    // The tables are indexed by calculation hour; the maximum's hour is a clock hour.
    for (int hour = FirstHour(calc); hour <= LastHour(calc); ++hour) {
        if (ClockHour(calc, static_cast<std::uint8_t>(hour)) != calc.room.maxHour) continue;
        const auto h = static_cast<std::size_t>(hour);
        // Components and total are read from the same hour, so the stack and the total belong
        // together.
        m.values = {calc.room.qor[h], calc.room.qok[h], calc.room.qsk[h], calc.room.qvnitr[h]};
        m.total = calc.room.qcelk[h];
    }
    return m;
}

LoadChart MonthMaxChart(const Input& input, const std::vector<ChartMonth>& months) {
    LoadChart chart;
    chart.xTitle = "mesic";
    chart.yTitle = "W";
    chart.title = input.Job.JobName;
    if (!input.Room.RoomName.empty())
        chart.title += (chart.title.empty() ? "" : " - ") + input.Room.RoomName;
    chart.title += (chart.title.empty() ? "" : " - ") + std::string("maxima mesicu");
    chart.legend = Legend(true);
    // -1 means no column yet. The first month is then taken whatever its sign: totals of -50 and
    // -20 give -20, where a comparison with the initial 0 would find no maximum. On a tie the
    // earlier month stays.
    int maxKey = -1;
    for (const ChartMonth& m : months) {
        ChartColumn column;
        column.key = m.month;
        column.label = std::to_string(m.month);
        column.values = m.values;
        column.total = m.total;
        if (maxKey < 0 || m.total > chart.maxValue) {
            maxKey = m.month;
            chart.maxValue = m.total;
        }
        chart.columns.push_back(std::move(column));
    }
    if (maxKey >= 0)
        chart.maxText = "max " + FixedText(chart.maxValue, 0) + " W v mesici " + MonthName(maxKey);
    Finish(chart, maxKey);
    return chart;
}

LoadChart BuildingMonthChart(const Input& input, const std::vector<ChartMonth>& months) {
    std::vector<ChartMonth> totals;
    for (ChartMonth m : months) {
        // Without component values StackColumn makes no segments and only the totals remain. The
        // loop works on copies, so the caller's months keep their values.
        m.values = {};
        totals.push_back(m);
    }
    LoadChart chart = MonthMaxChart(input, totals);
    chart.stacked = false;
    // Replaces the title set by MonthMaxChart, which may name a room.
    chart.title = input.Job.JobName;
    chart.title += (chart.title.empty() ? "" : " - ") + std::string("budova - maxima mesicu");
    chart.legend = {{false, ChartComponent::Qor, "Qcelk budovy"}};
    return chart;
}

LoadChart BuildingHourChart(const Input& input, const std::vector<double>& values, int firstHour) {
    LoadChart chart;
    chart.xTitle = "hodina";
    chart.yTitle = "W";
    chart.stacked = false;
    chart.title = input.Job.JobName;
    chart.title +=
        (chart.title.empty() ? "" : " - ") + std::string("budova - ") + MonthName(input.Room.Month);
    chart.legend = {{true, ChartComponent::Qor, "Qcelk"}};
    int maxKey = -1;
    for (std::size_t i = 0; i < values.size(); ++i) {
        ChartColumn column;
        // With firstHour 1, values[14] becomes the column of hour 15. The keys must not be
        // negative, because a negative maxKey means that no maximum has been found yet.
        column.key = firstHour + static_cast<int>(i);
        column.label = std::to_string(column.key);
        column.total = values[i];
        if (maxKey < 0 || values[i] > chart.maxValue) {
            maxKey = column.key;
            chart.maxValue = values[i];
        }
        chart.columns.push_back(std::move(column));
    }
    if (maxKey >= 0) chart.maxText = MaxText(chart.maxValue, maxKey, " hod");
    Finish(chart, maxKey);
    return chart;
}

} // namespace dvor
