/*
 * Carries out the changes of a variant on a copy of a project, either to get the edited project
 * with its faults (ApplyVariantChanges) or to list the values before and after (EffectsOfVariant).
 * Both walk the changes in order, pick rooms and elements with SelectsRoom and SelectsElement, and
 * pass each pick through Load, ChangeField and Store on a scratch Input. A change therefore works
 * on what the earlier ones left behind. Faults are collected rather than thrown, and the rules for
 * a room as a whole are tested once the last change is done.
 */
#include "model/VariantEdit.h"

#include "model/FieldCheck.h"
#include "model/FieldTable.h"
#include "model/Input.h"
#include "model/WindowFit.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

std::string ChangePointer(std::size_t change) {
    return "/changes/" + std::to_string(change);
}

std::string FieldPointer(std::size_t change, const FieldChange& f) {
    return ChangePointer(change) + "/" + OperationKey(f.operation) + "/" + Describe(f.field).name;
}

std::string InRoom(const ProjectRoom& room) {
    return " (room \"" + room.Room.RoomName + "\")";
}

// The records the change edits, put into a scratch input and back.
void Load(Input& in, const ProjectRoom& room, const RoomElement* element) {
    // Without an element, the facade, window and wall records of the scratch input stay as the
    // caller made them, so a room change has no element data to work on.
    in.Job = room.Job;
    in.Room = room.Room;
    in.Loads = room.Loads;
    if (element != nullptr) {
        in.Facade = element->Facade;
        in.Window = element->Window;
        in.Wall = element->Wall;
        in.InnerWall = element->Inner;
    }
}

// Writes back just the records that belong to the target. An element edit has the room's records
// loaded too, but they are not stored, so a change of one facade cannot alter the room or its
// other elements.
void Store(const Input& in, ProjectRoom& room, RoomElement* element) {
    if (element == nullptr) {
        room.Job = in.Job;
        room.Room = in.Room;
        room.Loads = in.Loads;
    } else if (element->IsFacade()) {
        element->Facade = in.Facade;
        element->Window = in.Window;
        element->Wall = in.Wall;
    } else {
        element->Inner = in.InnerWall;
    }
}

// One field of the scratch input changed; the fault when the result may not stand.
std::optional<std::string> ChangeField(Input& in, const FieldChange& f) {
    // The reference holds a pointer into the scratch input, and its type tells text, real and
    // integer fields apart. A returned fault means the field was left untouched; nullopt means the
    // new value is in place.
    const FieldRef ref = Field(in, f.field);
    if (auto text = std::get_if<std::string*>(&ref)) {
        if (f.operation != ChangeOperation::Set) return std::string("a text cannot be changed so");
        if (auto fault = TextFault(f.field, f.text)) return fault;
        **text = f.text;
        return std::nullopt;
    }
    double value = ChangedValue(f, NumberOf(in, f.field));
    // A worked-out real is what it would be typed as: 0.6 times 2 is 1.2, not the digits the
    // nearest Real6 of 0.6 makes of it.
    if (f.operation != ChangeOperation::Set && Describe(f.field).kind == FieldKind::Real &&
        std::isfinite(value))
        value = Real6::Shortest(Real6::Nearest(value));
    // The check has to come before the casts below: converting a double that does not fit the
    // integer type is undefined behaviour in C++.
    if (auto fault = NumberFault(f.field, value)) return fault;
    if (auto p = std::get_if<Real6*>(&ref))
        **p = Real6(value);
    else if (auto p = std::get_if<std::int32_t*>(&ref))
        **p = static_cast<std::int32_t>(value);
    else if (auto p = std::get_if<std::uint16_t*>(&ref))
        **p = static_cast<std::uint16_t>(value);
    return std::nullopt;
}

