#include "files/ProjectVariants.h"

#include "model/FieldCheck.h"
#include "model/RoomNames.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

// Members in the order written, so the faults follow the text.
using Json = nlohmann::ordered_json;

constexpr const char* kRoot = "/variants";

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

std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + Token(key);
}

std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

class Reader {
  public:
    std::vector<VariantFault> faults;

    void Add(const std::string& pointer, const std::string& what) {
        faults.push_back({pointer, what});
    }

    std::optional<Variant> ReadVariant(const Json& object, const std::string& at) {
        const std::size_t before = faults.size();
        if (!object.is_object()) {
            Add(at, "an object expected");
            return std::nullopt;
        }
        Variant v;
        for (const auto& [key, value] : object.items())
            if (key != "name" && key != "changes") Add(Child(at, key), "unknown field");
        const auto name = object.find("name");
        if (name == object.end())
            Add(Child(at, "name"), "missing");
        else if (!name->is_string())
            Add(Child(at, "name"), "a text expected");
        else if (name->get_ref<const std::string&>().empty())
            Add(Child(at, "name"), "empty");
        else if (auto fault = TextFault(name->get<std::string>(), kVariantNameLength))
            Add(Child(at, "name"), *fault);
        else
            v.name = name->get<std::string>();

        const auto changes = object.find("changes");
        const std::string here = Child(at, "changes");
        if (changes == object.end())
            Add(here, "missing");
        else if (!changes->is_array())
            Add(here, "an array expected");
        else if (changes->empty())
            Add(here, "no changes");
        else
            for (std::size_t i = 0; i < changes->size(); ++i)
                if (auto c = ReadChange((*changes)[i], Child(here, i)))
                    v.changes.push_back(std::move(*c));
        if (faults.size() != before) return std::nullopt;
        return v;
    }

  private:
    std::optional<VariantChange> ReadChange(const Json& object, const std::string& at) {
        const std::size_t before = faults.size();
        if (!object.is_object()) {
            Add(at, "an object expected");
            return std::nullopt;
        }
        VariantChange c;
        static constexpr std::array<std::string_view, 7> kKeys = {
            "rooms", "kind", "azimuth", "slope", "set", "scale", "add"};
        for (const auto& [key, value] : object.items())
            if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
                Add(Child(at, key), "unknown field");

        ReadRooms(object, at, c);
        const auto kind = object.find("kind");
        if (kind == object.end()) {
            Add(Child(at, "kind"), "missing");
            return std::nullopt;
        }
        if (*kind == "facade")
            c.target = ChangeTarget::Facade;
        else if (*kind == "inner")
            c.target = ChangeTarget::Inner;
        else if (*kind == "room")
            c.target = ChangeTarget::Room;
        else {
            Add(Child(at, "kind"), "\"facade\", \"inner\" or \"room\" expected");
            return std::nullopt;
        }
        c.azimuth = ReadRange(object, at, "azimuth", FieldId::Azimuth, c.target, true);
        c.slope = ReadRange(object, at, "slope", FieldId::Slope, c.target, false);
        for (ChangeOperation op :
             {ChangeOperation::Set, ChangeOperation::Scale, ChangeOperation::Add})
            ReadFields(object, at, op, c);
        if (faults.size() == before && c.fields.empty()) Add(at, "nothing to change");
        if (faults.size() != before) return std::nullopt;
        return c;
    }

    void ReadRooms(const Json& object, const std::string& at, VariantChange& c) {
        const auto rooms = object.find("rooms");
        const std::string here = Child(at, "rooms");
        if (rooms == object.end()) return Add(here, "missing");
        if (rooms->is_string()) {
            if (*rooms != "*") Add(here, "\"*\" or a list of room names expected");
            return;
        }
        if (!rooms->is_array()) return Add(here, "\"*\" or a list of room names expected");
        if (rooms->empty()) return Add(here, "no rooms");
        c.allRooms = false;
        for (std::size_t i = 0; i < rooms->size(); ++i) {
            const Json& name = (*rooms)[i];
            if (!name.is_string()) {
                Add(Child(here, i), "a text expected");
                continue;
            }
            if (auto fault = TextFault(FieldId::RoomName, name.get<std::string>()))
                Add(Child(here, i), *fault);
            else
                c.rooms.push_back(name.get<std::string>());
        }
    }

