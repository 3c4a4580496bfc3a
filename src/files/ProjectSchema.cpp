/*
 * Builds one ordered JSON tree and prints it as text. Properties turns the fields of some records
 * into a map of property schemas, with Number for the numeric ones, and ObjectOf closes such a map
 * into an object schema. ProjectSchemaJson then adjusts single fields, such as those whose default
 * follows another field, and files the results under $defs, where $ref reaches them. The variants
 * and systems arrive as schema text and are parsed into the same tree.
 */
#include "files/ProjectSchema.h"

#include "files/ProjectFile.h"
#include "files/ProjectSystems.h"
#include "files/ProjectVariants.h"
#include "model/FieldTable.h"
#include "model/Project.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace dvor {

namespace {

using Json = nlohmann::ordered_json;

// Integer bounds are cast so that a bound held as 5.0 prints as 5, not 5.0.
Json Number(FieldId id, double value) {
    const FieldDesc& d = Describe(id);
    Json j = Json::object();
    j["type"] = d.kind == FieldKind::Real ? "number" : "integer";
    if (d.kind == FieldKind::Real) {
        j["minimum"] = d.min;
        j["maximum"] = d.max;
        j["default"] = Real6::Shortest(value);
    } else {
        j["minimum"] = static_cast<std::int64_t>(d.min);
        j["maximum"] = static_cast<std::int64_t>(d.max);
        j["default"] = static_cast<std::int64_t>(value);
    }
    return j;
}

// The properties of the fields of the records, less the calculation numbers; defaults from a
// fresh input.
Json Properties(std::initializer_list<RecordKind> records) {
    Input defaults;
    Json properties = Json::object();
    for (RecordKind r : records)
        for (FieldId id : FieldsOf(r)) {
            const FieldDesc& d = Describe(id);
            if (std::string_view(d.name) == "CalcNumber") continue;
            if (d.kind == FieldKind::Text) {
                properties[d.name] = {{"type", "string"},
                                      {"maxLength", d.maxLen},
                                      {"default", *std::get<std::string*>(Field(defaults, id))}};
            } else if (d.count > 1) {
                Json values = Json::array();
                for (int i = 0; i < d.count; ++i) {
                    const double value = NumberOf(defaults, id, i);
                    values.push_back(d.kind == FieldKind::Real ? Real6::Shortest(value) : value);
                }
                // One schema serves every element of the array, so the 0.0 is a placeholder erased
                // at once; the real defaults are in the list beside it.
                Json item = Number(id, 0.0);
                item.erase("default");
                properties[d.name] = {{"type", "array"},
                                      {"minItems", d.count},
                                      {"maxItems", d.count},
                                      {"items", item},
                                      {"default", values}};
            } else {
                properties[d.name] = Number(id, NumberOf(defaults, id));
            }
        }
    return properties;
}

// The map must already hold every allowed key, as additionalProperties refuses the rest.
Json ObjectOf(Json properties) {
    return {{"type", "object"}, {"additionalProperties", false}, {"properties", properties}};
}

// Kind is a constant, so an element can match only one of the facade and inner schemas, as the
// oneOf over them needs. It must be among the properties, or the closed object would refuse it.
Json Element(const char* kind, std::initializer_list<RecordKind> records) {
    Json properties = Json::object();
    properties["Kind"] = {{"const", kind}};
    const Json fields = Properties(records);
    for (const auto& [key, value] : fields.items())
        properties[key] = value;
    Json element = ObjectOf(properties);
    element["required"] = {"Kind"};
    return element;
}

} // namespace

std::string ProjectSchemaJson() {
    Json room =
        Properties({RecordKind::Job, RecordKind::Room, RecordKind::Loads, RecordKind::Air});
    // These defaults follow another field of the same room, so no fixed value can stand here. A
    // name absent from the map would be inserted as null by operator[], and erase would then
    // throw.
    for (const char* hour : {"PersonsFrom", "LightFrom", "TechFrom", "OtherFrom"}) {
        room[hour].erase("default");
        room[hour]["description"] = "default: the room's OperFrom";
    }
    for (const char* hour : {"PersonsTo", "LightTo", "TechTo", "OtherTo"}) {
        room[hour].erase("default");
        room[hour]["description"] = "default: the room's OperTo";
    }
    room[std::string(kFloorAreaKey)] = {{"type", "number"},
                                        {"exclusiveMinimum", 0},
                                        {"maximum", static_cast<std::int64_t>(kMaxFloorArea)},
                                        {"description", "the floor area in m2; optional"}};
    // prefixItems governs the first element and items the later ones: [facade, inner] passes,
    // [inner, facade] does not, and minItems refuses an empty list. The extra pair of braces makes
    // an array around a single object.
    room["Elements"] = {
        {"type", "array"},
        {"minItems", 1},
        {"maxItems", MaxRoomElements},
        {"prefixItems", {{{"$ref", "#/$defs/facade"}}}},
        {"items", {{"oneOf", {{{"$ref", "#/$defs/facade"}}, {{"$ref", "#/$defs/inner"}}}}}}};
    Json roomObject = ObjectOf(room);
    roomObject["required"] = {"Elements"};

    // Element has already wrapped the map, so the sizes are changed under "properties", while the
    // room's hours are edited before wrapping.
    Json inner = Element("inner", {RecordKind::InnerWall});
    for (const char* size : {"WallWidth", "WallHeight"}) {
        inner["properties"][size].erase("default");
        inner["properties"][size]["description"] =
            "default: the first facade's " + std::string(size);
    }

    Json schema = Json::object();
    schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
    schema["title"] = "dvor35 project";
    schema["type"] = "object";
    schema["additionalProperties"] = false;
    schema["required"] = {"format", "version", "rooms"};
    schema["properties"] = {{"format", {{"const", kProjectFormat}}},
                            {"version", {{"const", kProjectVersion}}},
                            {"parameters", {{"$ref", "#/$defs/parameters"}}},
                            {"rooms", {{"type", "array"}, {"items", {{"$ref", "#/$defs/room"}}}}}};
    Json parameters = Properties({RecordKind::Parameters, RecordKind::AirParameters});
    parameters[std::string(kAuthorKey)] = {{"type", "string"},
                                           {"maxLength", kMaxAuthorChars},
                                           {"description", "who made the calculation; optional"}};
    schema["$defs"] = {
        {"parameters", ObjectOf(parameters)},
        {"room", roomObject},
        {"facade", Element("facade", {RecordKind::Facade, RecordKind::Window, RecordKind::Wall})},
        {"inner", inner}};
    // Parsing makes the text a subtree; assigned directly it would become one quoted string.
    // Neither key is in "required", so both may be left out.
    schema["properties"]["variants"] = {{"$ref", "#/$defs/variants"}};
    schema["$defs"]["variants"] = Json::parse(VariantsSchemaJson());
    schema["properties"]["systems"] = {{"$ref", "#/$defs/systems"}};
    schema["$defs"]["systems"] = Json::parse(SystemsSchemaJson());
    return schema.dump(2) + "\n";
}

} // namespace dvor
