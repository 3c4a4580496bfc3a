#include "files/ProjectFile.h"

#include "files/FileAccess.h"
#include "model/FieldTable.h"
#include "model/Input.h"
#include "text/CodePage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace dvor {

namespace {

// Members in the order written, so the faults follow the document.
using Json = nlohmann::ordered_json;

// The largest project file read; a thousand rooms take about two megabytes.
constexpr std::size_t kMaxProjectBytes = 64u << 20;

std::string NumberText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A key as a JSON pointer token: "~" and "/" escaped, control characters shown as \u00XX so a
// fault stays on one line.
std::string PointerToken(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned char>(c));
            out += buffer;
        } else
            out += c;
    }
    return out;
}

std::string Child(const std::string& pointer, std::string_view key) {
    return pointer + "/" + PointerToken(key);
}

std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

class Faults {
  public:
    void Add(const std::string& pointer, const std::string& what) {
        if (lines_.size() < kMaxProjectFaults) lines_.push_back(pointer + ": " + what);
    }
    std::size_t Count() const { return lines_.size(); }
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_;
};

// Notes, while the document is parsed, every key given twice in one object: the parsed
// document keeps only the last value, which the designer may not have meant. Follows the
// parser's events to know the JSON pointer of the member being read.
class DuplicateKeys {
  public:
    bool Note(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
        case Event::object_start:
            Enter(true);
            break;
        case Event::array_start:
            Enter(false);
            break;
        case Event::key:
            if (!Add(levels_[depth_ - 1], parsed.get_ref<const std::string&>()))
                faults_.Add(Pointer(), "given twice");
            break;
        case Event::object_end:
        case Event::array_end:
            --depth_;
            ElementDone();
            break;
        case Event::value:
            ElementDone();
            break;
        }
        return true; // the document is kept whole
    }
    std::vector<std::string> Take() { return faults_.Take(); }

  private:
    // A record's object has a few dozen keys, looked through in turn; a longer object is
    // given a hash set, so that no document takes quadratic time.
    static constexpr std::size_t kKeysLookedThrough = 64;

    struct Level {
        bool object = false;
        std::size_t index = 0;         // the element being read, in an array
        std::vector<std::string> keys; // in an object, the last is the member being read
        std::unordered_set<std::string> many;
    };

    // The levels are kept when left, so their buffers serve the next object at that depth.
    void Enter(bool object) {
        if (depth_ == levels_.size()) levels_.emplace_back();
        Level& level = levels_[depth_++];
        level.object = object;
        level.index = 0;
        level.keys.clear();
        level.many.clear();
    }

    // False when the key was already given in the object.
    static bool Add(Level& object, const std::string& key) {
        bool fresh = true;
        if (object.keys.size() < kKeysLookedThrough)
            fresh = std::find(object.keys.begin(), object.keys.end(), key) == object.keys.end();
        else {
            if (object.many.empty()) object.many.insert(object.keys.begin(), object.keys.end());
            fresh = object.many.insert(key).second;
        }
        object.keys.push_back(key);
        return fresh;
    }

    void ElementDone() {
        if (depth_ > 0 && !levels_[depth_ - 1].object) ++levels_[depth_ - 1].index;
    }

    std::string Pointer() const {
        std::string pointer;
        for (std::size_t i = 0; i < depth_; ++i)
            pointer = levels_[i].object ? Child(pointer, levels_[i].keys.back())
                                        : Child(pointer, levels_[i].index);
        return pointer;
    }

    std::vector<Level> levels_;
    std::size_t depth_ = 0;
    Faults faults_;
};

const char* TypeWanted(FieldKind kind) {
    return kind == FieldKind::Text ? "a text expected" : "a number expected";
}

// A text must fit its field and the code page of the files, as a typed one: no control
// characters, no character the page lacks.
std::optional<std::string> TextFault(const std::string& text, int maxChars) {
    if (CodePage::Length(text) > static_cast<std::size_t>(maxChars))
        return "longer than " + std::to_string(maxChars) + " characters";
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = CodePage::DecodeUtf8(text, pos);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        if (ch < 0x20 || ch == 0x7F) return std::string("control character ") + code;
        if (!CodePage::Holds(ch))
            return std::string("character ") + code + " is not in the code page of the files";
    }
    return std::nullopt;
}