    // [from, to] in the field's range; to not below from except for an azimuth, which may
    // run through north.
    std::optional<DegreeRange> ReadRange(const Json& object, const std::string& at, const char* key,
                                         FieldId field, ChangeTarget target, bool wraps) {
        const auto range = object.find(key);
        if (range == object.end()) return std::nullopt;
        const std::string here = Child(at, key);
        if (target != ChangeTarget::Facade) {
            Add(here, "only for \"facade\"");
            return std::nullopt;
        }
        if (!range->is_array() || range->size() != 2) {
            Add(here, "an array of 2 numbers expected");
            return std::nullopt;
        }
        std::array<double, 2> v{};
        bool sound = true;
        for (std::size_t i = 0; i < 2; ++i) {
            const Json& n = (*range)[i];
            if (!n.is_number()) {
                Add(Child(here, i), "a number expected");
                sound = false;
            } else if (auto fault = NumberFault(field, n.get<double>())) {
                Add(Child(here, i), *fault);
                sound = false;
            } else {
                v[i] = n.get<double>();
            }
        }
        if (!sound) return std::nullopt;
        if (!wraps && v[1] < v[0]) {
            Add(Child(here, 1), "smaller than the start");
            return std::nullopt;
        }
        return DegreeRange{v[0], v[1]};
    }

    void ReadFields(const Json& object, const std::string& at, ChangeOperation op,
                    VariantChange& c) {
        const auto fields = object.find(OperationKey(op));
        if (fields == object.end()) return;
        const std::string here = Child(at, OperationKey(op));
        if (!fields->is_object()) return Add(here, "an object expected");
        for (const auto& [key, value] : fields->items()) {
            const std::string pointer = Child(here, key);
            const std::optional<FieldId> id = FieldOfTarget(c.target, key);
            if (!id || Describe(*id).count > 1) {
                Add(pointer, std::string("not a field of \"") + TargetKey(c.target) + "\"");
                continue;
            }
            const FieldDesc& d = Describe(*id);
            FieldChange f{op, *id, 0.0, {}};
            if (d.kind == FieldKind::Text) {
                if (op != ChangeOperation::Set) {
                    Add(pointer, std::string("a text cannot be given to ") + OperationKey(op));
                    continue;
                }
                if (!value.is_string()) {
                    Add(pointer, "a text expected");
                    continue;
                }
                if (auto fault = TextFault(*id, value.get<std::string>())) {
                    Add(pointer, *fault);
                    continue;
                }
                f.text = value.get<std::string>();
            } else {
                if (!value.is_number()) {
                    Add(pointer, "a number expected");
                    continue;
                }
                const double number = value.get<double>();
                if (op == ChangeOperation::Set) {
                    if (auto fault = NumberFault(*id, number)) {
                        Add(pointer, *fault);
                        continue;
                    }
                    f.number = d.kind == FieldKind::Real ? Real6(number).Value() : number;
                } else if (!std::isfinite(number)) {
                    Add(pointer, "not a finite number");
                    continue;
                } else if (op == ChangeOperation::Scale && number < 0) {
                    Add(pointer, FaultNumber(number) + " is a negative factor");
                    continue;
                } else {
                    f.number = number;
                }
            }
            c.fields.push_back(std::move(f));
        }
    }
};

