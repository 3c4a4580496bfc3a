/*
 * Turns the bytes of a project file into a Project or into a list of faults, each told with its
 * place in the document. ReadProjectDocument hands the parts to PartReader as tapes, whose members
 * go through the field table into a scratch Input, from which the parameters, rooms and elements
 * are built. ParseDocument then joins the faults in a fixed order and checks variants and systems
 * against the rooms only when nothing was wrong before. ReadProjectFile adds the file access and,
 * when the text is not JSON, the search for the backup of a save that was cut short.
 */
#include "files/ProjectFile.h"

#include "files/FileAccess.h"
#include "files/JsonNumber.h"
#include "files/JsonTape.h"
#include "files/ProjectFaults.h"
#include "files/ProjectReader.h"
#include "files/ProjectSystems.h"
#include "files/ProjectVariants.h"
#include "model/FieldCheck.h"
#include "model/FieldTable.h"
#include "model/Input.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <deque>
#include <new>
#include <sys/stat.h>
#include <unordered_map>

namespace dvor {

namespace {

// Without a precision to_chars writes the shortest text that reads back as the same double, at
// most 24 characters, so the buffer suffices and its error code needs no look.
std::string NumberText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

double NumberOf(std::string_view text) {
    return JsonNumber(text);
}

// The fields a key may name in an object: the fields of these records, less the calculation
// numbers, which the room gives its elements in their order. A key is first tried as the
// field after the one before, since files list the fields in the records' order.
class FieldNames {
  public:
    // The two lists run in step: names_[i] belongs to ids_[i], and the other keys follow behind
    // the last field. The names are kept as views, so their texts must outlive the table.
    FieldNames(std::initializer_list<RecordKind> records,
               std::initializer_list<std::string_view> others) {
        for (RecordKind r : records)
            for (FieldId id : FieldsOf(r))
                if (std::string_view(Describe(id).name) != "CalcNumber") {
                    // The size is taken before the push, so it is the index the field is about to
                    // get.
                    byName_.emplace(Describe(id).name, ids_.size());
                    ids_.push_back(id);
                    names_.push_back(Describe(id).name);
                }
        names_.insert(names_.end(), others.begin(), others.end());
    }
    // next is the caller's place in the list, starting at 0. A hit moves it one past the field
    // found, so keys in the records' order cost one comparison and a key out of order one look
    // into the map; an unknown key leaves it alone. The bound is that of ids_, since the other
    // keys have no id to return.
    std::optional<FieldId> Find(std::string_view key, std::size_t& next) const {
        if (next < ids_.size() && names_[next] == key) return ids_[next++];
        const auto found = byName_.find(key);
        if (found == byName_.end()) return std::nullopt;
        next = found->second + 1;
        return ids_[found->second];
    }
    // The fields' names and the other keys, for "did you mean".
    std::span<const std::string_view> Names() const { return names_; }

  private:
    std::vector<FieldId> ids_;
    std::vector<std::string_view> names_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

constexpr std::string_view kFloorArea = kFloorAreaKey;
constexpr std::string_view kAuthor = kAuthorKey;

// Never destroyed: a reading on a thread of its own may still be under way when the program
// ends.
const FieldNames& RoomFields() {
    // Made on first use; the language lets one thread make a local static while others wait. The
    // names in the second list have no field, and the caller reads them itself.
    static const FieldNames& names = *new FieldNames(
        {RecordKind::Job, RecordKind::Room, RecordKind::Loads, RecordKind::Air},
        {kFloorArea, "Elements"});
    return names;
}
const FieldNames& FacadeFields() {
    static const FieldNames& names =
        *new FieldNames({RecordKind::Facade, RecordKind::Window, RecordKind::Wall}, {"Kind"});
    return names;
}
const FieldNames& InnerFields() {
    static const FieldNames& names = *new FieldNames({RecordKind::InnerWall}, {"Kind"});
    return names;
}
const FieldNames& ParameterFields() {
    static const FieldNames& names =
        *new FieldNames({RecordKind::Parameters, RecordKind::AirParameters}, {kAuthor});
    return names;
}

// The faults of one part of the document, told with the room and element they lie in.
struct Faults {
    // Shared with the other parts read into the same list, which may already hold faults. A reader
    // therefore compares Count() before and after its work instead of testing it against zero.
    FaultList& list;
    FaultPlace place;

