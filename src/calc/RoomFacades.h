#pragma once

#include "calc/CalcState.h"
#include "calc/ElementBreakdown.h"
#include "model/Input.h"
#include "model/Project.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

// The data side of a room: the list of the facades added to it, and the steps that start a
// room, number a facade and add it. The screen workflow and the batch mode both build a room
// with these.

// A room holds at most this many facades and inner walls.
inline constexpr int MaxFacades = 50;

// One element of the room as the room report lists it: what the element records held when it
// was added (the report makes the texts).
struct TFacadeListEntry {
    std::int32_t CalcNumber = 0;
    std::string Name;
    Real6 Azimuth;            // degrees; 0 for an inner wall
    Real6 Slope;              // degrees; 0 for an inner wall
    bool OuterFacade = false; // an inner wall has no orientation
    // Its tables as they went into the room's sums (IncludeFacadeInRoom); empty from
    // AddFacadeEntry.
    THourTable Qor{};
    THourTable Qok{};
    THourTable Qsk{};

    bool operator==(const TFacadeListEntry&) const = default;
};

struct RoomFacades {
    // Entry n - 1 holds the n-th facade added.
    std::vector<TFacadeListEntry> FacadeList;
    int FacadeCount() const { return static_cast<int>(FacadeList.size()); }
    // Beside each entry of an element included, the values its tables were filled from, which
    // the explanation of a listed element reads. A room that is never explained (a batch run
    // without explanations) turns them off: they are six times the size of the rest.
    std::vector<TElementBreakdown> Breakdowns;
    bool KeepBreakdowns = true;
};

// The list entry of the current facade (outerFacade) or inner wall. For an inner wall the
// facade record already carries the inner wall's name and number (see NumberFacade).
TFacadeListEntry MakeFacadeListEntry(const TFacadeData& facade, ElementKind kind);

// No entries and no breakdowns; KeepBreakdowns stays.
void ClearFacadeList(RoomFacades& room);

// Fills the next entry from the current facade. A full list takes
// nothing and answers false (the commands that would add a 51st facade are refused before).
bool AddFacadeEntry(RoomFacades& room, const Input& input, ElementKind kind);

// The data part of a new room once its dialogs were accepted: accumulationOn from the
// surrounding mass, the room tables cleared and the facade list emptied. PrepareRoom follows
// before every facade.
void StartRoom(const Input& input, CalcState& calc, RoomFacades& room);

// The number of the next element: an outer facade takes CalcNumber + 1; an inner wall takes
// the number and name of the inner-wall record into the facade record, so the facade report
// and the list show them. Returns the number taken.
std::int32_t NumberFacade(Input& input, ElementKind kind);

// Adds the current facade to the room: its list entry with its tables and (when the room keeps
// them) its breakdown, then its tables into the room tables and the room results. False, with
// nothing changed, when the room already holds MaxFacades elements.
bool IncludeFacadeInRoom(RoomFacades& room, const Input& input, CalcState& calc, ElementKind kind);

// The same without the room results: a room built from all its elements at once works them
// out once, after the last (CalcRoomResults).
bool IncludeFacadeInRoomSums(RoomFacades& room, const Input& input, CalcState& calc,
                             ElementKind kind);

} // namespace dvor
