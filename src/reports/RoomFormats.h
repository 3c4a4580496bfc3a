#pragma once

#include "calc/RoomAir.h"
#include "calc/RoomResult.h"
#include "files/FileResult.h"
#include "reports/Explanation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

class JsonWriter;
class ReportFile;

// The results of a batch run, and the machine-readable forms of them.

// A batch run's room and its elements, as the calculation returns them.
using BatchRoom = RoomResult;

// The chain of an element (its records, the inputs of its room and its values), and of the
// room, at each calculation hour in order; the room's goes on at each hour with the chain of
// its outdoor air and moisture, air (the room's air of the month), when given.
std::vector<TExplanation> ExplainElement(const Input& input, const RoomInputs& room,
                                         const ElementValues& element);
std::vector<TExplanation> ExplainRoom(const BatchRoom& room, const RoomAirMonth* air = nullptr);

// The JSON form of a room: the members "room", with the room's hourly tables and results, and
// "facades", those of every element kept, appended to out without braces so a longer document
// can hold them. Each array runs over the calculation hours in order, the hours given as clock
// hours; numbers are in shortest round-trip form; the accumulation fields are null when the
// room has none. With explain, the room and each element carry the array "explain" of their
// chain at each calculation hour (see ExplainJson); the room's goes on at each hour with the
// chain of its outdoor air and moisture, air (the room's air of the month), when given.
void AppendRoomJsonMembers(std::string& out, const BatchRoom& room, Explain explain = Explain::No,
                           const RoomAirMonth* air = nullptr);
void WriteRoomJsonMembers(JsonWriter& w, const BatchRoom& room, Explain explain = Explain::No,
                          const RoomAirMonth* air = nullptr);

// What the JSON object of an element shows: its number, name, kind, tables and maximum, and
// with explain its chain at each calculation hour, already as JSON.
struct ElementJson {
    std::int32_t number = 0;
    std::string name;
    ElementKind kind = ElementKind::Facade;
    THourTable Qor{};
    THourTable Qok{};
    THourTable Qsk{};
    THourTable Qcelk{};
    Real6 maxLoad;
    std::uint8_t maxHour = 0;
    std::string explain; // empty unless explained
};

// The single-room batch mode's JSON document, those members in braces and a line feed, built
// while the room is calculated with no copy of the elements' whole state: what each element's
// object shows as it is done, then the room's object in front of them.
class FacadesJson {
  public:
    FacadesJson(std::size_t elements, Explain explain);

    // An element as it is done: input holds its records, room the room's inputs.
    void Add(const Input& input, const RoomInputs& room, const ElementResult& element);
    // air: as for WriteRoomJsonMembers.
    FileResult Write(ReportFile& file, const BatchRoom& room,
                     const RoomAirMonth* air = nullptr) const;
    // The room's members with these elements, as WriteRoomJsonMembers gives them for the room
    // with its elements kept.
    void WriteMembers(JsonWriter& w, const BatchRoom& room,
                      const RoomAirMonth* air = nullptr) const;

  private:
    Explain explain_;
    std::vector<ElementJson> elements_;
};

// The room's hourly table: a header line, then one row per clock hour with three decimals;
// lines end in a line feed.
std::string BatchCsv(const BatchRoom& room);

} // namespace dvor