// The line and column of a byte of the text, counted from the text's origin.
std::string Position(std::string_view text, std::size_t offset, TextOrigin origin) {
    offset = std::min(offset, text.size());
    std::size_t line = origin.line, lineStart = 0;
    bool firstLine = true;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1, firstLine = false;
    const std::size_t column = CodePage::Length(text.substr(lineStart, offset - lineStart)) +
                               (firstLine ? origin.column : 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Keys given twice in one object, which the parsed value would silently drop.
struct DuplicateKeys {
    struct Level {
        bool object = false;
        std::size_t index = 0;
        std::vector<std::string> keys;
    };
    std::vector<Level> levels;
    std::vector<VariantFault> faults;

    std::string Pointer() const {
        std::string p = kRoot;
        for (const Level& l : levels)
            p = l.object ? Child(p, l.keys.empty() ? "" : l.keys.back()) : Child(p, l.index);
        return p;
    }
    void Done() {
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
    }
    bool Note(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
        case Event::object_start:
            levels.push_back({true, 0, {}});
            break;
        case Event::array_start:
            levels.push_back({false, 0, {}});
            break;
        case Event::key: {
            auto& keys = levels.back().keys;
            const std::string& key = parsed.get_ref<const std::string&>();
            const bool twice = std::find(keys.begin(), keys.end(), key) != keys.end();
            keys.push_back(key);
            if (twice) faults.push_back({Pointer(), "given twice"});
            break;
        }
        case Event::object_end:
        case Event::array_end:
            levels.pop_back();
            Done();
            break;
        case Event::value:
            Done();
            break;
        }
        return true;
    }
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipBlanks(std::string_view d, std::size_t at) {
    while (at < d.size() && IsBlank(d[at]))
        ++at;
    return at;
}

// One past the end of the text that begins with the quote at `at`.
std::size_t SkipText(std::string_view d, std::size_t at) {
    for (++at; at < d.size(); ++at) {
        if (d[at] == '\\')
            ++at;
        else if (d[at] == '"')
            return at + 1;
    }
    return d.size();
}

// One past the end of the value that begins at `at`.
std::size_t SkipValue(std::string_view d, std::size_t at) {
    if (at >= d.size()) return d.size();
    if (d[at] == '"') return SkipText(d, at);
    if (d[at] != '{' && d[at] != '[') {
        while (at < d.size() && !IsBlank(d[at]) && d[at] != ',' && d[at] != '}' && d[at] != ']')
            ++at;
        return at;
    }
    std::size_t depth = 0;
    for (; at < d.size(); ++at) {
        const char c = d[at];
        if (c == '"')
            at = SkipText(d, at) - 1;
        else if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && --depth == 0)
            return at + 1;
    }
    return d.size();
}

TextOrigin OriginOf(std::string_view d, std::size_t at) {
    TextOrigin o;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (d[i] == '\n') ++o.line, lineStart = i + 1;
    o.column = CodePage::Length(d.substr(lineStart, at - lineStart)) + 1;
    return o;
}

} // namespace

