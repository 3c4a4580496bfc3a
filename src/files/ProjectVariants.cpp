/*
 * Turns the JSON value at /variants into variants and back, and describes that value as a schema.
 * Reading has two stages: ReadVariantsValue checks each element on its own from the tape, then
 * CheckVariants tries the sound ones on the project's rooms and joins the faults of both stages.
 * The Reader's methods share one list of faults, and a caller compares its size before and after,
 * so a fault added deep inside rejects the change and the variant around it. A new key or form of
 * value has to be added to the reader, the writer and the schema alike.
 */
#include "files/ProjectVariants.h"

#include "files/JsonNumber.h"
#include "model/FieldCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace dvor {

namespace {

// Escapes a key as one step of a JSON pointer: "a/b~c" becomes "a~1b~0c". Each character is looked
// at once, so the '~' written for a '/' is not escaped again. The cast matters where char is
// signed: without it the bytes of a UTF-8 letter would be negative, count as below 0x20 and turn
// into '?'.
std::string Token(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            out += '?';
        else
            out += c;
    }
    return out;
}

// The key is escaped here, so callers pass it as it stands in the text; one escaped beforehand
// would be escaped twice.
std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + Token(key);
}

std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

using Json = nlohmann::ordered_json;

// The tape starts at the member's value, but pointers count from the document's root, so the
// reader puts this in front.
constexpr const char* kRoot = "/variants";

bool IsNumber(const JsonNode& n) {
    return n.type == JsonType::Number;
}

// The type is compared too, because a number's node also carries its digits in text.
bool IsText(const JsonNode& n, std::string_view text) {
    return n.type == JsonType::Text && n.text == text;
}

// The variants' own checks of their text, read from the tape of the member's value.
class Reader {
  public:
    explicit Reader(const JsonTape& tape) : tape_(tape) {}

    // The faults of the element being read. ReadVariantsValue empties the list between elements.
    std::vector<Fault> faults;

    void Add(const std::string& pointer, Fault fault) {
        faults.push_back(std::move(fault).At(pointer));
    }
    void Add(const std::string& pointer, FaultKind kind, std::vector<std::string> args = {}) {
        Add(pointer, MakeFault(kind, std::move(args)));
    }

    // Goes on after a fault, so the faults of the name and of the changes are reported together.
    // The variant is returned only when this call added no fault.
    std::optional<Variant> ReadVariant(std::uint32_t object, const std::string& at) {
        const std::size_t before = faults.size();
        if (tape_[object].type != JsonType::Object) {
            Add(at, FaultKind::ObjectExpected);
            return std::nullopt;
        }
        Variant v;
        ForEachChild(tape_, object, [&](std::uint32_t, const JsonNode& member) {
            if (member.key != "name" && member.key != "changes")
                Add(Child(at, member.key), FaultKind::UnknownField);
        });
        // An index of 0 stands for a missing member. Entry 0 of the tape is the array of variants
        // itself, so no member can have that index.
        const std::uint32_t name = FindMember(tape_, object, "name");
        if (name == 0)
            Add(Child(at, "name"), FaultKind::Missing);
        else if (tape_[name].type != JsonType::Text)
            Add(Child(at, "name"), FaultKind::TextExpected);
        else if (tape_[name].text.empty())
            Add(Child(at, "name"), FaultKind::Empty);
        else if (auto fault = TextFault(tape_[name].text, kVariantNameLength))
            Add(Child(at, "name"), *fault);
        else
            v.name = tape_[name].text;

        const std::uint32_t changes = FindMember(tape_, object, "changes");
        const std::string here = Child(at, "changes");
        if (changes == 0)
            Add(here, FaultKind::Missing);
        else if (tape_[changes].type != JsonType::Array)
            Add(here, FaultKind::ArrayExpected);
        else if (tape_[changes].size == 0)
            Add(here, FaultKind::NoChanges);
        else {
            // Counts rejected changes as well, so the pointer of a later one still has its index
            // in the text.
            std::size_t i = 0;
            ForEachChild(tape_, changes, [&](std::uint32_t change, const JsonNode&) {
                if (auto c = ReadChange(change, Child(here, i++)))
                    v.changes.push_back(std::move(*c));
            });
        }
        if (faults.size() != before) return std::nullopt;
        return v;
    }

