#include "bim/GbxmlImport.h"

#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlDocument.h"
#include "bim/GbxmlElements.h"
#include "model/FieldTable.h"
#include "text/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>
#include <unordered_map>

namespace dvor {

namespace {

enum class SurfaceRole { Outer, Inner, Ground, Shade, Air, Column, Unknown };

SurfaceRole RoleOf(const std::string& type) {
    if (type == "ExteriorWall" || type == "Roof" || type == "RaisedFloor" || type == "ExposedFloor")
        return SurfaceRole::Outer;
    if (type == "InteriorWall" || type == "InteriorFloor" || type == "Ceiling")
        return SurfaceRole::Inner;
    if (type == "UndergroundWall" || type == "UndergroundSlab" || type == "SlabOnGrade" ||
        type == "UndergroundCeiling")
        return SurfaceRole::Ground;
    if (type == "Shade") return SurfaceRole::Shade;
    if (type == "Air") return SurfaceRole::Air;
    if (type == "FreestandingColumn" || type == "EmbeddedColumn") return SurfaceRole::Column;
    return SurfaceRole::Unknown;
}

struct RoomBuild {
    const GbxmlSpace* space = nullptr;
    std::vector<RoomElement> elements;
    GbxmlRoomSummary summary;
};

class Importer {
  public:
    Importer(const GbxmlBuilding& building, const GbxmlOptions& options)
        : building_(building), options_(options) {}

    GbxmlImportResult Run() {
        GbxmlImportResult result;
        result.summary.spaces = static_cast<int>(building_.spaces.size());
        result.summary.job = FieldText(building_.jobName, Describe(FieldId::JobName).maxLen);
        if (building_.spaces.empty()) {
            result.refusal = "no space to import";
            return result;
        }
        for (const GbxmlSpace& space : building_.spaces) {
            if (!spaces_.emplace(space.id, &space).second) {
                result.summary.notes.push_back("space " + Named(space.id, space.name) +
                                               ": an earlier space has its id: left out");
                continue;
            }
            if (space.conditioned) {
                rooms_.push_back({&space, {}, {}});
                rooms_.back().summary.space = space.id;
            } else
                result.summary.notes.push_back(
                    "unconditioned space " + Named(space.id, space.name) +
                    ": not a room; stands behind inner walls at " + Degrees(options_.behind));
        }
        if (rooms_.empty()) {
            result.refusal = "no conditioned space to import";
            return result;
        }
        for (std::size_t i = 0; i < rooms_.size(); ++i)
            roomOf_.emplace(rooms_[i].space->id, i);
        if (building_.elevation && !InRange(FieldId::Altitude, *building_.elevation))
            result.summary.notes.push_back("Elevation outside the range of Altitude: the room "
                                           "default taken");
        for (const GbxmlSurface& surface : building_.surfaces)
            Place(surface, result.summary);
        NoteShading();

        std::vector<RoomBuild*> kept;
        for (RoomBuild& room : rooms_)
            if (Finish(room, result.summary)) kept.push_back(&room);
        if (kept.empty()) {
            result.refusal = "no space to import: every space was refused";
            return result;
        }
        std::vector<std::string> wanted;
        for (const RoomBuild* room : kept)
            wanted.push_back(room->space->name.empty() ? room->space->id : room->space->name);
        const std::vector<std::string> names =
            UniqueNames(wanted, Describe(FieldId::RoomName).maxLen);

        Project project;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            RoomBuild& room = *kept[i];
            room.summary.room = names[i];
            room.summary.elements = static_cast<int>(room.elements.size());
            project.Rooms.push_back(RoomOf(room, result.summary.job, names[i]));
            result.summary.rooms.push_back(std::move(room.summary));
        }
        for (const std::string& line : told_.Lines())
            result.summary.notes.push_back(line);
        for (const std::string& line : building_.unknownUnits)
            result.summary.notes.push_back(line + " is not known: the value is not used");
        result.project = std::move(project);
        return result;
    }

    // The room names: each space's name cut to the field; a name already given takes the
    // suffix ~2, ~3, ..., the name cut shorter first so that the whole still fits.
    static std::vector<std::string> UniqueNames(const std::vector<std::string>& wanted,
                                                int maxChars) {
        std::vector<std::string> cut;
        for (const std::string& w : wanted)
            cut.push_back(FieldText(w, maxChars));
        const std::set<std::string> original(cut.begin(), cut.end());
        std::set<std::string> used;
        std::vector<std::string> names;
        for (const std::string& name : cut) {
            std::string chosen = name;
            for (int k = 2; used.count(chosen) != 0; ++k) {
                const std::string suffix = "~" + std::to_string(k);
                chosen = CutText(name, maxChars - static_cast<int>(suffix.size())) + suffix;
                // A suffixed name that another space has as its own is passed over.
                if (original.count(chosen) != 0) chosen = name;
            }
            used.insert(chosen);
            names.push_back(chosen);
        }
        return names;
    }