// The room as the reader would refuse it after the changes: hours reversed, a facade with
// nothing to calculate, or one whose windows the changes made larger than its wall. (A room
// of the files keeps windows larger than its wall, which its run warns of; a variant does not
// make it a fault.)
std::optional<std::string> RoomFault(const ProjectRoom& room, const ProjectRoom& before) {
    // Stops at the first fault, the room's hours before its elements. Both rooms must hold the
    // same elements in the same order, as they are compared by index; this holds because changes
    // edit fields in place and do not add, remove or reorder elements.
    if (OperatingTimeReversed(room.Room)) return std::string("OperTo smaller than OperFrom");
    if (LoadHoursReversed(room.Loads)) return std::string("a load period ends before it starts");
    for (std::size_t i = 0; i < room.Elements.size(); ++i) {
        const RoomElement& e = room.Elements[i];
        if (!e.IsFacade()) continue;
        if (e.Window.WindowCount == 0 && e.Wall.Thickness == 0.0)
            return "nothing to calculate in \"" + e.Facade.FacadeName +
                   "\": WindowCount and Thickness are 0";
        // The areas are a fault just when the windows fitted before. A facade with 12 m2 of
        // windows in a 10 m2 wall may stay so, or even get larger windows, while one going from 8
        // to 12 m2 is refused.
        const RoomElement& was = before.Elements[i];
        if (const std::optional<WindowsBeyondWall> areas = WindowsBeyondWallOf(e.Window, e.Wall);
            areas && !WindowsBeyondWallOf(was.Window, was.Wall))
            return WindowsBeyondWallFault(*areas) + " in \"" + e.Facade.FacadeName + "\"";
    }
    return std::nullopt;
}

// The field's value in the entry format of its input line.
std::string ValueText(Input& in, FieldId id) {
    const FieldRef ref = Field(in, id);
    if (const auto text = std::get_if<std::string*>(&ref)) return **text;
    const FieldDesc& d = Describe(id);
    return FixedText(NumberOf(in, id), d.kind == FieldKind::Real ? d.decimals : 0);
}

// The element numbers of the change that the room lacks or holds of another kind; one fault
// per number, naming the first room where it arises.
void ElementFaults(const VariantChange& change, std::size_t c, const ProjectRoom& room,
                   std::vector<bool>& faulted, std::vector<VariantFault>& faults) {
    // The flags are kept by the caller across the rooms of one change, so a number already
    // reported for an earlier room is passed over here.
    for (std::size_t k = 0; k < change.elements.size(); ++k) {
        if (faulted[k]) continue;
        // A negative number becomes a huge size_t, so the range test catches it along with numbers
        // past the end, and the index number - 1 below stays in bounds. In a room of 3 elements,
        // -1, 0 and 4 get the same fault.
        const auto number = static_cast<std::size_t>(change.elements[k]);
        const char* fault = nullptr;
        if (number < 1 || number > room.Elements.size())
            fault = "no element of this number";
        else if (room.Elements[number - 1].IsFacade() != (change.target == ChangeTarget::Facade))
            fault =
                change.target == ChangeTarget::Facade ? "not an outer facade" : "not an inner wall";
        if (fault == nullptr) continue;
        faulted[k] = true;
        faults.push_back(
            {ChangePointer(c) + "/elements/" + std::to_string(k), fault + InRoom(room)});
    }
}

} // namespace

std::vector<std::vector<FieldEffect>> EffectsOfVariant(const Project& base,
                                                       const Variant& variant) {
    Project work = base;
    std::vector<std::vector<FieldEffect>> effects;
    for (const VariantChange& change : variant.changes) {
        std::vector<FieldEffect> fields;
        // The entries are made before any room is looked at, so a change that selects nothing
        // still returns its fields, with a count of 0 and no values.
        for (const FieldChange& f : change.fields)
            fields.push_back({f.field, {}, 0});
        const auto edit = [&](ProjectRoom& room, RoomElement* element) {
            Input in;
            Load(in, room, element);
            // The fields share one scratch input, so a later field change starts from the earlier
            // result. A set to 10 followed by a scale by 2 of the same field shows 10 as the
            // second one's before and 20 as its after.
            for (std::size_t f = 0; f < change.fields.size(); ++f) {
                ValueChange value;
                // Taken before ChangeField, which overwrites the value in place.
                value.before = ValueText(in, change.fields[f].field);
                // A value the reader would refuse stays as it was: the comparison says why.
                if (!ChangeField(in, change.fields[f]))
                    value.after = ValueText(in, change.fields[f].field);
                else
                    value.after = value.before;
                // The count goes up for each selected element, even when its value was refused or
                // its pair is already listed. Three facades going from 0.6 to 1.2 give one pair
                // and a count of 3.
                FieldEffect& e = fields[f];
                ++e.elements;
                if (std::find(e.values.begin(), e.values.end(), value) == e.values.end())
                    e.values.push_back(std::move(value));
            }
            Store(in, room, element);
        };
        for (ProjectRoom& room : work.Rooms) {
            if (!SelectsRoom(change, room)) continue;
            if (change.target == ChangeTarget::Room) {
                edit(room, nullptr);
                continue;
            }
            // Selection reads the working copy, not the base. If an earlier change turned a facade
            // from azimuth 90 to 180, a later change limited to 170 to 190 picks it up.
            for (std::size_t i = 0; i < room.Elements.size(); ++i)
                if (SelectsElement(change, room.Elements[i], static_cast<int>(i + 1)))
                    edit(room, &room.Elements[i]);
        }
        effects.push_back(std::move(fields));
    }
    return effects;
}