  private:
    // The rooms are read before the kind, so their faults are kept even when the kind ends the
    // reading early. Everything after the kind depends on c.target, which decides whether ranges
    // and elements are allowed and which field names exist.
    std::optional<VariantChange> ReadChange(std::uint32_t object, const std::string& at) {
        const std::size_t before = faults.size();
        if (tape_[object].type != JsonType::Object) {
            Add(at, FaultKind::ObjectExpected);
            return std::nullopt;
        }
        VariantChange c;
        // The last three have to agree with OperationKey: an operation whose key is not listed
        // would be read below and still be reported as unknown.
        static constexpr std::array<std::string_view, 8> kKeys = {
            "rooms", "kind", "azimuth", "slope", "elements", "set", "scale", "add"};
        ForEachChild(tape_, object, [&](std::uint32_t, const JsonNode& member) {
            if (std::find(kKeys.begin(), kKeys.end(), member.key) == kKeys.end())
                Add(Child(at, member.key), FaultKind::UnknownField);
        });

        ReadRooms(object, at, c);
        const std::uint32_t kind = FindMember(tape_, object, "kind");
        if (kind == 0) {
            Add(Child(at, "kind"), FaultKind::Missing);
            return std::nullopt;
        }
        if (IsText(tape_[kind], "facade"))
            c.target = ChangeTarget::Facade;
        else if (IsText(tape_[kind], "inner"))
            c.target = ChangeTarget::Inner;
        else if (IsText(tape_[kind], "room"))
            c.target = ChangeTarget::Room;
        else {
            Add(Child(at, "kind"), FaultKind::ChangeKindExpected);
            return std::nullopt;
        }
        // The last argument says whether the range may wrap: an azimuth may, a slope may not.
        c.azimuth = ReadRange(object, at, "azimuth", FieldId::Azimuth, c.target, true);
        c.slope = ReadRange(object, at, "slope", FieldId::Slope, c.target, false);
        ReadElements(object, at, c);
        // The fields are gathered in this order of operations, whatever the order of the keys in
        // the text.
        for (ChangeOperation op :
             {ChangeOperation::Set, ChangeOperation::Scale, ChangeOperation::Add})
            ReadFields(object, at, op, c);
        // Asked only when nothing else is wrong, since a rejected field also leaves the list empty
        // and has its own fault already. A change whose only operation is "set": {} ends here.
        if (faults.size() == before && c.fields.empty()) Add(at, FaultKind::NothingToChange);
        if (faults.size() != before) return std::nullopt;
        return c;
    }

    // "*" leaves c.allRooms as VariantChange sets it; a list clears it, and the writer later
    // chooses between the two forms by that flag.
    void ReadRooms(std::uint32_t object, const std::string& at, VariantChange& c) {
        const std::uint32_t rooms = FindMember(tape_, object, "rooms");
        const std::string here = Child(at, "rooms");
        if (rooms == 0) return Add(here, FaultKind::Missing);
        if (tape_[rooms].type == JsonType::Text) {
            if (tape_[rooms].text != "*") Add(here, FaultKind::RoomsExpected);
            return;
        }
        if (tape_[rooms].type != JsonType::Array) return Add(here, FaultKind::RoomsExpected);
        if (tape_[rooms].size == 0) return Add(here, FaultKind::NoRooms);
        c.allRooms = false;
        std::size_t i = 0;
        ForEachChild(tape_, rooms, [&](std::uint32_t, const JsonNode& name) {
            // The index is taken before the element is checked, so a bad element does not shift
            // the pointers of those after it.
            const std::string pointer = Child(here, i++);
            if (name.type != JsonType::Text) return Add(pointer, FaultKind::TextExpected);
            const std::string text(name.text);
            // Only the form of the name is checked here. Whether the project has such a room is
            // asked in CheckVariants, where the rooms are known.
            if (auto fault = TextFault(FieldId::RoomName, text))
                Add(pointer, *fault);
            else
                c.rooms.push_back(text);
        });
    }

