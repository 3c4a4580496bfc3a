#include "files/ProjectFile.h"

#include "files/FileAccess.h"
#include "files/ProjectSystems.h"
#include "files/ProjectVariants.h"
#include "model/FieldTable.h"
#include "model/Input.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace dvor {

namespace {

// Members in the order written.
using Json = nlohmann::ordered_json;

// Projects up to this size are written indented, larger ones compact.
constexpr std::size_t kLargestIndentedProject = std::size_t{4} << 20;

void WriteFields(Json& object, std::initializer_list<RecordKind> records, Input& in) {
    for (RecordKind r : records)
        for (FieldId id : FieldsOf(r)) {
            const FieldDesc& d = Describe(id);
            if (std::string_view(d.name) == "CalcNumber") continue;
            if (d.count > 1) {
                Json values = Json::array();
                for (int i = 0; i < d.count; ++i) {
                    const double value = NumberOf(in, id, i);
                    values.push_back(d.kind == FieldKind::Real ? Real6::Shortest(value) : value);
                }
                object[d.name] = std::move(values);
            } else if (d.kind == FieldKind::Text) {
                object[d.name] = *std::get<std::string*>(Field(in, id));
            } else if (d.kind == FieldKind::Real) {
                object[d.name] = Real6::Shortest(NumberOf(in, id));
            } else {
                object[d.name] = static_cast<std::int64_t>(NumberOf(in, id));
            }
        }
}

// The fields of the air whose values are not their defaults: a project that sets none of
// them is written as before they were known.
void WriteChangedFields(Json& object, RecordKind record, Input& in) {
    const Input defaults;
    for (FieldId id : FieldsOf(record))
        if (NumberOf(in, id) != NumberOf(defaults, id))
            object[Describe(id).name] = Real6::Shortest(NumberOf(in, id));
}

bool AirParametersChanged(const TAirParameters& air) {
    Input in;
    in.AirParameters = air;
    Json changed = Json::object();
    WriteChangedFields(changed, RecordKind::AirParameters, in);
    return !changed.empty();
}

} // namespace

std::string ProjectJson(const Project& project) {
    Json doc = Json::object();
    doc["format"] = kProjectFormat;
    doc["version"] = kProjectVersion;
    const bool air = AirParametersChanged(project.AirParameters);
    if (project.Parameters || !project.Author.empty() || air) {
        Json parameters = Json::object();
        Input in;
        if (project.Parameters) {
            in.Parameters = *project.Parameters;
            WriteFields(parameters, {RecordKind::Parameters}, in);
        }
        in.AirParameters = project.AirParameters;
        WriteChangedFields(parameters, RecordKind::AirParameters, in);
        if (!project.Author.empty()) parameters[kAuthorKey] = project.Author;
        doc["parameters"] = std::move(parameters);
    }
    Json rooms = Json::array();
    for (const ProjectRoom& room : project.Rooms) {
        Input in;
        in.Job = room.Job;
        in.Room = room.Room;
        in.Loads = room.Loads;
        in.Air = room.Air;
        Json r = Json::object();
        WriteFields(r, {RecordKind::Job, RecordKind::Room, RecordKind::Loads}, in);
        WriteChangedFields(r, RecordKind::Air, in);
        if (room.FloorArea) r[kFloorAreaKey] = *room.FloorArea;
        Json elements = Json::array();
        for (const RoomElement& e : room.Elements) {
            Json element = Json::object();
            element["Kind"] = e.IsFacade() ? "facade" : "inner";
            in.Facade = e.Facade;
            in.Window = e.Window;
            in.Wall = e.Wall;
            in.InnerWall = e.Inner;
            if (e.IsFacade())
                WriteFields(element, {RecordKind::Facade, RecordKind::Window, RecordKind::Wall},
                            in);
            else
                WriteFields(element, {RecordKind::InnerWall}, in);
            elements.push_back(std::move(element));
        }
        r["Elements"] = std::move(elements);
        rooms.push_back(std::move(r));
    }
    doc["rooms"] = std::move(rooms);
    if (!project.Variants.empty()) {
        std::string variants;
        AppendVariantsJson(variants, project.Variants);
        doc["variants"] = Json::parse(variants);
    }
    if (!project.Systems.empty()) doc["systems"] = Json::parse(SystemsJson(project.Systems));
    // Indented for a person to read; a large project compact, as a person would not read it.
    std::string compact = doc.dump() + "\n";
    if (compact.size() > kLargestIndentedProject) return compact;
    std::string indented = doc.dump(2) + "\n";
    return indented.size() > kLargestIndentedProject ? compact : indented;
}

FileResult WriteProjectFile(const std::string& path, const Project& project) {
    return WriteFileAtomically(path, ProjectJson(project));
}

} // namespace dvor
