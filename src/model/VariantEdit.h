#pragma once

#include "model/Fault.h"
#include "model/Project.h"
#include "model/Variants.h"

#include <string>
#include <vector>

namespace dvor {

// A variant applied to a project: the rooms of the project with the variant's changes made,
// every changed value checked as the project file's reader checks a value. The project
// given stays as it is.

struct EditedProject {
    Project project; // the variants of the copy are dropped
    // Each with the JSON pointer of what is wrong, relative to the variant's object
    // ("/changes/0/scale/LightPower"); a fault of the room as a whole has the empty pointer.
    std::vector<Fault> faults;
};

// The project with the variant's changes, in their order. A change that selects no element
// is a fault, and so is a room name it lists that the project lacks or that two rooms share,
// and an element number a selected room lacks or holds of another kind; a changed value outside
// its field's range or not whole in an integer field, and a room whose hours come to end
// before they start or whose facade comes to hold nothing to calculate. One fault per field
// of a change, naming the first room where it arises.
EditedProject ApplyVariantChanges(const Project& base, const Variant& variant);

// What each change of a variant makes of each of its fields over the elements (or rooms) it
// selects, the changes made in their order as they are applied: each distinct value before and
// after in the order first met, as the field's entry format gives it, and how many elements.
struct ValueChange {
    std::string before;
    std::string after;
    bool operator==(const ValueChange&) const = default;
};
struct FieldEffect {
    FieldId field = FieldId::Count;
    std::vector<ValueChange> values;
    std::size_t elements = 0;
};
// One list per change of the variant, one entry per field of the change.
std::vector<std::vector<FieldEffect>> EffectsOfVariant(const Project& base, const Variant& variant);

// True when the change selects the room by its name.
bool SelectsRoom(const VariantChange& change, const ProjectRoom& room);
// True when the change selects the element of a selected room; number is its place in the
// room, from 1.
bool SelectsElement(const VariantChange& change, const RoomElement& element, int number);

} // namespace dvor