bool SelectsRoom(const VariantChange& change, const ProjectRoom& room) {
    return change.allRooms || std::find(change.rooms.begin(), change.rooms.end(),
                                        room.Room.RoomName) != change.rooms.end();
}

bool SelectsElement(const VariantChange& change, const RoomElement& element, int number) {
    // An empty list puts no limit on the numbers. Otherwise the number, the kind and the ranges
    // must all agree: with elements 2 and 3 and an azimuth range of 90 to 180, facade 2 facing 200
    // is left out.
    if (!change.elements.empty() &&
        std::find(change.elements.begin(), change.elements.end(), number) == change.elements.end())
        return false;
    switch (change.target) {
    case ChangeTarget::Room:
        // Room changes have no elements to pick; the callers edit the room directly and do not ask
        // here.
        return false;
    case ChangeTarget::Inner:
        return !element.IsFacade();
    case ChangeTarget::Facade:
        if (!element.IsFacade()) return false;
        if (change.azimuth && !InDegreeRange(*change.azimuth, element.Facade.Azimuth, true))
            return false;
        if (change.slope && !InDegreeRange(*change.slope, element.Facade.Slope, false))
            return false;
        return true;
    }
    return false;
}

EditedProject ApplyVariantChanges(const Project& base, const Variant& variant) {
    // The copy is made without the variants: each of many variants applied would otherwise
    // keep room for all of them.
    EditedProject out{WithoutVariants(base), {}};
    for (std::size_t c = 0; c < variant.changes.size(); ++c) {
        const VariantChange& change = variant.changes[c];
        if (!change.allRooms)
            for (std::size_t n = 0; n < change.rooms.size(); ++n) {
                const auto named =
                    std::count_if(base.Rooms.begin(), base.Rooms.end(), [&](const ProjectRoom& r) {
                        return r.Room.RoomName == change.rooms[n];
                    });
                // A name two rooms share would change both.
                if (named != 1)
                    out.faults.push_back({ChangePointer(c) + "/rooms/" + std::to_string(n),
                                          named == 0 ? "no room of this name" : "names two rooms"});
            }
        // Both flag lists are made anew per change, so the same field or number may be reported
        // again under a later change's pointer.
        std::vector<bool> badElement(change.elements.size(), false);
        std::vector<bool> faulted(change.fields.size(), false);
        std::size_t selected = 0;
        const auto edit = [&](ProjectRoom& room, RoomElement* element) {
            // Counted before the values are checked, so a change whose values are refused is still
            // not reported as selecting nothing.
            ++selected;
            Input in;
            Load(in, room, element);
            // A refused field does not end the loop. The remaining fields are still changed and
            // stored, so one pass gathers the faults of several fields.
            for (std::size_t f = 0; f < change.fields.size(); ++f)
                if (auto fault = ChangeField(in, change.fields[f]); fault && !faulted[f]) {
                    faulted[f] = true;
                    out.faults.push_back(
                        {FieldPointer(c, change.fields[f]), *fault + InRoom(room)});
                }
            Store(in, room, element);
        };
        for (ProjectRoom& room : out.project.Rooms) {
            if (!SelectsRoom(change, room)) continue;
            if (change.target == ChangeTarget::Room) {
                edit(room, nullptr);
                continue;
            }
            // Numbers that are missing or of the wrong kind are reported here, since
            // SelectsElement just skips them without a word.
            ElementFaults(change, c, room, badElement, out.faults);
            for (std::size_t i = 0; i < room.Elements.size(); ++i)
                if (SelectsElement(change, room.Elements[i], static_cast<int>(i + 1)))
                    edit(room, &room.Elements[i]);
        }
        // This can come on top of a more exact fault: a change listing a single unknown room gets
        // one fault for the name and this one as well.
        if (selected == 0) out.faults.push_back({ChangePointer(c), "selects nothing"});
    }
    // Testing at the end lets several changes pass through a state that would not stand alone,
    // such as hours of 8 to 16 moved to start at 18 by one change and to end at 20 by the next.
    // The first faulty room ends the search.
    for (std::size_t r = 0; r < out.project.Rooms.size(); ++r)
        if (auto fault = RoomFault(out.project.Rooms[r], base.Rooms[r])) {
            out.faults.push_back({"", *fault + InRoom(out.project.Rooms[r])});
            break;
        }
    return out;
}

} // namespace dvor