// One value into its field of the scratch input. A number is checked against the field's
// range before it is rounded, as the input lines check what is typed.
void SetValue(const Json& value, FieldId id, int index, Input& scratch, const std::string& pointer,
              Faults& faults) {
    const FieldDesc& d = Describe(id);
    const FieldRef ref = Field(scratch, id, index);
    if (d.kind == FieldKind::Text) {
        if (!value.is_string()) return faults.Add(pointer, TypeWanted(d.kind));
        const std::string& text = value.get_ref<const std::string&>();
        if (const auto fault = TextFault(text, d.maxLen)) return faults.Add(pointer, *fault);
        *std::get<std::string*>(ref) = text;
        return;
    }
    if (!value.is_number()) return faults.Add(pointer, TypeWanted(d.kind));
    const double number = value.get<double>();
    if (!std::isfinite(number)) return faults.Add(pointer, "not a finite number");
    if (d.kind != FieldKind::Real && number != std::floor(number))
        return faults.Add(pointer, NumberText(number) + " is not a whole number");
    if (!InRange(id, number))
        return faults.Add(pointer, NumberText(number) + " is outside " + NumberText(d.min) +
                                       " to " + NumberText(d.max));
    if (auto p = std::get_if<Real6*>(&ref))
        **p = Real6(number);
    else if (auto p = std::get_if<std::int32_t*>(&ref))
        **p = static_cast<std::int32_t>(number);
    else if (auto p = std::get_if<std::uint16_t*>(&ref))
        **p = static_cast<std::uint16_t>(number);
}

// Pollution: its twelve monthly values.
void SetValues(const Json& value, FieldId id, Input& scratch, const std::string& pointer,
               Faults& faults) {
    const int count = Describe(id).count;
    if (!value.is_array())
        return faults.Add(pointer, "an array of " + std::to_string(count) + " numbers expected");
    if (value.size() != static_cast<std::size_t>(count))
        return faults.Add(pointer, std::to_string(value.size()) + " values, " +
                                       std::to_string(count) + " expected");
    for (int i = 0; i < count; ++i)
        SetValue(value[static_cast<std::size_t>(i)], id, i, scratch,
                 Child(pointer, static_cast<std::size_t>(i)), faults);
}

// The fields a key may name in an object: the fields of these records, less the calculation
// numbers, which the room gives its elements in their order.
std::optional<FieldId> FieldOfKey(std::initializer_list<RecordKind> records, std::string_view key) {
    for (RecordKind r : records)
        if (const auto id = FindField(r, key); id && key != "CalcNumber") return id;
    return std::nullopt;
}

using Given = std::vector<FieldId>;

bool WasGiven(const Given& given, FieldId id) {
    return std::find(given.begin(), given.end(), id) != given.end();
}

// The members of an object into the fields of the records; the keys in `others` are read by
// the caller. Answers the fields given.
Given ReadFields(const Json& object, const std::string& pointer,
                 std::initializer_list<RecordKind> records,
                 std::initializer_list<std::string_view> others, Input& scratch, Faults& faults) {
    Given given;
    for (const auto& [key, value] : object.items()) {
        if (std::find(others.begin(), others.end(), key) != others.end()) continue;
        const std::optional<FieldId> id = FieldOfKey(records, key);
        if (!id) {
            faults.Add(Child(pointer, key), "unknown field");
            continue;
        }
        if (Describe(*id).count > 1)
            SetValues(value, *id, scratch, Child(pointer, key), faults);
        else
            SetValue(value, *id, 0, scratch, Child(pointer, key), faults);
        given.push_back(*id);
    }
    return given;
}

void CheckOrder(const Input& in, FieldId from, FieldId to, const std::string& pointer,
                Faults& faults) {
    if (NumberOf(in, to) < NumberOf(in, from))
        faults.Add(Child(pointer, Describe(to).name),
                   std::string("smaller than ") + Describe(from).name);
}

constexpr std::array<std::array<FieldId, 2>, 4> kLoadPeriods = {{
    {FieldId::PersonsFrom, FieldId::PersonsTo},
    {FieldId::LightFrom, FieldId::LightTo},
    {FieldId::TechFrom, FieldId::TechTo},
    {FieldId::OtherFrom, FieldId::OtherTo},
}};

