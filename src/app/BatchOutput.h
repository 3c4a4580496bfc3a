#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "reports/Explanation.h"

#include <string>
#include <vector>

namespace dvor {

// The results of a batch run, and the machine-readable forms of them.

// One element of the room as it stood right after its calculation: the records (the facade
// record carries an inner wall's name and number) and the calculation state with its facade
// tables, which is what the facade report reads.
struct BatchElement {
    BatchElement(const Input& i, const CalcState& c, bool o) : input(i), calc(c), outer(o) {}

    Input input;
    CalcState calc;
    bool outer = true;
};

// The room after its last element, and each element in the order added.
struct BatchRoom {
    Input input;
    CalcState calc;
    RoomFacades facades;
    std::vector<BatchElement> elements;
};

// One JSON object with the room's hourly tables and results and those of every element, each
// array over the calculation hours in order, the hours given as clock hours. Numbers are in
// shortest round-trip form; the accumulation fields are null when the room has none. Ends
// with a line feed. With explain, the room and each element carry the array "explain" of
// their chain at each calculation hour (see ExplainJson).
std::string BatchJson(const BatchRoom& room, bool explain = false);

// The chain of an element, and of the room, at each calculation hour in order.
std::vector<TExplanation> ExplainElement(const BatchElement& e);
std::vector<TExplanation> ExplainRoom(const BatchRoom& room);

// The room's hourly table: a header line, then one row per clock hour with three decimals;
// lines end in a line feed.
std::string BatchCsv(const BatchRoom& room);

} // namespace dvor
