#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace dvor {

// The data of a load chart, drawn by the terminal and by the file renderers alike: one
// column per clock hour (or per month), the components stacked in a fixed order, positive
// parts above zero and negative parts below, the total as a line, the maximum marked, a
// y axis in round steps of W. Nothing here knows how the chart is drawn.

// The stacked components, bottom to top of each stack.
enum class ChartComponent { Qor, Qok, Qsk, Qvnitr };
inline constexpr std::size_t kChartComponents = 4;

// One stacked piece of a column: the component and the W range it covers (from < to).
struct ChartSegment {
    ChartComponent component;
    double from = 0.0;
    double to = 0.0;
};

struct ChartColumn {
    int key = 0;                                   // clock hour, or month 1 to 12
    std::string label;                             // what the x axis shows under the column
    std::array<double, kChartComponents> values{}; // W, by ChartComponent
    std::vector<ChartSegment> segments;            // non-zero components only
    double total = 0.0;                            // Qcelk, W
};

// The y axis: min and max are whole multiples of step, min <= 0 <= max, ticks from min to
// max in steps.
struct ChartAxis {
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;
    std::vector<double> ticks;
};

struct ChartLegendEntry {
    bool line = false;                              // the total's line; else a bar colour
    ChartComponent component = ChartComponent::Qor; // for a bar entry
    std::string text;
};

struct LoadChart {
    std::string title;   // job, room (and facade) and month, UTF-8
    std::string xTitle;  // "hodina" or "mesic"
    std::string yTitle;  // "W"
    bool stacked = true; // false: the building's totals alone, as bars
    std::vector<ChartColumn> columns;
    std::vector<ChartLegendEntry> legend;
    ChartAxis y;
    int maxColumn = -1; // index into columns of the maximum; -1 when there is no column
    double maxValue = 0.0;
    std::string maxText; // "max 1234 W v 15 hod"
};

// A round step (1, 2, 2.5 or 5 times a power of ten, at least 1 W) that covers min to max in
// at most `maxSteps` steps, and the axis built on it. An all-zero range gets 0 to 100 W.
ChartAxis RoundAxis(double min, double max, int maxSteps = 8);

// The columns' segments: each column's positive values stacked upward from zero and the
// negative ones downward, in ChartComponent order.
void StackColumn(ChartColumn& column);

// The room's hourly chart from the room tables over its calculation hours, the maximum at
// the room's maximum hour.
LoadChart RoomHourChart(const Input& input, const CalcState& calc);

// An element's hourly chart (Qor, Qok, Qsk, no internal loads): input holds its records, room
// the inputs of the room it was calculated for.
LoadChart FacadeHourChart(const Input& input, const RoomInputs& room, const ElementValues& element);
// The chart of the room's current element.
inline LoadChart FacadeHourChart(const Input& input, const CalcState& calc) {
    return FacadeHourChart(input, calc.inputs, calc.element);
}

// One month of a room for the month chart: its components at its maximum hour.
struct ChartMonth {
    int month = 0;
    int hour = 0; // clock hour of the month's maximum
    std::array<double, kChartComponents> values{};
    double total = 0.0;
};

// The month's entry from a room computed for that month.
ChartMonth ChartMonthOf(int month, const CalcState& calc);

// The room's maximum per month: one column per month given, in the order given.
LoadChart MonthMaxChart(const Input& input, const std::vector<ChartMonth>& months);

// The building's peak load of each month given (total), as bars of the totals alone.
LoadChart BuildingMonthChart(const Input& input, const std::vector<ChartMonth>& months);

// The building's hourly load: values[i] is the load at clock hour firstHour + i.
LoadChart BuildingHourChart(const Input& input, const std::vector<double>& values,
                            int firstHour = 1);

} // namespace dvor