std::optional<RoomElement> ReadElement(const Json& object, const std::string& pointer,
                                       const RoomElement* firstFacade, Faults& faults) {
    const std::size_t before = faults.Count();
    if (!object.is_object()) {
        faults.Add(pointer, "an object expected");
        return std::nullopt;
    }
    const auto kind = object.find("Kind");
    if (kind == object.end()) {
        faults.Add(Child(pointer, "Kind"), "missing");
        return std::nullopt;
    }
    const bool facade = *kind == "facade";
    if (!facade && *kind != "inner") {
        faults.Add(Child(pointer, "Kind"), "\"facade\" or \"inner\" expected");
        return std::nullopt;
    }

    Input scratch;
    RoomElement element;
    if (facade) {
        ReadFields(object, pointer, {RecordKind::Facade, RecordKind::Window, RecordKind::Wall},
                   {"Kind"}, scratch, faults);
        element = FacadeElement(scratch.Facade, scratch.Window, scratch.Wall);
        if (faults.Count() == before && NothingToCalculate(scratch))
            faults.Add(pointer, "nothing to calculate: WindowCount and Thickness are 0");
    } else {
        const Given given =
            ReadFields(object, pointer, {RecordKind::InnerWall}, {"Kind"}, scratch, faults);
        // An inner wall is as large as the room's first facade unless told otherwise.
        if (firstFacade != nullptr) {
            if (!WasGiven(given, FieldId::InnerWallWidth))
                scratch.InnerWall.WallWidth = firstFacade->Wall.WallWidth;
            if (!WasGiven(given, FieldId::InnerWallHeight))
                scratch.InnerWall.WallHeight = firstFacade->Wall.WallHeight;
        }
        element = InnerElement(scratch.InnerWall);
    }
    if (faults.Count() != before) return std::nullopt;
    return element;
}

void ReadElements(const Json& room, const std::string& pointer, ProjectRoom& out, Faults& faults) {
    const auto elements = room.find("Elements");
    const std::string here = Child(pointer, "Elements");
    if (elements == room.end()) return faults.Add(here, "missing");
    if (!elements->is_array()) return faults.Add(here, "an array expected");
    if (elements->empty()) return faults.Add(here, "no elements");
    if (elements->size() > static_cast<std::size_t>(MaxRoomElements))
        return faults.Add(here, std::to_string(elements->size()) + " elements, at most " +
                                    std::to_string(MaxRoomElements));
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const std::string at = Child(here, i);
        const RoomElement* first = out.Elements.empty() ? nullptr : &out.Elements.front();
        std::optional<RoomElement> e = ReadElement((*elements)[i], at, first, faults);
        if (i == 0 && e && !e->IsFacade()) {
            faults.Add(Child(at, "Kind"), "the first element must be an outer facade");
            return;
        }
        if (!e) {
            if (i == 0) return; // the others would take their size from it
            continue;
        }
        out.Elements.push_back(std::move(*e));
    }
}

std::optional<ProjectRoom> ReadRoom(const Json& object, const std::string& pointer,
                                    Faults& faults) {
    if (!object.is_object()) {
        faults.Add(pointer, "an object expected");
        return std::nullopt;
    }
    const std::size_t before = faults.Count();
    Input scratch;
    const Given given =
        ReadFields(object, pointer, {RecordKind::Job, RecordKind::Room, RecordKind::Loads},
                   {"Elements"}, scratch, faults);
    // The internal loads run in the operating time unless told otherwise.
    for (const auto& [from, to] : kLoadPeriods) {
        if (!WasGiven(given, from))
            *std::get<std::int32_t*>(Field(scratch, from)) = scratch.Room.OperFrom;
        if (!WasGiven(given, to))
            *std::get<std::int32_t*>(Field(scratch, to)) = scratch.Room.OperTo;
    }
    if (faults.Count() == before) {
        // A reversed operating time reverses the periods that follow it; it is told alone.
        CheckOrder(scratch, FieldId::OperFrom, FieldId::OperTo, pointer, faults);
        if (faults.Count() == before)
            for (const auto& [from, to] : kLoadPeriods)
                CheckOrder(scratch, from, to, pointer, faults);
    }
    ProjectRoom room{scratch.Job, scratch.Room, scratch.Loads, {}, std::nullopt};
    ReadElements(object, pointer, room, faults);
    if (faults.Count() != before) return std::nullopt;
    return room;
}