  private:
    static std::string Degrees(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return std::string(buffer) + " " + kDegreeSign + "C";
    }

    RoomBuild* RoomFor(const std::string& spaceId) {
        const auto it = roomOf_.find(spaceId);
        return it == roomOf_.end() ? nullptr : &rooms_[it->second];
    }

    const GbxmlSpace* SpaceFor(const std::string& spaceId) const {
        const auto it = spaces_.find(spaceId);
        return it == spaces_.end() ? nullptr : it->second;
    }

    // Left out in every room of its adjacent spaces, else in the file's list.
    void LeaveOut(const GbxmlSurface& s, const std::string& reason, GbxmlSummary& summary) {
        bool told = false;
        std::set<std::string> seen;
        for (const std::string& id : s.spaces)
            if (RoomBuild* room = RoomFor(id); room != nullptr && seen.insert(id).second) {
                room->summary.leftOut.push_back({Named(s.id, s.name), reason});
                told = true;
            }
        if (!told) summary.leftOut.push_back({Named(s.id, s.name), reason});
    }

    void Add(RoomBuild& room, const GbxmlSurface& s, SurfaceElements made) {
        for (GbxmlLeftOut& o : made.openingsLeftOut)
            room.summary.leftOut.push_back(std::move(o));
        for (std::string& note : made.notes)
            room.summary.notes.push_back(std::move(note));
        if (!made.leftOut.empty())
            room.summary.leftOut.push_back({Named(s.id, s.name), made.leftOut});
        for (RoomElement& e : made.elements)
            room.elements.push_back(std::move(e));
    }

    void Place(const GbxmlSurface& s, GbxmlSummary& summary) {
        switch (RoleOf(s.type)) {
        case SurfaceRole::Outer: {
            const GbxmlSpace* owner = s.spaces.empty() ? nullptr : SpaceFor(s.spaces.front());
            if (owner == nullptr)
                return summary.leftOut.push_back(
                    {Named(s.id, s.name), "names no space of the file"});
            RoomBuild* room = RoomFor(owner->id);
            if (room == nullptr)
                return summary.leftOut.push_back(
                    {Named(s.id, s.name), "of an unconditioned space"});
            outer_.push_back({&s, room});
            return Add(*room, s, OuterElements(s, building_, options_, told_));
        }
        case SurfaceRole::Inner:
            return PlaceInner(s, summary);
        case SurfaceRole::Ground:
            return LeaveOut(s, "ground-coupled", summary);
        case SurfaceRole::Shade:
            shades_.push_back(&s);
            return summary.leftOut.push_back({Named(s.id, s.name), "a shading surface"});
        case SurfaceRole::Air:
            return LeaveOut(s, "an air surface: a virtual boundary", summary);
        case SurfaceRole::Column:
            return LeaveOut(s, "a column", summary);
        case SurfaceRole::Unknown:
            return LeaveOut(s, "surfaceType \"" + s.type + "\" is not known", summary);
        }
    }

    void PlaceInner(const GbxmlSurface& s, GbxmlSummary& summary) {
        if (s.spaces.size() >= 2 && s.spaces[0] == s.spaces[1])
            return LeaveOut(s, "names the same space twice", summary);
        std::vector<RoomBuild*> rooms;
        for (std::size_t i = 0; i < std::min<std::size_t>(s.spaces.size(), 2); ++i)
            if (RoomBuild* room = RoomFor(s.spaces[i])) rooms.push_back(room);
        if (rooms.size() == 2)
            return LeaveOut(s, "between two conditioned spaces, both at the indoor temperature",
                            summary);
        if (rooms.empty())
            return summary.leftOut.push_back({Named(s.id, s.name), "of no conditioned space"});
        Add(*rooms.front(), s, InnerElements(s, building_, options_, told_));
    }

    // The windows that a shading surface lies in front of, so that the designer can enter
    // the overhang and fin depths.
    void NoteShading() {
        for (const auto& [surface, room] : outer_)
            for (const GbxmlOpening& o : surface->openings) {
                if (o.kind != OpeningKind::Window || o.polygon.size() < 3) continue;
                std::string names;
                int count = 0;
                for (const GbxmlSurface* shade : shades_)
                    if (LiesInFrontOf(shade->polygon, o.polygon))
                        names += (count++ == 0 ? "" : ", ") + Named(shade->id, shade->name);
                if (count > 0)
                    room->summary.notes.push_back("window " + Named(o.id, o.name) +
                                                  " lies behind the shading surface" +
                                                  (count > 1 ? "s " : " ") + names +
                                                  ": enter the overhang or fin depths by hand");
            }
    }