    // [from, to] in the field's range; to not below from except for an azimuth, which may
    // run through north.
    std::optional<DegreeRange> ReadRange(std::uint32_t object, const std::string& at,
                                         const char* key, FieldId field, ChangeTarget target,
                                         bool wraps) {
        const std::uint32_t range = FindMember(tape_, object, key);
        // An absent range and a faulty one both give nullopt; ReadChange tells them apart by the
        // number of faults.
        if (range == 0) return std::nullopt;
        const std::string here = Child(at, key);
        if (target != ChangeTarget::Facade) {
            Add(here, FaultKind::OnlyForFacade);
            return std::nullopt;
        }
        if (tape_[range].type != JsonType::Array || tape_[range].size != 2) {
            Add(here, FaultKind::TwoNumbersExpected);
            return std::nullopt;
        }
        std::array<double, 2> v{};
        // A return inside the lambda leaves only that element, so this flag carries the failure
        // out. Both numbers are looked at, and each can have a fault of its own.
        bool sound = true;
        std::size_t i = 0;
        ForEachChild(tape_, range, [&](std::uint32_t, const JsonNode& n) {
            const std::size_t k = i++;
            if (!IsNumber(n)) {
                Add(Child(here, k), FaultKind::NumberExpected);
                sound = false;
            } else if (auto fault = NumberFault(field, JsonNumber(n.text))) {
                Add(Child(here, k), *fault);
                sound = false;
            } else {
                // k is 0 or 1, because the size was checked to be 2 above.
                v[k] = JsonNumber(n.text);
            }
        });
        if (!sound) return std::nullopt;
        // A slope of [90, 30] is a fault at index 1, while an azimuth of [350, 10] is kept as it
        // is.
        if (!wraps && v[1] < v[0]) {
            Add(Child(here, 1), FaultKind::SmallerThanStart);
            return std::nullopt;
        }
        return DegreeRange{v[0], v[1]};
    }

    // The elements' numbers in their room: whole, from 1 to the most a room holds.
    void ReadElements(std::uint32_t object, const std::string& at, VariantChange& c) {
        const std::uint32_t elements = FindMember(tape_, object, "elements");
        if (elements == 0) return;
        const std::string here = Child(at, "elements");
        // Needs c.target, so the kind has to be read before the elements.
        if (c.target == ChangeTarget::Room) return Add(here, FaultKind::OnlyForElements);
        if (tape_[elements].type != JsonType::Array)
            return Add(here, FaultKind::ElementNumbersExpected);
        if (tape_[elements].size == 0) return Add(here, FaultKind::NoElements);
        std::size_t i = 0;
        ForEachChild(tape_, elements, [&](std::uint32_t, const JsonNode& n) {
            const std::string pointer = Child(here, i++);
            if (!IsNumber(n)) return Add(pointer, FaultKind::NumberExpected);
            const double number = JsonNumber(n.text);
            // 2.5 is reported as not whole rather than as outside. An infinite number equals its
            // own floor and passes here, but the next test stops it.
            if (number != std::floor(number))
                return Add(pointer, FaultKind::NotWhole, {FaultNumber(number)});
            // Comes before the casts to int below, which are undefined for a double that int
            // cannot hold.
            if (!(number >= 1 && number <= MaxRoomElements))
                return Add(pointer, FaultKind::Outside,
                           {FaultNumber(number), "1", std::to_string(MaxRoomElements)});
            // Numbers are compared, not their text, so [3, 3.0] gives the same element twice.
            if (std::find(c.elements.begin(), c.elements.end(), static_cast<int>(number)) !=
                c.elements.end())
                return Add(pointer, FaultKind::GivenTwice);
            c.elements.push_back(static_cast<int>(number));
        });
    }

    // An absent operation is no fault by itself; ReadChange reports a change that ends up without
    // a field.
    void ReadFields(std::uint32_t object, const std::string& at, ChangeOperation op,
                    VariantChange& c) {
        const std::uint32_t fields = FindMember(tape_, object, OperationKey(op));
        if (fields == 0) return;
        const std::string here = Child(at, OperationKey(op));
        if (tape_[fields].type != JsonType::Object) return Add(here, FaultKind::ObjectExpected);
        ForEachChild(tape_, fields, [&](std::uint32_t value, const JsonNode& member) {
            if (auto f = ReadField(value, Child(here, member.key), op, c.target))
                c.fields.push_back(std::move(*f));
        });
    }

