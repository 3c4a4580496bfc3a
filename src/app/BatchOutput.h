#pragma once

#include "calc/RoomResult.h"
#include "reports/Explanation.h"

#include <string>
#include <vector>

namespace dvor {

// The results of a batch run, and the machine-readable forms of them.

// A batch run's room and its elements, as the calculation returns them.
using BatchElement = ElementResult;
using BatchRoom = RoomResult;

// One JSON object with the room's hourly tables and results and those of every element, each
// array over the calculation hours in order, the hours given as clock hours. Numbers are in
// shortest round-trip form; the accumulation fields are null when the room has none. Ends
// with a line feed. With explain, the room and each element carry the array "explain" of
// their chain at each calculation hour (see ExplainJson).
std::string BatchJson(const BatchRoom& room, bool explain = false);

// The chain of an element (its records and the state its calculation left), and of the room,
// at each calculation hour in order.
std::vector<TExplanation> ExplainElement(const Input& input, const CalcState& calc);
std::vector<TExplanation> ExplainRoom(const BatchRoom& room);

// The two members of that object, "room" and "facades", appended to out without braces, so a
// longer document can hold them.
void AppendRoomJsonMembers(std::string& out, const BatchRoom& room, bool explain = false);

// The same JSON object built while the room is calculated, with no copy of the elements: each
// element's object as it is done, then the room's in front of them. Head(room), Objects() and
// Tail() in that order are the bytes of BatchJson.
class FacadesJson {
  public:
    explicit FacadesJson(bool explain);

    void Add(const Input& input, const CalcState& calc, bool outer);
    std::string Head(const BatchRoom& room) const;
    const std::string& Objects() const { return objects_; }
    static const char* Tail();

  private:
    bool explain_;
    std::string hours_;   // the clock hours' array, written once
    std::string objects_; // the element objects separated by commas
};

// The room's hourly table: a header line, then one row per clock hour with three decimals;
// lines end in a line feed.
std::string BatchCsv(const BatchRoom& room);

} // namespace dvor