    void Add(const Where& where, std::string_view what) {
        // The test comes first so that no pointer text is built for a fault the list would drop.
        if (!list.Full()) list.Add(FaultLine(PointerOf(where), place, what));
    }
    std::size_t Count() const { return list.Count(); }
};

const char* TypeWanted(FieldKind kind) {
    return kind == FieldKind::Text ? "a text expected" : "a number expected";
}

// One value into its field of the scratch input. A number is checked against the field's
// range before it is rounded, as the input lines check what is typed.
void SetValue(const JsonNode& value, FieldId id, int index, Input& scratch, const Where& where,
              Faults& faults) {
    const FieldDesc& d = Describe(id);
    if (d.kind == FieldKind::Text) {
        if (value.type != JsonType::Text) return faults.Add(where, TypeWanted(d.kind));
        if (const auto fault = TextFault(value.text, d.maxLen)) return faults.Add(where, *fault);
        d.storage.text(scratch, index)->assign(value.text);
        return;
    }
    if (value.type != JsonType::Number) return faults.Add(where, TypeWanted(d.kind));
    const double number = NumberOf(value.text);
    // The value is tested, not its spelling, so 7.0 and 7e0 are whole numbers and 7.5 is not. A
    // fraction is told as such even when it is out of range too.
    if (d.kind != FieldKind::Real && number != std::floor(number))
        return faults.Add(where, WrittenNumber(value.text) + " is not a whole number");
    // Written as what must hold, so that a value that compares false with everything would be
    // refused as well. It has to stand before the switch, since converting a double that does not
    // fit the integer type is undefined.
    if (!(number >= d.min && number <= d.max))
        return faults.Add(where, WrittenNumber(value.text) + " is outside " + NumberText(d.min) +
                                     " to " + NumberText(d.max));
    switch (d.kind) {
    case FieldKind::Real:
        *d.storage.real(scratch, index) = Real6(number);
        break;
    case FieldKind::Int:
        *d.storage.integer(scratch, index) = static_cast<std::int32_t>(number);
        break;
    case FieldKind::CheckBoxes:
        *d.storage.word(scratch, index) = static_cast<std::uint16_t>(number);
        break;
    // Texts were stored and left above; the case keeps the switch complete.
    case FieldKind::Text:
        break;
    }
}

// Pollution: its twelve monthly values.
void SetValues(const JsonTape& tape, std::uint32_t at, FieldId id, Input& scratch,
               const Where& where, Faults& faults) {
    const int count = Describe(id).count;
    const JsonNode& value = tape[at];
    if (value.type != JsonType::Array)
        return faults.Add(where, "an array of " + std::to_string(count) + " numbers expected");
    // Checked before the walk, because i is the index into the field's storage and must stay below
    // count. Eleven values for a field of twelve give "11 values, 12 expected", and none is
    // stored.
    if (value.size != static_cast<std::uint32_t>(count))
        return faults.Add(where, std::to_string(value.size) + " values, " + std::to_string(count) +
                                     " expected");
    int i = 0;
    ForEachChild(tape, at, [&](std::uint32_t, const JsonNode& item) {
        // Each item is told with its own index in the pointer, and a refused one does not stop
        // those after it.
        SetValue(item, id, i, scratch, where.Element(static_cast<std::size_t>(i)), faults);
        ++i;
    });
}

using Given = std::bitset<static_cast<std::size_t>(FieldId::Count)>;

bool WasGiven(const Given& given, FieldId id) {
    return given.test(static_cast<std::size_t>(id));
}

// The members of an object into the fields of the records; the other keys of `names` are
// read by the caller. Answers the fields given.
Given ReadFields(const JsonTape& tape, std::uint32_t object, const Where& where,
                 const FieldNames& names, Input& scratch, Faults& faults) {
    // Tells a field left out from one given with the value it would have had anyway, which the
    // scratch input alone cannot show.
    Given given;
    std::size_t next = 0;
    ForEachChild(tape, object, [&](std::uint32_t at, const JsonNode& member) {
        if (faults.list.Full()) return;
        const std::optional<FieldId> id = names.Find(member.key, next);
        if (!id) {
            const auto others = names.Names();
            // A key without a field is a fault only when it is not among the other names either;
            // "Kind" and "Elements" pass here without a word.
            if (std::find(others.begin(), others.end(), member.key) == others.end())
                faults.Add(where.Member(member.key),
                           "unknown field" + DidYouMean(member.key, others));
            return;
        }
        const Where here = where.Member(member.key);
        if (Describe(*id).count > 1)
            SetValues(tape, at, *id, scratch, here, faults);
        else
            SetValue(member, *id, 0, scratch, here, faults);
        // Set even when the value was refused: the key was there, so the caller puts no substitute
        // in its place.
        given.set(static_cast<std::size_t>(*id));
    });
    return given;
}

// Equal values pass. The fault is placed at the later field: an operating time from 8 to 7 is told
// at OperTo as "smaller than OperFrom".
void CheckOrder(const Input& in, FieldId from, FieldId to, const Where& where, Faults& faults) {
    if (NumberOf(in, to) < NumberOf(in, from))
        faults.Add(where.Member(Describe(to).name),
                   std::string("smaller than ") + Describe(from).name);
}

// ReadRoom goes through these pairs twice, first to fill in the hours not given, then to check
// their order. A pair left out here would get neither.
constexpr std::array<std::array<FieldId, 2>, 4> kLoadPeriods = {{
    {FieldId::PersonsFrom, FieldId::PersonsTo},
    {FieldId::LightFrom, FieldId::LightTo},
    {FieldId::TechFrom, FieldId::TechTo},
    {FieldId::OtherFrom, FieldId::OtherTo},
}};

std::optional<RoomElement> ReadElement(const JsonTape& tape, std::uint32_t at, const Where& where,
                                       const RoomElement* firstFacade, Faults& faults) {
    const std::size_t before = faults.Count();
    if (tape[at].type != JsonType::Object) {
        faults.Add(where, "an object expected");
        return std::nullopt;
    }
    // Index 0 is the root of the tape and can be no member, which is why 0 can stand for "not
    // found".
    const std::uint32_t kind = FindMember(tape, at, "Kind");
    if (kind == 0) {
        faults.Add(where.Member("Kind"), "missing");
        // Kind decides which keys are known and what they mean, so without it the other members
        // are not looked at.
        return std::nullopt;
    }
    const bool text = tape[kind].type == JsonType::Text;
    const bool facade = text && tape[kind].text == "facade";
    if (!facade && !(text && tape[kind].text == "inner")) {
        faults.Add(where.Member("Kind"), "\"facade\" or \"inner\" expected");
        return std::nullopt;
    }

    // A new scratch for each element, so nothing carries over from the one before; a field left
    // out keeps the value a new Input has.
    Input scratch;
    RoomElement element;
    if (facade) {
        ReadFields(tape, at, where, FacadeFields(), scratch, faults);
        element = FacadeElement(scratch.Facade, scratch.Window, scratch.Wall);
        // Asked only when the fields were read without a fault, since a refused number leaves the
        // scratch value as it was and would bring a second, misleading fault. The count is
        // compared again below, so an element gets one of these two faults at most.
        if (faults.Count() == before && NothingToCalculate(scratch))
            faults.Add(where, "nothing to calculate: WindowCount and Thickness are 0");
        if (faults.Count() == before)
            if (const std::optional<WindowsBeyondWall> areas = WindowsBeyondWallOf(scratch))
                faults.Add(where, WindowsBeyondWallFault(*areas));
    } else {
        const Given given = ReadFields(tape, at, where, InnerFields(), scratch, faults);
        // An inner wall is as large as the room's first facade unless told otherwise.
        if (firstFacade != nullptr) {
            // Width and height are taken over separately: an inner wall that gives its height
            // alone still gets the first facade's width.
            if (!WasGiven(given, FieldId::InnerWallWidth))
                scratch.InnerWall.WallWidth = firstFacade->Wall.WallWidth;
            if (!WasGiven(given, FieldId::InnerWallHeight))
                scratch.InnerWall.WallHeight = firstFacade->Wall.WallHeight;
        }
        element = InnerElement(scratch.InnerWall);
    }
    // Faults from before this element do not count against it, so a sound element after a faulty
    // one is still returned.
    if (faults.Count() != before) return std::nullopt;
    return element;
}

void ReadElements(const JsonTape& tape, const Where& room, ProjectRoom& out, Faults& faults) {
    // The room is the root of its own tape, hence the 0.
    const std::uint32_t elements = FindMember(tape, 0, "Elements");
    const Where here = room.Member("Elements");
    if (elements == 0) return faults.Add(here, "missing");
    if (tape[elements].type != JsonType::Array) return faults.Add(here, "an array expected");
    if (tape[elements].size == 0) return faults.Add(here, "no elements");
    if (tape[elements].size > static_cast<std::uint32_t>(MaxRoomElements))
        return faults.Add(here, std::to_string(tape[elements].size) + " elements, at most " +
                                    std::to_string(MaxRoomElements));
    out.Elements.reserve(tape[elements].size);
    std::size_t i = 0;
    bool stop = false;
    ForEachChild(tape, elements, [&](std::uint32_t at, const JsonNode&) {
        // Add does nothing on a full list and Count() then stands still, so the comparison in
        // ReadElement would take a faulty element for a sound one. The walk itself cannot be
        // broken off from within the visitor, so the rest is passed over.
        if (stop || faults.list.Full()) return;
        const Where where = here.Element(i);
        faults.place.element = i;
        // Taken afresh each time, null for the first element. For later ones the front is a
        // facade, because the walk stops when the first element is faulty or an inner wall.
        const RoomElement* first = out.Elements.empty() ? nullptr : &out.Elements.front();
        std::optional<RoomElement> e = ReadElement(tape, at, where, first, faults);
        if (i == 0 && e && !e->IsFacade()) {
            faults.Add(where.Member("Kind"), "the first element must be an outer facade");
            stop = true;
        } else if (!e) {
            stop = i == 0; // the others would take their size from it
        } else {
            // A faulty element after the first is left out and the walk goes on, so that the
            // faults of the others are told in the same reading.
            out.Elements.push_back(std::move(*e));
        }
        ++i;
    });
    // What is told about the room from here on belongs to no element.
    faults.place.element.reset();
}

void ReadFloorArea(const JsonTape& tape, const Where& room, ProjectRoom& out, Faults& faults) {
    const std::uint32_t at = FindMember(tape, 0, kFloorArea);
    // The floor area is optional; without the key the room keeps it unset, which is not the same
    // as 0, a value refused below.
    if (at == 0) return;
    const Where here = room.Member(kFloorArea);
    if (tape[at].type != JsonType::Number) return faults.Add(here, "a number expected");
    const double area = NumberOf(tape[at].text);
    // Zero is refused and the upper limit itself is allowed.
    if (!(area > 0.0 && area <= kMaxFloorArea))
        return faults.Add(here, WrittenNumber(tape[at].text) + " m2 is not above 0 and at most " +
                                    std::to_string(static_cast<int>(kMaxFloorArea)));
    out.FloorArea = area;
}

// The name a room's faults are told with: its RoomName, when given once as a text.
std::string RoomNameOf(const JsonTape& tape) {
    std::string name;
    int given = 0;
    ForEachChild(tape, 0, [&](std::uint32_t, const JsonNode& member) {
        if (member.key == "RoomName" && member.type == JsonType::Text && ++given == 1)
            name = member.text;
    });
    return given == 1 ? name : std::string();
}

std::optional<ProjectRoom> ReadRoom(const JsonTape& tape, const Where& where, Faults& faults) {
    if (tape[0].type != JsonType::Object) {
        faults.Add(where, "an object expected");
        return std::nullopt;
    }
    // Set before any field is read, so that the faults of the fields already carry the room's
    // name, wherever RoomName stands in the object.
    faults.place.roomName = RoomNameOf(tape);
    const std::size_t before = faults.Count();
    Input scratch;
    // All fields are read before the hours are filled in, so the order of the keys does not
    // matter. With OperFrom 8, OperTo 16 and only LightTo given as 12, the lights run from 8 to 12
    // and the other loads from 8 to 16.
    const Given given = ReadFields(tape, 0, where, RoomFields(), scratch, faults);
    // The internal loads run in the operating time unless told otherwise.
    for (const auto& [from, to] : kLoadPeriods) {
        if (!WasGiven(given, from))
            *Describe(from).storage.integer(scratch, 0) = scratch.Room.OperFrom;
        if (!WasGiven(given, to)) *Describe(to).storage.integer(scratch, 0) = scratch.Room.OperTo;
    }
    // Hours that were refused are not in the scratch input, so comparing them would tell of an
    // order the file does not have.
    if (faults.Count() == before) {
        // A reversed operating time reverses the periods that follow it; it is told alone.
        CheckOrder(scratch, FieldId::OperFrom, FieldId::OperTo, where, faults);
        if (faults.Count() == before)
            for (const auto& [from, to] : kLoadPeriods)
                CheckOrder(scratch, from, to, where, faults);
    }
    // The elements and the floor area are still empty here; the next two calls fill them in. Both
    // run even after a fault above, so that one reading tells the faults of the whole room.
    ProjectRoom room{scratch.Job, scratch.Room, scratch.Loads, {}, std::nullopt, scratch.Air};
    ReadFloorArea(tape, where, room, faults);
    ReadElements(tape, where, room, faults);
    if (faults.Count() != before) return std::nullopt;
    return room;
}

const char* TypeName(JsonType type) {
    switch (type) {
    case JsonType::Null:
        return "null";
    case JsonType::Bool:
        return "true or false";
    case JsonType::Number:
        return "a number";
    case JsonType::Text:
        return "a text";
    case JsonType::Array:
        return "an array";
    case JsonType::Object:
        return "an object";
    }
    return "";
}

// Takes the parts of the document as they are whole: the parameters and each room.
class PartReader : public ProjectParts {
  public:
    // The taker is not owned and may be null. It must live until Finished() has been called, at
    // the latest by the destructor.
    explicit PartReader(ProjectRoomTaker* taker) : taker_(taker) {}
    // A copy would call Finished() on the same taker once more.
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;
    // A read cut short (out of memory) still lets the taker finish with the rooms it has.
    ~PartReader() {
        // RoomsRead clears taker_ after its own call, so the taker is told once on either path.
        if (taker_ != nullptr) taker_->Finished();
    }

