#pragma once

#include "batch/BatchOptions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dvor {

// The values of the batch options, read from their texts and checked against their ranges.

// "--report walls: mozne hodnoty jsou room|facades|all|months|building", or nothing when the
// value is one of the option's words.
std::optional<std::string> NotAChoice(std::string_view name, std::string_view value);

// "U,TB,W,H": four numbers within the ranges of the inner-wall dialog.
std::optional<InnerWallItem> ParseInnerWall(std::string_view text);

// "WxH" in pixels, each from 16 to 10000.
std::optional<ChartSize> ParseSize(std::string_view text);

// "--rooms 501-1000" or "--rooms 7": the first and last room, counted from 1.
std::optional<std::pair<std::size_t, std::size_t>> ParseRoomRange(std::string_view text);

// The chart options and the formats that go with them; the reason of a combination that
// makes no sense.
std::optional<std::string> ApplyChartOptions(BatchOptions& o, const std::string& chart,
                                             const std::string& format, bool hasOutput);

} // namespace dvor