    // Takes the tape index of the value, whose key is the field's name. A text field can only be
    // set; a number is either set to a value of the field or given a step to scale by or add, with
    // optional limits.
    std::optional<FieldChange> ReadField(std::uint32_t at, const std::string& pointer,
                                         ChangeOperation op, ChangeTarget target) {
        const JsonNode& value = tape_[at];
        const std::optional<FieldId> id = FieldOfTarget(target, value.key);
        // A field of several values is refused like an unknown name, since a FieldChange holds a
        // single number or text.
        if (!id || Describe(*id).count > 1) {
            Add(pointer, FaultKind::NotAFieldOf, {TargetKey(target)});
            return std::nullopt;
        }
        const FieldDesc& d = Describe(*id);
        FieldChange f{op, *id, 0.0, {}, {}, {}};
        if (d.kind == FieldKind::Text) {
            if (op != ChangeOperation::Set) {
                Add(pointer, FaultKind::TextNotGivenTo, {OperationKey(op)});
                return std::nullopt;
            }
            if (value.type != JsonType::Text) {
                Add(pointer, FaultKind::TextExpected);
                return std::nullopt;
            }
            f.text = value.text;
            if (auto fault = TextFault(*id, f.text)) {
                Add(pointer, *fault);
                return std::nullopt;
            }
            return f;
        }
        if (op == ChangeOperation::Set) {
            if (!IsNumber(value)) {
                Add(pointer, FaultKind::NumberExpected);
                return std::nullopt;
            }
            const double number = JsonNumber(value.text);
            if (auto fault = NumberFault(*id, number)) {
                Add(pointer, *fault);
                return std::nullopt;
            }
            // A Real goes through Real6, so the change holds the number that Real6 can represent
            // and not the double nearest to the text. AppendVariantsJson writes it back through
            // Real6::Shortest.
            f.number = d.kind == FieldKind::Real ? Real6(number).Value() : number;
            return f;
        }
        // A step alone, or {"by": step, "min": limit, "max": limit}.
        std::uint32_t step = at;
        // Both forms end in the same checks below: for 1.1 the step is the value itself, for
        // {"by": 1.1, "max": 50} it becomes the member "by", and the pointer then ends in "/by".
        std::string stepPointer = pointer;
        if (value.type == JsonType::Object) {
            const std::size_t before = faults.size();
            ForEachChild(tape_, at, [&](std::uint32_t, const JsonNode& member) {
                if (member.key != "by" && member.key != "min" && member.key != "max")
                    Add(Child(pointer, member.key), FaultKind::UnknownField);
            });
            step = FindMember(tape_, at, "by");
            stepPointer = Child(pointer, "by");
            // A missing "by" leaves step at 0, the root array. This fault makes the function
            // return below, before that index is read as a step.
            if (step == 0) Add(stepPointer, FaultKind::Missing);
            f.min = ReadLimit(at, pointer, "min", *id);
            f.max = ReadLimit(at, pointer, "max", *id);
            // The limits are compared only if nothing in the object was at fault, and equal limits
            // pass.
            if (faults.size() == before && f.min && f.max && *f.max < *f.min)
                Add(Child(pointer, "max"), FaultKind::SmallerThanMinimum);
            if (faults.size() != before) return std::nullopt;
        }
        // A value that is neither a number nor an object, such as a text, is caught here.
        if (!IsNumber(tape_[step])) {
            Add(stepPointer, FaultKind::NumberExpected);
            return std::nullopt;
        }
        const double number = JsonNumber(tape_[step].text);
        // A step is not a value of the field, so the field's range is not asked: adding -5 or
        // scaling by 0 passes, scaling by -0.5 does not.
        if (!std::isfinite(number)) {
            Add(stepPointer, FaultKind::NotFinite);
            return std::nullopt;
        }
        if (op == ChangeOperation::Scale && number < 0) {
            Add(stepPointer, FaultKind::NegativeFactor, {FaultNumber(number)});
            return std::nullopt;
        }
        f.number = number;
        return f;
    }

