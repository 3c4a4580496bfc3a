#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

// Whether a report or a JSON document shows the chain behind every hour's value too.
enum class Explain { No, Yes };

// The chain behind one hour's value: every quantity the element's or the room's tables were
// filled from, with its Czech name and unit. It reads the breakdown and the tables of the
// calculation; it never calculates a load again. The report section, the JSON of the batch
// mode and the window on the screen are all made from it.

enum class ExplainKind { Number, Flag, Text };

struct TExplainItem {
    std::string Key;   // English identifier, as in the JSON
    std::string Label; // Czech name (UTF-8, no diacritics)
    ExplainKind Kind = ExplainKind::Number;
    double Value = 0.0; // a flag is 1 or 0
    std::string Text;   // of a Text item
    std::string Unit;   // as shown: "W", "m2", "m", the degree sign, "W/m2", "h", ...
    int Decimals = 2;

    bool operator==(const TExplainItem&) const = default;
};

// One link of the chain. Groups of the key "elements" form the room's list of elements.
struct TExplainGroup {
    std::string Key;
    std::string Title; // Czech heading
    std::vector<TExplainItem> Items;

    bool operator==(const TExplainGroup&) const = default;
};

struct TExplanation {
    CalcHour Hour = 0;
    std::uint8_t ClockHour = 0;
    std::vector<TExplainGroup> Groups;

    bool operator==(const TExplanation&) const = default;
};

// An element (its breakdown and tables) at a calculation hour; input holds the records it was
// calculated from, room the inputs of the room it was calculated for.
TExplanation ExplainElementHour(const Input& input, const RoomInputs& room,
                                const ElementValues& element, CalcHour hour);

// An element of the room at a calculation hour, from what was kept when it was included: its
// entry's tables and its breakdown. input holds the records it was calculated from and the room's
// data, calc the room it was calculated for.
TExplanation ExplainRoomElementHour(const Input& input, const CalcState& calc,
                                    const TFacadeListEntry& element,
                                    const TElementBreakdown& breakdown, CalcHour hour);

// The room at a calculation hour: each element's loads, the internal loads with their factors
// and the sum; at the hour of the radiation peak also the accumulation.
TExplanation ExplainRoomHour(const Input& input, const CalcState& calc, const RoomFacades& room,
                             CalcHour hour);

// "Rozbor hodiny HH" with the clock hour.
std::string ExplanationTitle(const TExplanation& explanation);

// The chain as text lines (UTF-8): each group's title, then one line per quantity.
std::vector<std::string> ExplanationLines(const TExplanation& explanation);

// The item of the key in the first group of the key, or nullptr.
const TExplainItem* FindExplainItem(const TExplanation& explanation, const std::string& group,
                                    const std::string& key);

} // namespace dvor
