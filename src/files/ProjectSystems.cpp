/*
 * Turns the "systems" part of a project into AirSystem records and back into JSON, and describes
 * its form as a schema. Reading has two stages: ReadSystemsValue checks the shape of the tape, and
 * SystemsFaults, through SystemsCheck, compares names and rooms across the systems. The second
 * stage runs only when the first found nothing. Faults are gathered rather than stopping at the
 * first, and a result with faults carries no systems.
 */
#include "files/ProjectSystems.h"

#include "files/ProjectFaults.h"
#include "model/FieldCheck.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <unordered_map>

namespace dvor {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRoot = "/systems";

// Gives a place such as /systems/1/name, counted from 0. The key goes through PointerToken because
// it may be an unknown member's name, taken from the document.
std::string At(std::size_t system, std::string_view key) {
    return std::string(kRoot) + "/" + std::to_string(system) + "/" + PointerToken(key);
}

// The checks that hold for systems however they were made: the names and the rooms.
class SystemsCheck {
  public:
    explicit SystemsCheck(const std::vector<ProjectRoom>& rooms) {
        for (const ProjectRoom& r : rooms)
            rooms_.insert(r.Room.RoomName);
    }

    // Reports at most one fault for a name. The name is stored in shown_ before the tests, so that
    // Room can quote it even when it is refused. Empty and reserved names never reach names_, so
    // two empty names give EmptyName twice and no EarlierSystemName.
    void Name(std::size_t i, const std::string& name) {
        if (shown_.size() <= i) shown_.resize(i + 1);
        shown_[i] = name;
        const std::string at = At(i, "name");
        if (const auto fault = TextFault(name, kMaxSystemNameChars)) return Add(at, *fault);
        if (name.empty()) return Add(at, MakeFault(FaultKind::EmptyName));
        if (name == kRoomsInNoSystem) return Add(at, MakeFault(FaultKind::NameOfRoomsInNoSystem));
        if (!names_.insert(name).second) Add(at, MakeFault(FaultKind::EarlierSystemName));
    }
    // Leaves taken_ alone, so one system with "*" can stand beside others that list their rooms,
    // in either order.
    void AllRooms(std::size_t i) {
        if (all_) Add(At(i, "rooms"), MakeFault(FaultKind::EarlierTakesOtherRooms));
        all_ = true;
    }
    // The first system to name a room keeps it. With system 0 listing A, B, B and system 1 listing
    // A, the second B is named twice and the A of system 1 is in another system. Unknown rooms are
    // never entered in taken_.
    void Room(std::size_t i, std::size_t k, const std::string& room) {
        const std::string at = At(i, "rooms") + "/" + std::to_string(k);
        if (!rooms_.contains(room)) return Add(at, MakeFault(FaultKind::NoRoomInProject, {room}));
        const auto [found, fresh] = taken_.try_emplace(room, i);
        if (fresh) return;
        if (found->second == i) return Add(at, MakeFault(FaultKind::RoomNamedTwice, {room}));
        const std::size_t other = found->second;
        // An unnamed system is told by its place instead of by empty quotes.
        const std::string system = other < shown_.size() && !shown_[other].empty()
                                       ? "\"" + shown_[other] + "\""
                                       : std::to_string(other);
        Add(at, MakeFault(FaultKind::RoomInOtherSystem, {room, system}));
    }
    void Add(const std::string& at, Fault fault) { faults.push_back(std::move(fault).At(at)); }

    std::vector<Fault> faults;

  private:
    std::set<std::string> rooms_;
    std::set<std::string> names_;
    std::vector<std::string> shown_; // each system's name, by its place
    std::unordered_map<std::string, std::size_t> taken_;
    bool all_ = false;
};

} // namespace

