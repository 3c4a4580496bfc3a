/*
 * Turns the texts of option values into checked numbers, sizes and ranges, and tells why a value
 * or a chart combination is refused. The Parse functions return nothing for a text they refuse,
 * and the caller words the error. NotAChoice and ApplyChartOptions work the other way round: a
 * returned text is the reason of the refusal, and nothing means the value is accepted.
 */
#include "batch/BatchOptionValues.h"

#include "batch/BatchOptionTable.h"
#include "calc/ProjectCalculation.h"
#include "model/FieldTable.h"
#include "model/Real6.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace dvor {

namespace {

// A value as a reason shows it: on one line, no control byte reaching the terminal.
std::string Shown(std::string_view value) {
    return QuotedName(value);
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

// The whole text must be one number: from_chars stops at the first character it can't use, so "5x"
// fails on ptr != end. It skips no leading blank or plus sign, but it does read "inf" and "nan",
// so callers need their own range check.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> NotAChoice(std::string_view name, std::string_view value) {
    const std::vector<std::string_view> choices = BatchChoices(name);
    if (std::find(choices.begin(), choices.end(), value) != choices.end()) return std::nullopt;
    return std::string(name) + " " + Shown(value) + ": mozne hodnoty jsou " + Joined(choices, "|");
}

std::optional<InnerWallItem> ParseInnerWall(std::string_view text) {
    std::array<double, 4> v{};
    // The order is that of the text and of InnerWallItem's members; v, fields and the returned
    // item share one index.
    constexpr std::array<FieldId, 4> fields = {FieldId::InnerWallU, FieldId::TempBehind,
                                               FieldId::InnerWallWidth, FieldId::InnerWallHeight};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == v.size();
        // A comma must follow each number but the last. "1,2,3" fails at the third, which has
        // none, and "1,2,3,4,5" at the fourth, which still has one.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const std::optional<double> n = ParseNumber(text.substr(0, comma));
        // Checked before the conversion, which would turn a NaN into 0.
        if (!n || !std::isfinite(*n) || !InRange(fields[i], *n)) return std::nullopt;
        v[i] = Real6(*n);
        if (!last) text.remove_prefix(comma + 1);
    }
    return InnerWallItem{v[0], v[1], v[2], v[3]};
}

std::optional<ChartSize> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto [wEnd, wEc] = std::from_chars(text.data(), text.data() + x, w);
    const auto [hEnd, hEc] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both ends must be reached: "800x600x2" stops at the second x and is refused, as is "x600"
    // with its empty width.
    if (wEc != std::errc() || hEc != std::errc() || wEnd != text.data() + x ||
        hEnd != text.data() + text.size())
        return std::nullopt;
    if (w < 16 || h < 16 || w > 10000 || h > 10000) return std::nullopt;
    return ChartSize{w, h};
}

std::optional<std::pair<std::size_t, std::size_t>> ParseRoomRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const auto number = [](std::string_view t) -> std::optional<std::size_t> {
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size() || n == 0)
            return std::nullopt;
        return n;
    };
    const auto first = number(text.substr(0, dash));
    // Without a dash one room is both ends, "7" giving 7 and 7. "501-" is refused for its empty
    // second number, "9-3" for its order.
    const auto last = dash == std::string_view::npos ? first : number(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return std::make_pair(*first, *last);
}

// Needs o.format already set and o.chart still None; `format` only supplies the word for the
// messages.
std::optional<std::string> ApplyChartOptions(BatchOptions& o, const std::string& chart,
                                             const std::string& format, bool hasOutput) {
    if (chart == "room") o.chart = BatchChartKind::Room;
    if (chart == "months") o.chart = BatchChartKind::Months;
    if (chart == "building") o.chart = BatchChartKind::Building;
    if (chart.starts_with("facade:")) {
        const std::string_view number = std::string_view(chart).substr(7);
        const std::optional<double> n = ParseNumber(number);
        // "facade:2.5" fails the floor comparison, and so does a NaN, which is unequal even to
        // itself.
        if (!n || *n < 1 || *n > MaxFacades || *n != std::floor(*n))
            return "--chart facade " + Shown(number) + ": cislo prvku od 1 do " +
                   std::to_string(MaxFacades);
        o.chart = BatchChartKind::Facade;
        o.chartElement = static_cast<int>(*n);
    }
    if (chart == "facade") return "--chart facade potrebuje cislo prvku N";
    // A word matched by none of the cases above has left the chart at None.
    if (!chart.empty() && o.chart == BatchChartKind::None) return NotAChoice("--chart", chart);
    const bool image = o.format == OutputFormat::Svg || o.format == OutputFormat::Png;
    const bool drawn = image || o.format == OutputFormat::Pdf;
    if (o.chart != BatchChartKind::None && !drawn) return "--chart potrebuje --format svg|png|pdf";
    // PDF passes without a chart, unlike SVG and PNG.
    if (o.chart == BatchChartKind::None && image)
        return "--format " + format + " potrebuje --chart";
    // PDF and PNG bytes never go to a terminal or a pipe: they need a file.
    if ((o.format == OutputFormat::Pdf || o.format == OutputFormat::Png) && !hasOutput)
        return "--format " + format + " potrebuje -o SOUBOR";
    return std::nullopt;
}

} // namespace dvor