void ReadHeader(const Json& doc, Faults& faults) {
    const auto format = doc.find("format");
    if (format == doc.end())
        faults.Add("/format", "missing");
    else if (*format != kProjectFormat)
        faults.Add("/format", std::string("\"") + kProjectFormat + "\" expected");
    const auto version = doc.find("version");
    if (version == doc.end())
        faults.Add("/version", "missing");
    else if (!version->is_number() || version->get<double>() != kProjectVersion)
        faults.Add("/version", (version->is_number() ? NumberText(version->get<double>())
                                                     : std::string("not a number")) +
                                   " is not a version this program reads (" +
                                   std::to_string(kProjectVersion) + ")");
    for (const auto& [key, value] : doc.items())
        if (key != "format" && key != "version" && key != "parameters" && key != "rooms")
            faults.Add(Child("", key), "unknown field");
}

std::optional<TParameters> ReadParameters(const Json& object, Faults& faults) {
    if (!object.is_object()) {
        faults.Add("/parameters", "an object expected");
        return std::nullopt;
    }
    Input scratch;
    ReadFields(object, "/parameters", {RecordKind::Parameters}, {}, scratch, faults);
    return scratch.Parameters;
}

// "line 12, column 5" of the byte offset at which the parser gave up.
std::string Position(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (bytes[i] == '\n') ++line, lineStart = i + 1;
    const std::size_t column = CodePage::Length(bytes.substr(lineStart, offset - lineStart)) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

ProjectReadResult ParseProject(std::string_view bytes) {
    ProjectReadResult result;
    Json doc;
    DuplicateKeys duplicates;
    try {
        doc = Json::parse(bytes.begin(), bytes.end(),
                          [&duplicates](int, Json::parse_event_t event, Json& parsed) {
                              return duplicates.Note(event, parsed);
                          });
    } catch (const Json::parse_error& e) {
        // byte is one past the character the parser stopped at.
        result.faults.push_back(Position(bytes, e.byte > 0 ? e.byte - 1 : 0) + ": not JSON");
        return result;
    } catch (const Json::exception&) {
        result.faults.push_back("not JSON: a number is too large");
        return result;
    }
    // Which of two values was meant cannot be told, so the document is checked no further.
    if (std::vector<std::string> twice = duplicates.Take(); !twice.empty()) {
        result.faults = std::move(twice);
        return result;
    }
    Faults faults;
    if (!doc.is_object()) {
        faults.Add("", "an object expected");
        result.faults = faults.Take();
        return result;
    }
    ReadHeader(doc, faults);

    Project project;
    if (const auto p = doc.find("parameters"); p != doc.end())
        project.Parameters = ReadParameters(*p, faults);

    const auto rooms = doc.find("rooms");
    if (rooms == doc.end())
        faults.Add("/rooms", "missing");
    else if (!rooms->is_array())
        faults.Add("/rooms", "an array expected");
    else if (rooms->empty())
        faults.Add("/rooms", "no rooms");
    else {
        project.Rooms.reserve(rooms->size());
        for (std::size_t i = 0; i < rooms->size() && faults.Count() < kMaxProjectFaults; ++i)
            if (auto room = ReadRoom((*rooms)[i], Child("/rooms", i), faults))
                project.Rooms.push_back(std::move(*room));
    }

    if (faults.Count() == 0)
        result.project = std::move(project);
    else
        result.faults = faults.Take();
    return result;
}

ProjectReadResult ReadProjectFile(const std::string& path) {
    const auto size = FileSize(path);
    if (size && *size > kMaxProjectBytes)
        return {std::nullopt,
                {path + ": larger than " + std::to_string(kMaxProjectBytes >> 20) + " MB"}};
    const auto bytes = ReadFilePrefix(path, kMaxProjectBytes);
    if (!bytes) return {std::nullopt, {path + ": cannot be read"}};
    return ParseProject(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

namespace {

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

} // namespace

std::string ProjectJson(const Project& project) {
    Json doc = Json::object();
    doc["format"] = kProjectFormat;
    doc["version"] = kProjectVersion;
    if (project.Parameters) {
        Input in;
        in.Parameters = *project.Parameters;
        Json parameters = Json::object();
        WriteFields(parameters, {RecordKind::Parameters}, in);
        doc["parameters"] = std::move(parameters);
    }
    Json rooms = Json::array();
    for (const ProjectRoom& room : project.Rooms) {
        Input in;
        in.Job = room.Job;
        in.Room = room.Room;
        in.Loads = room.Loads;
        Json r = Json::object();
        WriteFields(r, {RecordKind::Job, RecordKind::Room, RecordKind::Loads}, in);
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
    return doc.dump(2) + "\n";
}

FileResult WriteProjectFile(const std::string& path, const Project& project) {
    return WriteFileAtomically(path, ProjectJson(project));
}

} // namespace dvor