// Needs no list of rooms, as it checks the shape alone. An empty array is valid and gives no
// systems.
SystemsRead ReadSystemsValue(const JsonTape& tape) {
    SystemsRead result;
    const auto fault = [&](const std::string& at, FaultKind kind) {
        result.faults.push_back(MakeFault(kind).At(at));
    };
    if (tape.empty() || tape[0].type != JsonType::Array) {
        fault(kRoot, FaultKind::ArrayExpected);
        return result;
    }
    std::size_t i = 0;
    ForEachChild(tape, 0, [&](std::uint32_t at, const JsonNode& object) {
        // Counted before any test, so that a refused element still takes its place and later
        // faults point to the right one.
        const std::size_t index = i++;
        if (object.type != JsonType::Object) {
            fault(std::string(kRoot) + "/" + std::to_string(index), FaultKind::ObjectExpected);
            return;
        }
        AirSystem system;
        ForEachChild(tape, at, [&](std::uint32_t, const JsonNode& member) {
            if (member.key != "name" && member.key != "rooms")
                fault(At(index, member.key), FaultKind::UnknownField);
        });
        // Node 0 is the array itself and can't be a member, so 0 is free to mean that the key is
        // absent.
        const std::uint32_t name = FindMember(tape, at, "name");
        if (name == 0)
            fault(At(index, "name"), FaultKind::Missing);
        else if (tape[name].type != JsonType::Text)
            fault(At(index, "name"), FaultKind::TextExpected);
        else
            system.Name = std::string(tape[name].text);
        const std::uint32_t rooms = FindMember(tape, at, "rooms");
        if (rooms == 0) {
            fault(At(index, "rooms"), FaultKind::Missing);
        } else if (tape[rooms].type == JsonType::Text && tape[rooms].text == "*") {
            system.AllRooms = true;
        } else if (tape[rooms].type != JsonType::Array) {
            fault(At(index, "rooms"), FaultKind::SystemRoomsExpected);
        } else {
            std::size_t k = 0;
            ForEachChild(tape, rooms, [&](std::uint32_t, const JsonNode& room) {
                if (room.type != JsonType::Text)
                    fault(At(index, "rooms") + "/" + std::to_string(k), FaultKind::TextExpected);
                else
                    system.Rooms.emplace_back(room.text);
                // Counts entries that are no text too: in ["A", 5, "B"] the fault is at rooms/1.
                ++k;
            });
        }
        result.systems.push_back(std::move(system));
    });
    // Elements that are no objects were skipped, so the positions in the vector may differ from
    // those in the document.
    if (!result.faults.empty()) result.systems.clear();
    return result;
}

SystemsRead ReadSystems(const JsonTape& tape, const std::vector<ProjectRoom>& rooms) {
    SystemsRead result = ReadSystemsValue(tape);
    if (result.faults.empty()) result.faults = SystemsFaults(result.systems, rooms);
    if (!result.faults.empty()) result.systems.clear();
    return result;
}

// Takes positions in the vector as places in the document. Systems are visited in order, each name
// before its rooms, so a clash is reported at the later system.
std::vector<Fault> SystemsFaults(const std::vector<AirSystem>& systems,
                                 const std::vector<ProjectRoom>& rooms) {
    SystemsCheck check(rooms);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        check.Name(i, systems[i].Name);
        if (systems[i].AllRooms) check.AllRooms(i);
        for (std::size_t k = 0; k < systems[i].Rooms.size(); ++k)
            check.Room(i, k, systems[i].Rooms[k]);
    }
    return check.faults;
}

std::string SystemsJson(const std::vector<AirSystem>& systems) {
    Json array = Json::array();
    for (const AirSystem& s : systems) {
        Json system = Json::object();
        system["name"] = s.Name;
        // AllRooms wins over any listed rooms. Both branches are wrapped in Json to give the
        // conditional one type.
        system["rooms"] = s.AllRooms ? Json("*") : Json(s.Rooms);
        array.push_back(std::move(system));
    }
    return array.dump();
}

// Unique names, a single "*" and rooms that exist are not expressed here; SystemsCheck tests them.
std::string SystemsSchemaJson() {
    const Json names = {{"type", "array"},
                        {"items", {{"type", "string"}, {"maxLength", 20}}},
                        {"description", "the rooms by their RoomName, each in one system"}};
    const Json system = {{"type", "object"},
                         {"additionalProperties", false},
                         {"required", {"name", "rooms"}},
                         {"properties",
                          {{"name", {{"type", "string"}, {"maxLength", kMaxSystemNameChars}}},
                           {"rooms", {{"oneOf", {{{"const", "*"}}, names}}}}}}};
    return Json({{"type", "array"}, {"items", system}}).dump();
}

} // namespace dvor
