#pragma once

#include <cstddef>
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

// A point to act on that names surfaces (or spaces): its text is the same wherever it is told,
// so that the text tells it once, with the rooms and what it names; JSON keeps every name.
struct GbxmlNamedNote {
    std::string text;
    std::vector<std::string> named; // each as the summary names it: `"su-7" (Strop)`
};

// Adds the name to the note of that text, or a note of it.
void AddNamed(std::vector<GbxmlNamedNote>& notes, const std::string& text, std::string name);

struct GbxmlRoomSummary {
    std::string space; // the space's id
    std::string room;  // the RoomName it was given
    int elements = 0;
    int merged = 0;   // elements that were merged into others
    double mass = 0;  // kg, the storing mass of its surroundings, as written to SurroundMass
    double floor = 0; // m2, its FloorArea; 0 when the space gives none
    double wall = 0;  // m2, its outer walls without their openings
    double glass = 0; // m2, the glass of its windows
    // W, the largest design value over the months, and its month; month 0: not calculated.
    double designValue = 0;
    int designMonth = 0;
    bool implausible = false; // the design value per m2 of floor too high, or below zero
    std::vector<GbxmlLeftOut> leftOut;
    std::vector<std::string> notes;
    std::vector<GbxmlNamedNote> namedNotes; // after the notes
    // The notes, by their index, that the text's table already tells (the merges), so that
    // they are not points to act on; JSON keeps them among the notes.
    std::vector<std::size_t> tabled;
};

struct GbxmlSummary {
    std::string job;
    int spaces = 0; // in the file
    std::vector<GbxmlRoomSummary> rooms;
    // Surfaces that belong to no room (shading surfaces, those of unconditioned spaces).
    std::vector<GbxmlLeftOut> leftOut;
    // The spaces that are no rooms, named by reason; then the spaces refused, the values taken
    // from the defaults, unknown units.
    std::vector<GbxmlNamedNote> namedNotes; // before the notes
    std::vector<std::string> notes;
};

// The surfaces (or the openings) left out, each once though a wall between two rooms is left
// out in both; the rooms' elements and those merged, over the file.
std::size_t GbxmlLeftOutCount(const GbxmlSummary& summary, bool openings);
int GbxmlElements(const GbxmlSummary& summary);
int GbxmlMerged(const GbxmlSummary& summary);

// How the text tells what was left out: counted by reason per room, or also one line per
// surface.
enum class SummaryDetail { Counts, Surfaces };

// The summary for the designer, in Czech: a table of the rooms, the things to act on ("K
// reseni"), each once, and what was left out; ending with a line feed.
std::string GbxmlSummaryText(const GbxmlSummary& summary,
                             SummaryDetail detail = SummaryDetail::Counts);
// The summary as a JSON document, ending with a line feed.
std::string GbxmlSummaryJson(const GbxmlSummary& summary);

} // namespace dvor
