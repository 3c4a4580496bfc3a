#pragma once

#include "files/JsonTape.h"
#include "model/Fault.h"
#include "model/Project.h"

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The member "systems" of the project file: the systems of rooms, each a name and its rooms
// by name or "*" for the rooms no other system names.

// A system's name, as long as a room's.
inline constexpr int kMaxSystemNameChars = 20;

struct SystemsRead {
    std::vector<AirSystem> systems;
    // Each at its JSON pointer, in the order of the text.
    std::vector<Fault> faults;
};

// The systems as the member's value gives them (at tape[0]), with the faults of its shape:
// an array of objects of a text "name" and "rooms", "*" or an array of texts.
SystemsRead ReadSystemsValue(const JsonTape& tape);

// The systems read and checked against the rooms: names given once, rooms that are rooms of
// the project, each in at most one system, and at most one system of "*".
SystemsRead ReadSystems(const JsonTape& tape, const std::vector<ProjectRoom>& rooms);

// The faults of systems kept in memory against the rooms, as ReadSystems finds them.
std::vector<Fault> SystemsFaults(const std::vector<AirSystem>& systems,
                                 const std::vector<ProjectRoom>& rooms);

// The value of the member "systems", on one line; ReadSystems reads it back.
std::string SystemsJson(const std::vector<AirSystem>& systems);

// The schema of the member's value, as JSON text.
std::string SystemsSchemaJson();

} // namespace dvor
