#pragma once

#include <string>
#include <vector>

namespace dvor {

// What a gbXML import tells the designer: its rooms, what it left out and why, the values it
// took from the defaults. Filled by the import; written here as text or JSON.

struct GbxmlLeftOut {
    std::string surface; // its id, and its name where it has one: `su-7 "E-4-103-I-W-7"`
    std::string reason;
    bool opening = false; // an opening of a surface, not a surface
};

struct GbxmlRoomSummary {
    std::string space; // the space's id
    std::string room;  // the RoomName it was given
    int elements = 0;
    int merged = 0;   // elements that were merged into others
    double mass = 0;  // kg, the storing mass of its surroundings, as written to SurroundMass
    double floor = 0; // m2, its FloorArea; 0 when the space gives none
    // W, the largest design value over the months, and its month; month 0: not calculated.
    double designValue = 0;
    int designMonth = 0;
    std::vector<GbxmlLeftOut> leftOut;
    std::vector<std::string> notes;
};

struct GbxmlSummary {
    std::string job;
    int spaces = 0; // in the file
    std::vector<GbxmlRoomSummary> rooms;
    // Surfaces that belong to no room (shading surfaces, those of unconditioned spaces).
    std::vector<GbxmlLeftOut> leftOut;
    // The spaces not imported and why, the values taken from the defaults, unknown units.
    std::vector<std::string> notes;
};

// The summary for standard error, one line each, ending with a line feed.
std::string GbxmlSummaryText(const GbxmlSummary& summary);
// The summary as a JSON document, ending with a line feed.
std::string GbxmlSummaryJson(const GbxmlSummary& summary);

} // namespace dvor