    void Parameters(const JsonTape& tape) override {
        // The empty place names no room and no element.
        Faults faults{parameterFaults_, {}};
        const Where top;
        const Where where = top.Member("parameters");
        if (tape[0].type != JsonType::Object) return faults.Add(where, "an object expected");
        Input scratch;
        ReadFields(tape, 0, where, ParameterFields(), scratch, faults);
        // An object that gives the author or the air alone leaves the parameters to the
        // configuration.
        bool fields = tape[0].size == 0;
        // An empty object counts as giving the parameters, with the values of a new Input.
        // Otherwise one key that is neither the author nor a field of the air is enough.
        ForEachChild(tape, 0, [&](std::uint32_t, const JsonNode& member) {
            fields = fields || (member.key != kAuthor && !FindField(RecordKind::AirParameters,
                                                                    member.key));
        });
        // Left unset, the parameters reach the taker as a null pointer. The air's values are taken
        // over in either case.
        if (fields) project_.Parameters = scratch.Parameters;
        project_.AirParameters = scratch.AirParameters;
        if (const std::uint32_t at = FindMember(tape, 0, kAuthor); at != 0) {
            const Where here = where.Member(kAuthor);
            if (tape[at].type != JsonType::Text)
                faults.Add(here, "a text expected");
            else if (const auto fault = TextFault(tape[at].text, kMaxAuthorChars))
                faults.Add(here, *fault);
            else
                project_.Author = tape[at].text;
        }
    }