std::optional<MemberText> FindTopMember(std::string_view d, std::string_view key) {
    std::size_t at = SkipBlanks(d, d.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (at >= d.size() || d[at] != '{') return std::nullopt;
    at = SkipBlanks(d, at + 1);
    while (at < d.size() && d[at] == '"') {
        const std::size_t keyEnd = SkipText(d, at);
        // The key decoded, so that an escaped letter still names the member.
        const Json name = Json::parse(d.substr(at, keyEnd - at), nullptr, false);
        at = SkipBlanks(d, keyEnd);
        if (at >= d.size() || d[at] != ':') return std::nullopt;
        const std::size_t start = SkipBlanks(d, at + 1);
        const std::size_t end = SkipValue(d, start);
        if (name.is_string() && name.get_ref<const std::string&>() == key)
            return MemberText{d.substr(start, end - start), OriginOf(d, start)};
        at = SkipBlanks(d, end);
        if (at >= d.size() || d[at] != ',') return std::nullopt;
        at = SkipBlanks(d, at + 1);
    }
    return std::nullopt;
}

VariantsRead ReadVariants(std::string_view variantsJson, TextOrigin origin,
                          const std::vector<ProjectRoom>& rooms) {
    VariantsRead result;
    Json doc;
    DuplicateKeys duplicates;
    try {
        doc = Json::parse(variantsJson.begin(), variantsJson.end(),
                          [&duplicates](int, Json::parse_event_t event, Json& parsed) {
                              return duplicates.Note(event, parsed);
                          });
    } catch (const Json::parse_error& e) {
        result.faults.push_back(
            {Position(variantsJson, e.byte > 0 ? e.byte - 1 : 0, origin), "not JSON"});
        return result;
    } catch (const Json::exception&) {
        result.faults.push_back({kRoot, "not JSON: a number is too large"});
        return result;
    }
    if (!duplicates.faults.empty()) {
        result.faults = std::move(duplicates.faults);
        return result;
    }
    if (!doc.is_array()) {
        result.faults.push_back({kRoot, "an array expected"});
        return result;
    }
    Reader reader;
    Project base;
    base.Rooms = rooms;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const std::string at = Child(kRoot, i);
        std::optional<Variant> v = reader.ReadVariant(doc[i], at);
        if (!v) continue;
        const auto same = std::find_if(result.variants.begin(), result.variants.end(),
                                       [&](const Variant& o) { return o.name == v->name; });
        if (same != result.variants.end()) {
            reader.Add(Child(at, "name"), "the name of an earlier variant");
            continue;
        }
        for (const std::string& pointer : AmbiguousRoomNames(*v, rooms))
            reader.Add(at + pointer, kNamesTwoRooms);
        for (VariantFault& f : ApplyVariantChanges(base, *v).faults)
            reader.Add(at + f.pointer, f.what);
        result.variants.push_back(std::move(*v));
    }
    result.faults = std::move(reader.faults);
    if (!result.faults.empty()) result.variants.clear();
    return result;
}

void AppendVariantsJson(std::string& out, const std::vector<Variant>& variants) {
    Json array = Json::array();
    for (const Variant& v : variants) {
        Json variant = Json::object();
        variant["name"] = v.name;
        Json changes = Json::array();
        for (const VariantChange& c : v.changes) {
            Json change = Json::object();
            change["rooms"] = c.allRooms ? Json("*") : Json(c.rooms);
            change["kind"] = TargetKey(c.target);
            if (c.azimuth) change["azimuth"] = {c.azimuth->from, c.azimuth->to};
            if (c.slope) change["slope"] = {c.slope->from, c.slope->to};
            for (const FieldChange& f : c.fields) {
                Json& fields = change[OperationKey(f.operation)];
                const FieldDesc& d = Describe(f.field);
                if (d.kind == FieldKind::Text)
                    fields[d.name] = f.text;
                else if (d.kind == FieldKind::Real && f.operation == ChangeOperation::Set)
                    fields[d.name] = Real6::Shortest(f.number);
                else if (d.kind != FieldKind::Real && f.operation == ChangeOperation::Set)
                    fields[d.name] = static_cast<std::int64_t>(f.number);
                else
                    fields[d.name] = f.number;
            }
            changes.push_back(std::move(change));
        }
        variant["changes"] = std::move(changes);
        array.push_back(std::move(variant));
    }
    out += array.dump();
}

std::string VariantsSchemaJson() {
    Json fieldsObject = {{"type", "object"},
                         {"minProperties", 1},
                         {"description", "field names of the kind's records, as in the rooms"},
                         {"additionalProperties", {{"type", {"number", "string"}}}}};
    Json factors = {
        {"type", "object"}, {"minProperties", 1}, {"additionalProperties", {{"type", "number"}}}};
    Json range = [](double max) {
        return Json{{"type", "array"},
                    {"minItems", 2},
                    {"maxItems", 2},
                    {"items", {{"type", "number"}, {"minimum", 0}, {"maximum", max}}}};
    }(360);
    Json slope = range;
    slope["items"]["maximum"] = 180;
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
          {"set", fieldsObject},
          {"scale", factors},
          {"add", factors}}}};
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