    // The first element an outer facade, at most a room's elements; false when refused.
    bool Finish(RoomBuild& room, GbxmlSummary& summary) {
        auto& elements = room.elements;
        const auto facade = std::find_if(elements.begin(), elements.end(),
                                         [](const RoomElement& e) { return e.IsFacade(); });
        if (facade == elements.end()) {
            elements.insert(elements.begin(), ZeroFacade(options_));
            room.summary.notes.push_back(
                "no outer surface: the room starts with a facade of no size");
        } else
            std::rotate(elements.begin(), facade, facade + 1);
        if (elements.size() > static_cast<std::size_t>(MaxRoomElements)) {
            const std::size_t before = elements.size();
            room.summary.merged = MergeAlike(elements);
            room.summary.notes.push_back(std::to_string(before) + " elements, " +
                                         std::to_string(elements.size()) + " after merging");
        }
        if (elements.size() > static_cast<std::size_t>(MaxRoomElements)) {
            summary.notes.push_back("space " + Named(room.space->id, room.space->name) +
                                    " refused: " + std::to_string(elements.size()) +
                                    " elements after merging, a room holds at most " +
                                    std::to_string(MaxRoomElements));
            return false;
        }
        return true;
    }

    // A load's hours from its schedule, else the operating hours.
    std::pair<int, int> HoursOf(const std::string& schedule, const TRoomData& room) const {
        const auto it = building_.scheduleHours.find(schedule);
        if (schedule.empty() || it == building_.scheduleHours.end())
            return {room.OperFrom, room.OperTo};
        return it->second;
    }

    Real6 Load(std::optional<double> value, FieldId id, RoomBuild& room) {
        if (!value) return 0.0;
        const FieldDesc& d = Describe(id);
        if (!InRange(id, *value)) {
            room.summary.notes.push_back(std::string(d.name) + " outside " +
                                         std::to_string(static_cast<long>(d.max)) +
                                         ": the field's limit taken");
            return Real6(std::clamp(*value, d.min, d.max));
        }
        return Real6(*value);
    }

    ProjectRoom RoomOf(RoomBuild& build, const std::string& job, const std::string& name) {
        const GbxmlSpace& space = *build.space;
        ProjectRoom room;
        room.Job.JobName = job;
        room.Room.RoomName = name;
        room.Room.Month = options_.month;
        if (options_.hours) {
            room.Room.OperFrom = options_.hours->first;
            room.Room.OperTo = options_.hours->second;
        }
        if (space.coolingTemp && InRange(FieldId::IndoorTemp, *space.coolingTemp))
            room.Room.IndoorTemp = *space.coolingTemp;
        else if (space.coolingTemp)
            build.summary.notes.push_back("DesignCoolT outside the range of IndoorTemp: the "
                                          "room default taken");
        if (building_.elevation && InRange(FieldId::Altitude, *building_.elevation))
            room.Room.Altitude = *building_.elevation;
        if (space.area && *space.area > 0) room.FloorArea = *space.area;

        TInternalLoadsData& loads = room.Loads;
        loads.Persons = Load(space.people, FieldId::Persons, build);
        const auto perArea = [&](std::optional<double> wattsPerM2) -> std::optional<double> {
            if (!wattsPerM2) return std::nullopt;
            if (!space.area) {
                build.summary.notes.push_back("no Area: the loads per area are left at 0");
                return std::nullopt;
            }
            return *wattsPerM2 * *space.area;
        };
        loads.LightPower = Load(perArea(space.lightPerArea), FieldId::LightPower, build);
        loads.TechLoad = Load(perArea(space.equipPerArea), FieldId::TechLoad, build);
        std::tie(loads.PersonsFrom, loads.PersonsTo) = HoursOf(space.peopleSchedule, room.Room);
        std::tie(loads.LightFrom, loads.LightTo) = HoursOf(space.lightSchedule, room.Room);
        std::tie(loads.TechFrom, loads.TechTo) = HoursOf(space.equipSchedule, room.Room);
        loads.OtherFrom = room.Room.OperFrom;
        loads.OtherTo = room.Room.OperTo;
        room.Elements = std::move(build.elements);
        return room;
    }

    const GbxmlBuilding& building_;
    const GbxmlOptions& options_;
    std::unordered_map<std::string, const GbxmlSpace*> spaces_;
    std::vector<RoomBuild> rooms_;
    std::unordered_map<std::string, std::size_t> roomOf_;
    std::vector<std::pair<const GbxmlSurface*, RoomBuild*>> outer_;
    std::vector<const GbxmlSurface*> shades_;
    DefaultsTold told_;
};

GbxmlImportResult Imported(const GbxmlLoad& load, const GbxmlOptions& options) {
    GbxmlImportResult result;
    if (!load.document) {
        result.refusal = load.refusal;
        return result;
    }
    const GbxmlBuildingRead read = ReadGbxmlBuilding(*load.document);
    if (!read.building) {
        result.refusal = read.fault;
        return result;
    }
    return Importer(*read.building, options).Run();
}

} // namespace

GbxmlImportResult ImportGbxml(std::string_view bytes, const GbxmlOptions& options) {
    return Imported(LoadGbxml(bytes), options);
}

GbxmlImportResult ImportGbxmlFile(const std::string& path, const GbxmlOptions& options) {
    return Imported(LoadGbxmlFile(path), options);
}

} // namespace dvor