    void Room(std::size_t index, const JsonTape& tape) override {
        // With the list full nothing more can be told, and a project with faults is refused
        // anyway.
        if (roomFaults_.Full()) return;
        Faults faults{roomFaults_, {index, {}, std::nullopt}};
        const Where top;
        const Where rooms = top.Member("rooms");
        const Where where = rooms.Element(index);
        // The first fault of a room ends the collecting and the handing over, as no project will
        // come of it; the rooms after it are still read for their own faults.
        if (auto room = ReadRoom(tape, where, faults); room && roomFaults_.Count() == 0) {
            if (taker_ == nullptr) return project_.Rooms.push_back(std::move(*room));
            // A deque does not move its elements when one is added at the end, so the reference
            // the taker got for an earlier room stays valid. A vector would break this when it
            // grows.
            rooms_.push_back(std::move(*room));
            taker_->Room(rooms_.size() - 1, rooms_.back(),
                         project_.Parameters ? &*project_.Parameters : nullptr);
        }
    }

    // The rooms into the project once all are read: until then they stay where they are, for
    // the taker. Without one they went into the project as they came.
    void RoomsRead() {
        if (taker_ == nullptr) return;
        // Finished() has to come before the rooms are moved, since the taker was given references
        // to them and the move leaves them emptied.
        taker_->Finished();
        taker_ = nullptr;
        project_.Rooms.reserve(rooms_.size());
        for (ProjectRoom& room : rooms_)
            project_.Rooms.push_back(std::move(room));
        rooms_.clear();
    }