    // A limit of a step: a value of the field.
    std::optional<double> ReadLimit(std::uint32_t object, const std::string& pointer,
                                    const char* key, FieldId id) {
        // Gives nullopt both for no limit and for a faulty one; ReadField looks at the number of
        // faults to know which it was.
        const std::uint32_t limit = FindMember(tape_, object, key);
        if (limit == 0) return std::nullopt;
        if (!IsNumber(tape_[limit])) {
            Add(Child(pointer, key), FaultKind::NumberExpected);
            return std::nullopt;
        }
        const double number = JsonNumber(tape_[limit].text);
        if (auto fault = NumberFault(id, number)) {
            Add(Child(pointer, key), *fault);
            return std::nullopt;
        }
        return number;
    }

    // Held by reference, so the tape has to outlive the reader.
    const JsonTape& tape_;
};

} // namespace

// Makes one entry for each element, faulty ones included. CheckVariants builds its pointers from
// the entries' indices and relies on their being the indices in the text.
VariantsValue ReadVariantsValue(const JsonTape& tape) {
    VariantsValue out;
    if (tape.empty() || tape[0].type != JsonType::Array) {
        out.fault = MakeFault(FaultKind::ArrayExpected).At(kRoot);
        return out;
    }
    Reader reader(tape);
    out.entries.reserve(tape[0].size);
    std::size_t i = 0;
    ForEachChild(tape, 0, [&](std::uint32_t at, const JsonNode&) {
        VariantEntry& entry = out.entries.emplace_back();
        entry.variant = reader.ReadVariant(at, Child(kRoot, i++));
        entry.faults = std::move(reader.faults);
        // A vector that was moved from may hold anything, so it is cleared before the next element
        // is read.
        reader.faults.clear();
    });
    return out;
}

// Uses value up: its faults and variants are moved into the result. A value that was no array
// gives its one fault and nothing else.
VariantsRead CheckVariants(VariantsValue&& value, const std::vector<ProjectRoom>& rooms) {
    VariantsRead result;
    if (value.fault) {
        result.faults.push_back(std::move(*value.fault));
        return result;
    }
    // The changes are tried against a project in which only the rooms are filled in.
    Project base;
    base.Rooms = rooms;
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < value.entries.size(); ++i) {
        VariantEntry& entry = value.entries[i];
        for (Fault& f : entry.faults)
            result.faults.push_back(std::move(f));
        // An element with faults in its own text has no variant; it is not applied and does not
        // claim its name.
        if (!entry.variant) continue;
        const std::string at = Child(kRoot, i);
        // The name is claimed before the changes are tried, so a later variant of the same name is
        // a fault even if this one fails. The later one is not applied at all.
        if (!names.insert(entry.variant->name).second) {
            result.faults.push_back(MakeFault(FaultKind::EarlierVariantName).At(Child(at, "name")));
            continue;
        }
        for (Fault& f : ApplyVariantChanges(base, *entry.variant).faults) {
            // The faults of applying count from the variant: "/changes/1/rooms" in the first one
            // becomes "/variants/0/changes/1/rooms". The new pointer is built before f is moved
            // from.
            const std::string pointer = at + f.pointer.value_or("");
            result.faults.push_back(std::move(f).At(pointer));
        }
        result.variants.push_back(std::move(*entry.variant));
    }
    // One fault anywhere drops all the variants, so a caller never gets a part of them.
    if (!result.faults.empty()) result.variants.clear();
    return result;
}

