#pragma once

#include "model/Input.h"
#include "model/Project.h"

#include <cstdint>

namespace dvor {

// The mapping between the input records the dialogs edit and a room's elements.

// The records of an element of a room as they stood when it was calculated: the room's input
// with the element's records and its number. An inner wall's name and number are in the facade
// record too, as the facade report and the lists show them.
Input InputOfElement(const Input& room, const RoomElement& element, std::int32_t number);

} // namespace dvor