    // The variants are kept as they read, to be checked against the rooms once all are read.
    void Variants(const JsonTape& tape) override { variants_ = ReadVariantsValue(tape); }
    // The systems likewise.
    void Systems(const JsonTape& tape) override { systems_ = ReadSystemsValue(tape); }

    FaultList& ParameterFaults() { return parameterFaults_; }
    std::optional<VariantsValue>& PendingVariants() { return variants_; }
    std::optional<SystemsRead>& PendingSystems() { return systems_; }
    FaultList& RoomFaults() { return roomFaults_; }
    Project& Result() { return project_; }

  private:
    ProjectRoomTaker* taker_;
    std::deque<ProjectRoom> rooms_; // with a taker: the rooms read, each where it stays
    Project project_;
    // Kept apart from the faults of the rooms, so that ParseDocument can tell them first wherever
    // the two parts stand in the file. A fault here does not stop the rooms from going to the
    // taker.
    FaultList parameterFaults_{kMaxProjectFaults};
    FaultList roomFaults_{kMaxProjectFaults};
    std::optional<VariantsValue> variants_;
    std::optional<SystemsRead> systems_;
};

void ReadHeader(const ProjectDocument& doc, FaultList& list) {
    // The header belongs to no room, so the place stays empty.
    Faults faults{list, {}};
    const Where top;
    if (!doc.format)
        faults.Add(top.Member("format"), "missing");
    else if (doc.format->type != JsonType::Text || doc.format->text != kProjectFormat)
        faults.Add(top.Member("format"), std::string("\"") + kProjectFormat + "\" expected");
    const std::string wanted = std::to_string(kProjectVersion);
    // A missing version, one of another type and another number are told apart. The number is
    // compared by value, so a version written with ".0" is the same one.
    if (!doc.version)
        faults.Add(top.Member("version"), "missing");
    else if (doc.version->type != JsonType::Number)
        faults.Add(top.Member("version"), std::string("a number expected, not ") +
                                              TypeName(doc.version->type) +
                                              " (this program reads version " + wanted + ")");
    else if (NumberOf(doc.version->text) != kProjectVersion)
        faults.Add(top.Member("version"), WrittenNumber(doc.version->text) +
                                              " is not a version this program reads (" + wanted +
                                              ")");
    // Serves the guess alone; the unknown keys were already picked out during the reading. A new
    // top-level key has to be added here to be suggested.
    static constexpr std::array<std::string_view, 6> kTopKeys = {
        "format", "version", "parameters", "rooms", "variants", "systems"};
    for (const std::string& key : doc.unknownKeys)
        faults.Add(top.Member(key), "unknown field" + DidYouMean(key, kTopKeys));
}

ProjectReadResult ParseDocument(std::string_view bytes, ProjectRoomTaker* taker) {
    ProjectReadResult result;
    PartReader reader(taker);
    const ProjectDocument doc = ReadProjectDocument(bytes, reader, kMaxProjectFaults);
    // Called before any return: the taker is finished, and the rooms stand in the project, where
    // the checks of variants and systems look for them.
    reader.RoomsRead();
    // After a syntax error the parts read so far are dropped and the error stands alone. notJson
    // is what makes ReadProjectFile look for a backup.
    if (doc.syntax) {
        result.notJson = true;
        result.faults = {*doc.syntax};
        return result;
    }
    // Which of two values was meant cannot be told, so the document is checked no further.
    if (!doc.duplicates.empty()) {
        result.faults = doc.duplicates;
        return result;
    }
    FaultList faults(kMaxProjectFaults);
    if (doc.root != JsonType::Object) {
        // The pointer of the whole document is the empty text, so the line begins with the colon.
        faults.Add(": an object expected");
        result.faults = std::move(faults.Lines());
        return result;
    }
    // Header, parameters, rooms, variants, systems: the faults are told in this order, and one
    // limit holds for all of them together.
    ReadHeader(doc, faults);
    for (std::string& line : reader.ParameterFaults().Lines())
        faults.Add(std::move(line));
    if (!doc.rooms)
        faults.Add("/rooms: missing");
    else if (*doc.rooms != JsonType::Array)
        faults.Add("/rooms: an array expected");
    for (std::string& line : reader.RoomFaults().Lines())
        faults.Add(std::move(line));
    // The variants are checked against sound rooms only.
    if (faults.Count() == 0 && reader.PendingVariants()) {
        // The pending value is moved out, so it can be checked only once; the rooms are read where
        // they stand in the project.
        VariantsRead read =
            CheckVariants(std::move(*reader.PendingVariants()), reader.Result().Rooms);
        for (const VariantFault& f : read.faults)
            faults.Add(f.pointer + ": " + f.what);
        reader.Result().Variants = std::move(read.variants);
    }
    // The systems likewise: their shape as they were read, then their rooms.
    if (faults.Count() == 0 && reader.PendingSystems()) {
        SystemsRead& read = *reader.PendingSystems();
        // The rooms are compared only when the shape was sound, as a system read with faults may
        // be incomplete.
        if (read.faults.empty()) read.faults = SystemsFaults(read.systems, reader.Result().Rooms);
        for (std::string& f : read.faults)
            faults.Add(std::move(f));
        // The loop above moved the texts out but left the vector its size, so empty() still tells
        // whether there were faults.
        if (read.faults.empty()) reader.Result().Systems = std::move(read.systems);
    }
    // Either the project or the faults are handed out: a project with a single fault is withheld.
    if (faults.Count() == 0)
        result.project = std::move(reader.Result());
    else
        result.faults = std::move(faults.Lines());
    return result;
}

} // namespace

ProjectReadResult ParseProject(std::string_view bytes, ProjectRoomTaker* taker) {
    try {
        // When memory runs out, leaving ParseDocument destroys the PartReader, which finishes the
        // taker before this function answers.
        return ParseDocument(bytes, taker);
    } catch (const std::bad_alloc&) {
        ProjectReadResult result;
        result.outOfMemory = true;
        result.faults = {std::string(kProjectOutOfMemory)};
        return result;
    }
}

namespace {

// A save in place that was cut short leaves the file incomplete and the old content in the
// backup it made just before: the backup was changed at most this long before the file.
constexpr long kSaveSeconds = 10 * 60;

std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ProjectReadResult ReadProjectFile(const std::string& path, ProjectRoomTaker* taker) {
    WholeFile file;
    try {
        // Reading the file can run out of memory before ParseProject and its own catch are
        // reached, so it is caught here as well.
        file = ReadWholeFile(path, kMaxProjectBytes);
    } catch (const std::bad_alloc&) {
        return {std::nullopt, {path + ": " + std::string(kProjectOutOfMemory)}, false, true};
    }
    switch (file.fault) {
    case WholeFile::Fault::None:
        break;
    case WholeFile::Fault::Missing:
        return {std::nullopt, {path + ": cannot be read: there is no such file"}};
    case WholeFile::Fault::Directory:
        return {std::nullopt, {path + ": cannot be read: it is a directory"}};
    case WholeFile::Fault::NotRegular:
        return {std::nullopt, {path + ": cannot be read: it is not a regular file"}};
    case WholeFile::Fault::TooLarge:
        return {std::nullopt,
                {path + ": " + std::to_string(file.size) +
                 " bytes, larger than the 1 GB a project file may be"}};
    case WholeFile::Fault::Unreadable:
        return {std::nullopt,
                {path + ": cannot be read: " + FileResultText({FileStep::Read, file.error})}};
    }
    ProjectReadResult read = ParseProject(file.Bytes(), taker);
    // Only text that is not JSON leads to the backup, as an incomplete write would leave it. A
    // document that is whole but has faults is told as it is. The hint goes in front of the syntax
    // error, which stays in the list.
    if (read.notJson)
        if (const auto backup = CutSaveBackup(path))
            read.faults.insert(read.faults.begin(), "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V " +
                                                        QuotedName(FileName(*backup)));
    return read;
}

// Names the backup only if it passes every test, from the cheapest to the dearest: it exists, its
// time fits the save, and it can be read as a project without faults.
std::optional<std::string> CutSaveBackup(const std::string& path) {
    const std::optional<InPlaceBackup> backup = InPlaceBackupOf(path);
    struct stat st {};
    if (!backup || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Whole seconds are compared. With the file changed at second 1000, a backup of second 400
    // still counts and one of 399 is too old; a backup newer than the file passes too.
    if (backup->changed.tv_sec < st.st_mtim.tv_sec - kSaveSeconds) return std::nullopt;
    const WholeFile old = ReadWholeFile(backup->path, kMaxProjectBytes);
    // ParseProject is used rather than ReadProjectFile, so a damaged backup does not start a
    // search for a backup of its own.
    if (old.fault != WholeFile::Fault::None || !ParseProject(old.Bytes()).project)
        return std::nullopt;
    return backup->path;
}

} // namespace dvor
