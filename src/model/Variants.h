#pragma once

#include "model/FieldTable.h"

#include <optional>
#include <string>
#include <utility>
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
    FieldChange() = default;
    FieldChange(ChangeOperation op, FieldId id, double value, std::string textValue = {},
                std::optional<double> least = std::nullopt,
                std::optional<double> most = std::nullopt)
        : operation(op), field(id), number(value), text(std::move(textValue)), min(least),
          max(most) {}

    ChangeOperation operation = ChangeOperation::Set;
    FieldId field = FieldId::Count;
    double number = 0.0; // the value, the factor or the increment
    std::string text;    // the value of a text field (Set only)
    // The limit of a scale or an add: the step stops there, and a value already past the
    // limit is left as it is (the step never carries it further past).
    std::optional<double> min;
    std::optional<double> max;

    bool operator==(const FieldChange&) const = default;
};

// An inclusive range of degrees; an azimuth range whose start exceeds its end runs through
// north (315 to 45).
struct DegreeRange {
    double from = 0.0;
    double to = 0.0;

    bool operator==(const DegreeRange&) const = default;
};

struct VariantChange {
    bool allRooms = true;           // "*"
    std::vector<std::string> rooms; // the RoomNames, when not all
    ChangeTarget target = ChangeTarget::Room;
    std::optional<DegreeRange> azimuth; // outer facades only
    std::optional<DegreeRange> slope;
    // The elements' numbers in each room selected (from 1, in the room's order), when only
    // these; each must be of the kind.
    std::vector<int> elements;
    std::vector<FieldChange> fields; // in the order written: sets, then scales, then adds

    bool operator==(const VariantChange&) const = default;
};

struct Variant {
    std::string name;
    std::vector<VariantChange> changes;

    bool operator==(const Variant&) const = default;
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

// The value a scale or an add gives a field from the value before, within the change's
// limits: a value the step would carry past a limit takes the limit.
double ChangedValue(const FieldChange& change, double before);

} // namespace dvor
