/*
 * Holds the rules for reading a variant's changes: the words for operations and targets, the
 * fields a target may name, the degree ranges and the arithmetic of a changed value. The functions
 * keep no state and depend on their arguments and the field table alone.
 */
#include "model/Variants.h"

#include <algorithm>

namespace dvor {

const char* OperationKey(ChangeOperation operation) {
    switch (operation) {
    case ChangeOperation::Set:
        return "set";
    case ChangeOperation::Scale:
        return "scale";
    case ChangeOperation::Add:
        return "add";
    }
    return "set";
}

const char* TargetKey(ChangeTarget target) {
    switch (target) {
    case ChangeTarget::Facade:
        return "facade";
    case ChangeTarget::Inner:
        return "inner";
    case ChangeTarget::Room:
        return "room";
    }
    return "room";
}

std::vector<RecordKind> RecordsOfTarget(ChangeTarget target) {
    switch (target) {
    case ChangeTarget::Facade:
        return {RecordKind::Facade, RecordKind::Window, RecordKind::Wall};
    case ChangeTarget::Inner:
        return {RecordKind::InnerWall};
    case ChangeTarget::Room:
        return {RecordKind::Job, RecordKind::Room, RecordKind::Loads};
    }
    return {};
}

std::optional<FieldId> FieldOfTarget(ChangeTarget target, std::string_view name) {
    if (name == "CalcNumber") return std::nullopt;
    // The records are searched in the order RecordsOfTarget lists them, so the first one with a
    // field of this name wins.
    for (RecordKind r : RecordsOfTarget(target))
        if (const auto id = FindField(r, name)) return id;
    return std::nullopt;
}

bool InDegreeRange(const DegreeRange& range, double degrees, bool wraps) {
    // For 315 to 45, 350 passes the first test and 10 the second, while 180 fails both. Without
    // wrapping, a reversed range matches nothing.
    if (wraps && range.from > range.to) return degrees >= range.from || degrees <= range.to;
    return degrees >= range.from && degrees <= range.to;
}

double ChangedValue(const FieldChange& change, double before) {
    double value = change.operation == ChangeOperation::Scale ? before * change.number
                   : change.operation == ChangeOperation::Add ? before + change.number
                                                              : change.number;
    if (change.operation == ChangeOperation::Set) return value;
    // A value already below the minimum (or above the maximum) is not pulled up to it.
    if (change.min) value = std::max(value, std::min(before, *change.min));
    // Scaling 8 by 2 with a maximum of 10 gives min(16, max(8, 10)) = 10; starting from 12 it
    // gives min(24, 12) = 12, the old value.
    if (change.max) value = std::min(value, std::max(before, *change.max));
    return value;
}

} // namespace dvor
