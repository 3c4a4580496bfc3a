#pragma once

#include "model/Input.h"
#include "model/Project.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

// The one mapping between the input records the dialogs edit and a room of the project with
// its elements. The screen keeps its elements with the numbers they were given (an outer
// facade's in its facade record, an inner wall's in its own record); a project's room keeps
// none, its elements being numbered in their order when it is calculated.

// The element the input records now describe, with its number.
RoomElement CaptureElement(const Input& input, ElementKind kind);

// The element's number and the name the lists show.
std::int32_t ElementNumber(const RoomElement& element);
const std::string& ElementName(const RoomElement& element);

// Puts an element's records into the input as its dialogs show them: an outer facade's
// facade, window and wall, an inner wall's own record (the window and wall stay).
void ApplyElement(Input& input, const RoomElement& element);

// The records of an element of a room as they stood when it was calculated: the room's input
// with the element's records and its number. An inner wall's name and number are in the facade
// record too, as the facade report and the lists show them.
Input InputOfElement(const Input& room, const RoomElement& element, std::int32_t number);

// The current room as a project room: its job, room data, internal loads and elements (without
// their numbers).
ProjectRoom RoomOfInput(const Input& input, const std::vector<RoomElement>& elements);

// The project room's records into the input, and its elements as the screen keeps them,
// numbered from 1 in their order; the input's facade records become those of its last outer
// facade and the running number that of its last element.
std::vector<RoomElement> OpenRoom(const ProjectRoom& room, Input& input);

} // namespace dvor