// The ordered JSON type keeps keys in the order they are assigned here, so the order of these
// statements is the order in the file.
void AppendVariantsJson(std::string& out, const std::vector<Variant>& variants) {
    Json array = Json::array();
    for (const Variant& v : variants) {
        Json variant = Json::object();
        variant["name"] = v.name;
        Json changes = Json::array();
        for (const VariantChange& c : v.changes) {
            Json change = Json::object();
            // Both branches are made Json, as the conditional needs one common type.
            change["rooms"] = c.allRooms ? Json("*") : Json(c.rooms);
            change["kind"] = TargetKey(c.target);
            // Two numbers in braces become an array; the range is left out when the change has
            // none.
            if (c.azimuth) change["azimuth"] = {c.azimuth->from, c.azimuth->to};
            if (c.slope) change["slope"] = {c.slope->from, c.slope->to};
            if (!c.elements.empty()) change["elements"] = c.elements;
            for (const FieldChange& f : c.fields) {
                // The first field of an operation creates its object and later ones find it again,
                // so fields of one operation end up together. Set numbers that are not Real are
                // written as integers.
                Json& fields = change[OperationKey(f.operation)];
                const FieldDesc& d = Describe(f.field);
                if (d.kind == FieldKind::Text)
                    fields[d.name] = f.text;
                else if (d.kind == FieldKind::Real && f.operation == ChangeOperation::Set)
                    fields[d.name] = Real6::Shortest(f.number);
                else if (d.kind != FieldKind::Real && f.operation == ChangeOperation::Set)
                    fields[d.name] = static_cast<std::int64_t>(f.number);
                else if (!f.min && !f.max)
                    fields[d.name] = f.number;
                else {
                    // Only scale and add get here, as set was handled above. A pair that begins
                    // with a text makes an object, {"by": 1.1}; a step without limits stays a bare
                    // number, and ReadField takes both.
                    Json& step = fields[d.name] = {{"by", f.number}};
                    if (f.min) step["min"] = *f.min;
                    if (f.max) step["max"] = *f.max;
                }
            }
            changes.push_back(std::move(change));
        }
        variant["changes"] = std::move(changes);
        array.push_back(std::move(variant));
    }
    // Without an indent dump writes a single line. It throws if a text is not valid UTF-8.
    out += array.dump();
}

// Builds the schema from the inside out, each piece copied into the next. It is looser than the
// reader: it does not tie field names, ranges or elements to the kind, nor compare the two ends of
// a range.
std::string VariantsSchemaJson() {
    Json fieldsObject = {{"type", "object"},
                         {"minProperties", 1},
                         {"description", "field names of the kind's records, as in the rooms"},
                         {"additionalProperties", {{"type", {"number", "string"}}}}};
    // A step, or a step with the limit it stops at.
    Json limited = {{"type", "object"},
                    {"additionalProperties", false},
                    {"required", {"by"}},
                    {"properties",
                     {{"by", {{"type", "number"}}},
                      {"min", {{"type", "number"}}},
                      {"max", {{"type", "number"}}}}}};
    // The two forms of a step that ReadField takes. No value is both a number and an object, so
    // oneOf cannot match twice.
    Json factors = {{"type", "object"},
                    {"minProperties", 1},
                    {"additionalProperties", {{"oneOf", {{{"type", "number"}}, limited}}}}};
    Json range = [](double max) {
        return Json{{"type", "array"},
                    {"minItems", 2},
                    {"maxItems", 2},
                    {"items", {{"type", "number"}, {"minimum", 0}, {"maximum", max}}}};
    }(360);
    // A copy, so the lower maximum set next leaves the azimuth's range at 360.
    Json slope = range;
    slope["items"]["maximum"] = 180;
    // None of "set", "scale" and "add" is required, so a change without them passes the schema and
    // is refused by ReadChange.
    Json change = {
        {"type", "object"},
        {"additionalProperties", false},
        {"required", {"rooms", "kind"}},
        {"properties",
         {{"rooms",
           {{"oneOf",
             {{{"const", "*"}},
              {{"type", "array"},
               {"minItems", 1},
               {"items",
                {{"type", "string"}, {"maxLength", Describe(FieldId::RoomName).maxLen}}}}}}}},
          {"kind", {{"enum", {"facade", "inner", "room"}}}},
          {"azimuth", range},
          {"slope", slope},
          {"elements",
           {{"type", "array"},
            {"minItems", 1},
            {"uniqueItems", true},
            {"items", {{"type", "integer"}, {"minimum", 1}, {"maximum", MaxRoomElements}}}}},
          {"set", fieldsObject},
          {"scale", factors},
          {"add", factors}}}};
    // The name's length comes from the constant that ReadVariant checks with, so the two stay in
    // step.
    Json variant = {
        {"type", "object"},
        {"additionalProperties", false},
        {"required", {"name", "changes"}},
        {"properties",
         {{"name", {{"type", "string"}, {"minLength", 1}, {"maxLength", kVariantNameLength}}},
          {"changes", {{"type", "array"}, {"minItems", 1}, {"items", change}}}}}};
    Json schema = {{"type", "array"}, {"items", variant}};
    return schema.dump();
}

} // namespace dvor
