#pragma once

#include "model/FieldTable.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// Design variants of a project: each a name and a list of changes, each change selecting
// rooms and one kind of element and setting or scaling fields of it. The project keeps its
// rooms as they are; a variant is applied to a copy when it is calculated.

// The element kind a change edits: outer facades, inner walls, or the room's own records.
enum class ChangeTarget { Facade, Inner, Room };

// What a change does to a field: sets it to the value, multiplies it by the value as a
// factor, or adds the value to it.
enum class ChangeOperation { Set, Scale, Add };

struct FieldChange {
    ChangeOperation operation = ChangeOperation::Set;
    FieldId field = FieldId::Count;
    double number = 0.0; // the value, the factor or the increment
    std::string text;    // the value of a text field (Set only)
};

// An inclusive range of degrees; an azimuth range whose start exceeds its end runs through
// north (315 to 45).
struct DegreeRange {
    double from = 0.0;
    double to = 0.0;
};

struct VariantChange {
    bool allRooms = true;           // "*"
    std::vector<std::string> rooms; // the RoomNames, when not all
    ChangeTarget target = ChangeTarget::Room;
    std::optional<DegreeRange> azimuth; // outer facades only
    std::optional<DegreeRange> slope;
    std::vector<FieldChange> fields; // in the order written: sets, then scales, then adds
};

struct Variant {
    std::string name;
    std::vector<VariantChange> changes;
};

// The longest name of a variant, in characters.
inline constexpr int kVariantNameLength = 40;

// The key of an operation in the project file: "set", "scale" or "add".
const char* OperationKey(ChangeOperation operation);
// The kind's word in the project file: "facade", "inner" or "room".
const char* TargetKey(ChangeTarget target);

// The records whose fields a change of the kind may name, as the project file names them.
std::vector<RecordKind> RecordsOfTarget(ChangeTarget target);

// The field of a kind with the project file's name; nothing for an unknown name (the
// calculation number is no field of a change).
std::optional<FieldId> FieldOfTarget(ChangeTarget target, std::string_view name);

// True when the degrees lie in the range (a range through north wraps).
bool InDegreeRange(const DegreeRange& range, double degrees, bool wraps);

} // namespace dvor
