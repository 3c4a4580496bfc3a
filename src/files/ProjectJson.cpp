#include "files/ProjectFile.h"

#include "files/FileAccess.h"
#include "files/ProjectSystems.h"
#include "files/ProjectVariants.h"
#include "model/FieldTable.h"
#include "model/Input.h"

#include <nlohmann/json.hpp>

#include <functional>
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

// A room's object: its records' fields, the air where it differs, FloorArea, its elements.
Json RoomJson(const ProjectRoom& room) {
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
            WriteFields(element, {RecordKind::Facade, RecordKind::Window, RecordKind::Wall}, in);
        else
            WriteFields(element, {RecordKind::InnerWall}, in);
        elements.push_back(std::move(element));
    }
    r["Elements"] = std::move(elements);
    return r;
}

// The members before the rooms and those after them, each as a document of its own.
struct DocumentAround {
    Json head = Json::object(); // format, version, parameters
    Json tail = Json::object(); // variants, systems
};

DocumentAround AroundTheRooms(const Project& project) {
    DocumentAround doc;
    doc.head["format"] = kProjectFormat;
    doc.head["version"] = kProjectVersion;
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
        doc.head["parameters"] = std::move(parameters);
    }
    if (!project.Variants.empty()) {
        std::string variants;
        AppendVariantsJson(variants, project.Variants);
        doc.tail["variants"] = Json::parse(variants);
    }
    if (!project.Systems.empty()) doc.tail["systems"] = Json::parse(SystemsJson(project.Systems));
    return doc;
}

enum class Layout { Indented, Compact };

// The document in pieces, as one dump of the whole would write it: the members before the
// rooms, each room, the members after them. A room stands two levels deep, so its indented
// lines move four spaces in; no text holds a raw line feed, so every line feed starts a line.
// Stops at the first piece that `write` refuses; false then.
bool WriteDocument(const Project& project, const DocumentAround& doc, Layout layout,
                   const std::function<bool(std::string_view)>& write) {
    const bool indented = layout == Layout::Indented;
    const auto dump = [indented](const Json& j) { return indented ? j.dump(2) : j.dump(); };
    std::string piece = dump(doc.head);
    // Open at the end of the head's last member.
    piece.erase(piece.size() - (indented ? 2 : 1));
    piece += indented ? ",\n  \"rooms\": [" : ",\"rooms\":[";
    if (!write(piece)) return false;
    piece.clear();
    for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
        if (i > 0) piece += ',';
        const std::string room = dump(RoomJson(project.Rooms[i]));
        if (indented) {
            piece += "\n    ";
            for (const char c : room) {
                piece += c;
                if (c == '\n') piece += "    ";
            }
        } else {
            piece += room;
        }
        if (!write(piece)) return false;
        piece.clear();
    }
    if (indented && !project.Rooms.empty()) piece += "\n  ";
    piece += ']';
    if (!doc.tail.empty())
        piece += ',' + dump(doc.tail).substr(1);
    else
        piece += indented ? "\n}" : "}";
    piece += '\n';
    return write(piece);
}

} // namespace

bool WriteProjectJson(const Project& project, const std::function<bool(std::string_view)>& write) {
    const DocumentAround doc = AroundTheRooms(project);
    // Indented for a person to read, when it is small enough to be read; that is known only
    // once it is formed, so it is held up to that size and written compact past it.
    std::string indented;
    const bool small = WriteDocument(project, doc, Layout::Indented, [&](std::string_view piece) {
        indented.append(piece);
        return indented.size() <= kLargestIndentedProject;
    });
    if (small) return write(indented);
    std::string().swap(indented);
    return WriteDocument(project, doc, Layout::Compact, write);
}

std::string ProjectJson(const Project& project) {
    std::string json;
    WriteProjectJson(project, [&json](std::string_view piece) {
        json.append(piece);
        return true;
    });
    return json;
}

FileResult WriteProjectFile(const std::string& path, const Project& project) {
    return WriteFileAtomically(path, ProjectJson(project));
}

} // namespace dvor
