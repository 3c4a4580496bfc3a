/*
 * Turns a gbXML building, once read, into a project with one room for each conditioned space that
 * is kept, plus a summary of what was noted, merged or left out. Importer::Run drives it in a
 * fixed order: index the spaces, collect the shades, place each surface in a room, then put each
 * room's elements in order and limit their number. After that it names the rooms, fills their
 * records and checks the design values. The steps share the list of rooms under construction,
 * which surfaces find by space id and fill with elements, notes and storing mass. Problems with a
 * single surface or value become entries in the summary, while a missing document, building or
 * usable space ends in a refusal without a project.
 */
#include "bim/GbxmlImport.h"

#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlDocument.h"
#include "bim/GbxmlElements.h"
#include "bim/GbxmlLayers.h"
#include "bim/RoomNames.h"
#include "bim/SpacesAbove.h"
#include "calc/ProjectCalculation.h"
#include "files/ProjectFile.h"
#include "model/FieldTable.h"
#include "text/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace dvor {

namespace {

// The bounds of what the summary calls plausible.
constexpr double kSunLatitude = 50.0;   // degrees north: where the method's sun stands
// RoomOf writes 18, 32 and, for kHighestSpace, 6 m as literals in its notes, so a change to these
// constants has to be carried into those texts as well.
constexpr double kCoolestDesign = 18.0; // degrees Celsius, of a DesignCoolT
constexpr double kWarmestDesign = 32.0;
constexpr double kHighestSpace = 6.0;       // m, Volume / Area
constexpr double kMostPerArea = 250.0;      // W per m2 of floor, of a design value
// Each checked room costs twelve CalculateRoom calls, so a project right at the limit makes 60000
// of them. With one room more, none is checked, not just the surplus.
constexpr std::size_t kCheckedRooms = 5000; // rooms whose design values are calculated
// A roof or an outer wall whose plan lies this much under other spaces is a ceiling.
constexpr double kCoveredShare = 0.9;
// Degrees from straight up: a surface facing down more than 45 degrees below the horizontal
// is a ceiling; one within 45 degrees of level facing up may be one, under another space.
constexpr double kFacingDown = 135.0;
// Both limits are compared strictly in PlaceCeiling: a slope of exactly 45 still counts as level,
// one of exactly 135 does not yet face down, and an upright wall at 90 stays an outer surface
// whatever lies above it.
constexpr double kFacingUp = 45.0;

// The reason of a surface between two conditioned spaces.
constexpr char kBetweenRooms[] = "mezi dvema klimatizovanymi prostory, oba pri vnitrni teplote";

// Decides what Place does with a surface. Outer and Inner can become elements, Shade waits until
// the windows have been made, and the other roles are listed as left out. Ground and Unknown
// surfaces can still add storing mass, because StoringRuleOf looks at them separately.
enum class SurfaceRole { Outer, Inner, Ground, Shade, Air, Column, Unknown };

// The match is exact and case-sensitive. Any other text, an empty one included, falls through to
// Unknown, which Place reports with the type quoted instead of stopping the import.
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

// What is gathered for one conditioned space while the surfaces are placed. RoomOf moves the
// elements out and Run then moves the summary out, so nothing may read either of them here
// afterwards.
struct RoomBuild {
    const GbxmlSpace* space = nullptr;
    std::vector<RoomElement> elements;
    GbxmlRoomSummary summary;
    double mass = 0; // kg, stored by the layers of its inner surfaces on its side
};

// How a surface stores heat for the rooms beside it: inner walls within their storing depth,
// floors, ceilings and slabs the half on the room's side, any other horizontal surface between
// two spaces as a slab; outer walls, roofs, exposed floors, air surfaces and shades not at all.
std::optional<StoringRule> StoringRuleOf(const GbxmlSurface& s, SurfaceRole role) {
    if (s.type == "InteriorWall") return StoringRule::Wall;
    if (s.type == "InteriorFloor" || s.type == "Ceiling" || s.type == "SlabOnGrade" ||
        s.type == "UndergroundSlab")
        return StoringRule::Slab;
    // Of the Ground types, only UndergroundWall and UndergroundCeiling get this far. The wall is
    // turned away by the next test, so what remains is an underground ceiling or an unknown type,
    // and it stores heat only when it parts two different spaces.
    if (role != SurfaceRole::Ground && role != SurfaceRole::Unknown) return std::nullopt;
    if (s.type == "UndergroundWall" || s.spaces.size() < 2 || s.spaces[0] == s.spaces[1])
        return std::nullopt;
    // The square root of 0.5 is the cosine of 45 degrees, so the polygon test and the tilt test
    // draw the same line: a surface tilted 30 degrees has a normal.z of about 0.87, above 0.71,
    // and is horizontal. The absolute value accepts faces pointing up or down. The rectangle's
    // tilt counts only when the polygon gives no shape, and with neither the surface is not taken
    // as horizontal.
    const std::optional<PolygonShape> shape = ShapeOf(s.polygon);
    const bool horizontal =
        shape ? std::abs(shape->normal.z) >= std::sqrt(0.5)
              : s.rectangle.tilt && (*s.rectangle.tilt <= 45.0 || *s.rectangle.tilt >= 135.0);
    if (!horizontal) return std::nullopt;
    return StoringRule::Slab;
}

// Serves one import: Run appends to the members and moves the rooms' contents away, so it is to be
// called once per object. The building and the options are held by reference, and the maps keep
// pointers to the building's spaces and surfaces, so both must outlive the object unchanged.
class Importer {
  public:
    Importer(const GbxmlBuilding& building, const GbxmlOptions& options)
        : building_(building), options_(options) {}

    // A refusal still returns the summary as filled so far, so the caller can show the notes that
    // led to it. The project is set only at the very end.
    GbxmlImportResult Run() {
        GbxmlImportResult result;
        result.summary.spaces = static_cast<int>(building_.spaces.size());
        result.summary.job = FieldText(building_.jobName, Describe(FieldId::JobName).maxLen);
        if (building_.spaces.empty()) {
            result.refusal = "no space to import";
            return result;
        }
        for (const GbxmlSpace& space : building_.spaces) {
            std::vector<GbxmlNamedNote>& told = result.summary.namedNotes;
            // The first space with an id wins, and surfaces naming that id are tied to it. A later
            // one is noted and skipped, though summary.spaces still counts it: three spaces of
            // which two share an id give a count of 3 and at most two rooms.
            if (!spaces_.emplace(space.id, &space).second) {
                AddNamed(told, "prostor s id drivejsiho prostoru: vynechan",
                         Named(space.id, space.name));
                continue;
            }
            if (space.conditioned) {
                rooms_.push_back({&space, {}, {}});
                rooms_.back().summary.space = space.id;
            } else if (space.plenum)
                AddNamed(told,
                         "prostor bez conditionType je plenum: bere se jako neklimatizovany, " +
                             Degrees(PlenumTemperature()) + " nad mistnostmi pod nim",
                         Named(space.id, space.name));
            else
                AddNamed(told,
                         "neklimatizovany prostor neni mistnost; stoji za vnitrnimi stenami pri " +
                             Degrees(options_.behind),
                         Named(space.id, space.name));
        }
        if (rooms_.empty()) {
            result.refusal = "no conditioned space to import";
            return result;
        }
        for (std::size_t i = 0; i < rooms_.size(); ++i)
            roomOf_.emplace(rooms_[i].space->id, i);
        std::unordered_set<std::string> ids;
        for (const auto& entry : spaces_)
            ids.insert(entry.first);
        // Must exist before the first Place, as PlaceCeiling asks it what lies over a surface. The
        // ids cover unconditioned spaces too, since a plenum above a room makes a roof into a
        // ceiling just as another room does.
        spacesAbove_.emplace(building_.surfaces, std::move(ids));
        // Said here so that it appears once per file. RoomOf repeats the same range test for each
        // room and silently leaves the default Altitude when it fails.
        if (building_.elevation && !InRange(FieldId::Altitude, *building_.elevation))
            result.summary.notes.push_back("Elevation mimo rozsah Altitude: vzata vychozi "
                                           "hodnota mistnosti");
        // The shades need a pass of their own, because a wall may stand in the file before the
        // shade that covers it, and OuterElements needs the index over all of them.
        for (const GbxmlSurface& surface : building_.surfaces)
            if (RoleOf(surface.type) == SurfaceRole::Shade) shades_.push_back(&surface);
        shadeIndex_.emplace(shades_);
        for (const GbxmlSurface& surface : building_.surfaces) {
            Place(surface, result.summary);
            // Independent of what Place decided: a floor between two conditioned rooms is left out
            // as an element, yet it stores heat for both. A roof or outer wall that PlaceCeiling
            // turned into an inner element adds nothing, because StoringRuleOf goes by its type.
            if (options_.mass) AddMass(surface);
        }
        // Only now is used_ complete, as any window placed in the loop above may have taken a
        // shade. The shades that no window used are listed as left out; with the option off that
        // is the fate of them all, and the affected windows get a note instead.
        if (options_.shades) {
            for (const GbxmlSurface* shade : shades_)
                if (used_.count(shade) == 0)
                    result.summary.leftOut.push_back(
                        {Named(shade->id, shade->name), "stinici plocha"});
        } else {
            for (const GbxmlSurface* shade : shades_)
                result.summary.leftOut.push_back({Named(shade->id, shade->name), "stinici plocha"});
            NoteShading();
        }

        std::vector<RoomBuild*> kept;
        for (RoomBuild& room : rooms_)
            if (Finish(room, result.summary)) kept.push_back(&room);
        if (kept.empty()) {
            result.refusal = "no space to import: every space was refused";
            return result;
        }
        // Names are made unique among the kept rooms only, so a refused space does not use one up.
        // The list runs parallel to kept, and a space without a name offers its id.
        std::vector<std::string> wanted;
        for (const RoomBuild* room : kept)
            wanted.push_back(room->space->name.empty() ? room->space->id : room->space->name);
        const std::vector<std::string> names =
            UniqueRoomNames(wanted, Describe(FieldId::RoomName).maxLen);

        Project project;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            RoomBuild& room = *kept[i];
            room.summary.room = names[i];
            // The order matters here: the count and the areas are read before RoomOf moves the
            // elements away, and the summary is moved last because RoomOf still adds notes to it.
            room.summary.elements = static_cast<int>(room.elements.size());
            NoteAreas(room.elements, room.summary);
            project.Rooms.push_back(RoomOf(room, result.summary.job, names[i]));
            result.summary.rooms.push_back(std::move(room.summary));
        }
        NotePlausibility(project, result.summary);
        for (const std::string& line : told_.Lines())
            result.summary.notes.push_back(line);
        for (const std::string& line : building_.unknownUnits)
            result.summary.notes.push_back(line + " neni znama: hodnota se nepouziva");
        result.project = std::move(project);
        return result;
    }

  private:
    // What a designer would question, said once per file: a site far from the latitude of
    // the method's sun, the altitude taken from the default, and each room's design value over
    // the months when it is implausibly high per m2 of floor or below zero.
    void NotePlausibility(const Project& project, GbxmlSummary& summary) const {
        // Exactly 45 or 55 degrees passes, while 44.9 or 55.1 is noted. Southern latitudes are
        // negative, so a site at -50 differs by 100 degrees and is noted, printed as 50.0 with the
        // southern suffix.
        if (building_.latitude && std::abs(*building_.latitude - kSunLatitude) > 5.0) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer,
                          "budova lezi na %.1f%s %s; metoda pocita slunce na 50%s s. s.",
                          std::abs(*building_.latitude), kDegreeSign,
                          *building_.latitude < 0 ? "j. s." : "s. s.", kDegreeSign);
            summary.notes.push_back(buffer);
        }
        // The text spells out 200 m, while RoomOf simply leaves Altitude untouched without an
        // elevation, so a different default in the room record has to be repeated here.
        if (!building_.elevation)
            summary.notes.push_back("bez Elevation: Altitude 200 m, vychozi hodnota mistnosti");
        // The calculation is the import's costliest step: a file of very many rooms is left
        // to the designer's own run.
        if (project.Rooms.size() > kCheckedRooms) {
            summary.notes.push_back("vice nez " + std::to_string(kCheckedRooms) +
                                    " mistnosti: jejich navrhove hodnoty se zde nekontroluji");
            return;
        }
        // summary.rooms[i] describes project.Rooms[i], because Run appends to both lists in the
        // same pass. Any step that drops or reorders rooms in between would attach the values to
        // the wrong room.
        for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
            const ProjectRoom& room = project.Rooms[i];
            GbxmlRoomSummary& told = summary.rooms[i];
            for (int month = 1; month <= 12; ++month) {
                const RoomMonth m =
                    SummariseRoomMonth(CalculateRoom(room, TParameters{}, month, KeepElements::No));
                // A month of 0 means none has been taken yet, so January is accepted even with a
                // negative value. The strict comparison keeps the earliest of equal months. With
                // -300 W in January and -120 W as the highest of the year, the result is -120 W,
                // so a value below zero means that all twelve months are below zero.
                if (told.designMonth == 0 || m.designValue > told.designValue) {
                    told.designValue = m.designValue;
                    told.designMonth = month;
                }
            }
            char buffer[96];
            // An empty result skips this check, but not the one for a negative value. With 20 m2
            // of floor, 5200 W is 260 W/m2 and is flagged, whereas 5000 W is exactly 250 W/m2 and
            // passes.
            const std::optional<double> perArea = LoadPerArea(told.designValue, room.FloorArea);
            if (perArea && *perArea > kMostPerArea) {
                std::snprintf(buffer, sizeof buffer,
                              "navrhova hodnota %.0f W/m2 podlahy: vice nez %.0f W/m2", *perArea,
                              kMostPerArea);
                told.notes.push_back(buffer);
                told.implausible = true;
            }
            if (told.designValue < 0) {
                std::snprintf(buffer, sizeof buffer, "navrhova hodnota %.0f W: pod 0 W",
                              told.designValue);
                told.notes.push_back(buffer);
                told.implausible = true;
            }
        }
    }

    // The outer walls' area without their openings (glass and frame, as the calculation takes
    // them out) and the glass, for the summary's table.
    static void NoteAreas(const std::vector<RoomElement>& elements, GbxmlRoomSummary& told) {
        for (const RoomElement& e : elements) {
            if (!e.IsFacade()) continue;
            const TWindowData& w = e.Window;
            const double count = static_cast<double>(w.WindowCount);
            // The frame runs along both sides of the glass, hence the doubled widths. Glass of 1.4
            // by 1.1 m in a 0.05 m frame opens 1.5 by 1.2 m, or 1.8 m2; two such windows in a wall
            // of 5 by 3 m leave 15 - 3.6 = 11.4 m2 of wall and count 3.08 m2 of glass.
            const double opening = (2.0 * w.FrameWidthV + w.GlassWidth) *
                                   (2.0 * w.FrameWidthH + w.GlassHeight) * count;
            told.wall += e.Wall.WallWidth * e.Wall.WallHeight - opening;
            told.glass += w.GlassWidth * w.GlassHeight * count;
        }
    }

    double PlenumTemperature() const {
        return options_.plenumTemperature.value_or(options_.behind);
    }

    static std::string Degrees(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return std::string(buffer) + " " + kDegreeSign + "C";
    }

    // Null both for an id the file does not have and for an unconditioned space. Callers that must
    // tell these apart ask SpaceFor first.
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
        // A surface between a room and an unconditioned space is told in the room alone; the
        // file's list gets it only when none of its spaces is a room. The set keeps a surface that
        // names the same space twice from being listed twice there.
        bool told = false;
        std::set<std::string> seen;
        for (const std::string& id : s.spaces)
            if (RoomBuild* room = RoomFor(id); room != nullptr && seen.insert(id).second) {
                room->summary.leftOut.push_back({Named(s.id, s.name), reason});
                told = true;
            }
        if (!told) summary.leftOut.push_back({Named(s.id, s.name), reason});
    }

    // Takes over all that was made of one surface. The openings' entries share the room's leftOut
    // list with the surfaces' own, and the flag set here is what marks them as openings. The
    // shades used are remembered so that Run can list the rest.
    void Add(RoomBuild& room, const GbxmlSurface& s, SurfaceElements made) {
        for (GbxmlLeftOut& o : made.openingsLeftOut) {
            o.opening = true;
            room.summary.leftOut.push_back(std::move(o));
        }
        for (std::string& note : made.notes)
            room.summary.notes.push_back(std::move(note));
        if (!made.leftOut.empty())
            room.summary.leftOut.push_back({Named(s.id, s.name), made.leftOut});
        for (RoomElement& e : made.elements)
            room.elements.push_back(std::move(e));
        used_.insert(made.shadesUsed.begin(), made.shadesUsed.end());
    }

    void Place(const GbxmlSurface& s, GbxmlSummary& summary) {
        switch (RoleOf(s.type)) {
        case SurfaceRole::Outer: {
            // Only the first adjacent space owns an outer surface. When that id is unknown or its
            // space is unconditioned, the surface goes to the file's list and no later id is
            // tried.
            const GbxmlSpace* owner = s.spaces.empty() ? nullptr : SpaceFor(s.spaces.front());
            if (owner == nullptr)
                return summary.leftOut.push_back(
                    {Named(s.id, s.name), "neodkazuje na zadny prostor souboru"});
            RoomBuild* room = RoomFor(owner->id);
            if (room == nullptr)
                return summary.leftOut.push_back(
                    {Named(s.id, s.name), "neklimatizovaneho prostoru"});
            // Comes before outer_ is extended, so a surface found to be a ceiling makes no facade
            // and NoteShading does not look at its openings.
            if (PlaceCeiling(s, *room)) return;
            outer_.push_back({&s, room});
            return Add(*room, s,
                       OuterElements(s, building_, options_, told_,
                                     options_.shades ? &*shadeIndex_ : nullptr));
        }
        case SurfaceRole::Inner:
            return PlaceInner(s, summary);
        case SurfaceRole::Ground:
            return LeaveOut(s, "ve styku se zeminou", summary);
        case SurfaceRole::Shade:
            return; // told once all the windows have taken theirs

        case SurfaceRole::Air:
            return LeaveOut(s, "vzduchova plocha: pomyslna hranice", summary);
        case SurfaceRole::Column:
            return LeaveOut(s, "sloup", summary);
        case SurfaceRole::Unknown:
            return LeaveOut(s, "surfaceType \"" + s.type + "\" neni znam", summary);
        }
    }

    void PlaceInner(const GbxmlSurface& s, GbxmlSummary& summary) {
        // With one space on both sides there is no other temperature to calculate toward, so no
        // element is made. AddMass still counts an interior wall of this kind, once.
        if (s.spaces.size() >= 2 && s.spaces[0] == s.spaces[1])
            return LeaveOut(s, "odkazuje dvakrat na tentyz prostor", summary);
        std::vector<RoomBuild*> rooms;
        // Only the first two adjacent spaces matter here. Two rooms mean equal temperatures and no
        // element, one room gets the element, and with none the surface goes to the file's list.
        for (std::size_t i = 0; i < std::min<std::size_t>(s.spaces.size(), 2); ++i)
            if (RoomBuild* room = RoomFor(s.spaces[i])) rooms.push_back(room);
        if (rooms.size() == 2) return LeaveOut(s, kBetweenRooms, summary);
        if (rooms.empty())
            return summary.leftOut.push_back(
                {Named(s.id, s.name), "zadneho klimatizovaneho prostoru"});
        // The temperature of the space on the other side: a plenum's, or that of the other
        // unconditioned spaces.
        double behind = options_.behind;
        // Just one of the two ids is a room by now. When the other is missing or not in the file,
        // the general temperature stays: with 28 degrees set for unconditioned spaces and 35 for
        // plenums, a ceiling under a plenum gets 35 and a wall with a single space gets 28.
        for (std::size_t i = 0; i < std::min<std::size_t>(s.spaces.size(), 2); ++i)
            if (const GbxmlSpace* other = SpaceFor(s.spaces[i]); other && other->plenum)
                behind = PlenumTemperature();
        Add(*rooms.front(), s, InnerElements(s, building_, options_, told_, behind));
    }

    // A roof or an outer wall that faces down, or lies under another space of the file, is a
    // ceiling exported as an outer surface: it becomes an inner element of its room toward the
    // space above, as an inner surface between the two would; without a space above in the
    // file it is left out. Either way the room's points name it. False: an outer surface.
    bool PlaceCeiling(const GbxmlSurface& s, RoomBuild& room) {
        if (s.type != "Roof" && s.type != "ExteriorWall") return false; // floors face down
        const std::optional<double> slope = SlopeOfSurface(s);
        if (!slope) return false; // the facade's own reading tells why
        const bool down = *slope > kFacingDown;
        if (!down && *slope > kFacingUp) return false;
        const std::optional<SpaceAbove> over = spacesAbove_->Over(s, room.space->id);
        // Facing down is enough on its own, while a level surface facing up also needs the cover.
        // A roof sloping 10 degrees with 0.6 of its plan under another space stays an outer roof,
        // and with 0.95 it becomes a ceiling.
        const bool covered = over && over->covered >= kCoveredShare;
        if (!down && !covered) return false;
        const std::string kind = down ? "strecha nebo vnejsi stena obracena dolu je strop"
                                      : "strecha nebo vnejsi stena pod jinym prostorem je strop";
        const std::string name = Named(s.id, s.name);
        // A space that covers less than the share is not taken as the one above. A surface facing
        // straight down with a cover of 0.6 is therefore left out, with a note to enter by hand
        // what lies above it.
        const GbxmlSpace* above = covered ? SpaceFor(over->space) : nullptr;
        if (above == nullptr) {
            room.summary.leftOut.push_back({name, "strop, prostor nad nim neni v souboru"});
            AddNamed(room.summary.namedNotes,
                     kind + ", prostor nad nim neni v souboru: vynechan; zadejte rucne, co je nad "
                            "nim",
                     name);
        } else if (RoomFor(above->id) != nullptr) {
            room.summary.leftOut.push_back({name, kBetweenRooms});
            AddNamed(room.summary.namedNotes,
                     kind + " ke klimatizovanemu prostoru nad nim: vynechan", name);
        } else {
            const double behind = above->plenum ? PlenumTemperature() : options_.behind;
            AddNamed(room.summary.namedNotes,
                     kind + ": vnitrni prvek k prostoru nad nim pri " + Degrees(behind), name);
            Add(room, s, InnerElements(s, building_, options_, told_, behind));
        }
        return true;
    }

    // The storing mass of an inner surface added to each conditioned room beside it, from
    // that room's side: the first adjacent space touches the last layer, the second the first.
    void AddMass(const GbxmlSurface& s) {
        const std::optional<StoringRule> rule = StoringRuleOf(s, RoleOf(s.type));
        if (!rule) return;
        // The position is the side of the construction, so a null entry must stay in its place: it
        // marks an unconditioned, unknown or repeated space, and the other entry keeps its own
        // side.
        RoomBuild* beside[2] = {};
        for (std::size_t i = 0; i < std::min<std::size_t>(s.spaces.size(), 2); ++i)
            if (i == 0 || s.spaces[1] != s.spaces[0]) beside[i] = RoomFor(s.spaces[i]);
        // Tested before the construction is looked up, so that a surface touching no room does not
        // raise the note about missing layers.
        if (beside[0] == nullptr && beside[1] == nullptr) return;
        const auto it = building_.constructions.find(s.construction);
        const GbxmlConstruction* c = it == building_.constructions.end() ? nullptr : &it->second;
        if (c == nullptr || !HasLayerOfKnownMass(*c)) {
            told_.Tell(s.construction.empty() || c == nullptr
                           ? "vnitrni plochy bez konstrukce z vrstev"
                           : "konstrukce " + Named(s.construction, c->name),
                       "zadna vrstva se znamou hmotou (Thickness a Density): nepridava "
                       "akumulacni hmotu");
            return;
        }
        const std::optional<double> area = NetArea(s);
        if (!area) return;
        // The last argument picks the side, so a construction that is not symmetrical can give its
        // two rooms different masses. For 12 m2 storing 90 kg/m2 toward the first space and 30
        // toward the second, the rooms gain 1080 and 360 kg.
        for (int i = 0; i < 2; ++i)
            if (beside[i] != nullptr)
                beside[i]->mass += *area * StoringMassPerArea(*c, *rule, i == 0);
    }

    // Without the shades: the windows that a shading surface lies in front of, so that the
    // designer can enter the overhang and fin depths.
    void NoteShading() {
        for (const auto& [surface, room] : outer_)
            for (const GbxmlOpening& o : surface->openings) {
                if (o.kind != OpeningKind::Window || o.polygon.size() < 3) continue;
                const std::optional<WindowFrame> frame = FrameOf(o.polygon);
                if (!frame) continue; // no shade lies in front of a window of no area
                std::vector<std::string> names;
                // Near only supplies candidates; LiesInFrontOf decides with the shade's own
                // polygon whether it is named in the note.
                for (const GbxmlSurface* shade : shadeIndex_->Near(*frame))
                    if (LiesInFrontOf(shade->polygon, *frame))
                        names.push_back(Named(shade->id, shade->name));
                if (!names.empty())
                    room->summary.notes.push_back(
                        "okno " + Named(o.id, o.name) + " lezi za stinic" +
                        (names.size() > 1 ? "imi plochami " : "i plochou ") + FewNames(names) +
                        ": zadejte hloubky vodorovneho a svisleho stineni rucne");
            }
    }

    // The first element an outer facade, at most a room's elements; false when refused.
    bool Finish(RoomBuild& room, GbxmlSummary& summary) {
        auto& elements = room.elements;
        // The rotation brings the first facade to the front and keeps the order of the rest:
        // inner, inner, facade, inner becomes facade, inner, inner, inner. A room without one gets
        // a facade of zero size, so the first element is a facade in either case.
        const auto facade = std::find_if(elements.begin(), elements.end(),
                                         [](const RoomElement& e) { return e.IsFacade(); });
        if (facade == elements.end()) {
            elements.insert(elements.begin(), ZeroFacade(options_));
            room.summary.notes.push_back(
                "bez vnejsi plochy: mistnost zacina fasadou nulove velikosti");
        } else
            std::rotate(elements.begin(), facade, facade + 1);
        if (!options_.keepSmall) {
            const int small = MergeSmallAlike(elements);
            room.summary.merged += small;
            // Stores the index that the next note is about to take, so it has to run before that
            // note is added: with three notes present it records 3, and the push fills that place.
            // The same holds for the merge below.
            if (small > 0) room.summary.tabled.push_back(room.summary.notes.size());
            if (small > 0)
                room.summary.notes.push_back(std::to_string(small) +
                                             " prvku pod 1 m2 slouceno do obdobnych");
        }
        // A second, wider merge, tried only when the room is still over the limit. It applies even
        // with keepSmall set, since the room could not be kept otherwise.
        if (elements.size() > static_cast<std::size_t>(MaxRoomElements)) {
            const std::size_t before = elements.size();
            room.summary.merged += MergeAlike(elements);
            room.summary.tabled.push_back(room.summary.notes.size());
            room.summary.notes.push_back(std::to_string(before) + " prvku, po slouceni " +
                                         std::to_string(elements.size()));
        }
        // The refusal is told in the file's notes because the summary of a refused room does not
        // reach the result.
        if (elements.size() > static_cast<std::size_t>(MaxRoomElements)) {
            summary.notes.push_back("prostor " + Named(room.space->id, room.space->name) +
                                    " odmitnut: " + std::to_string(elements.size()) +
                                    " prvku po slouceni, mistnost pojme nejvyse " +
                                    std::to_string(MaxRoomElements));
            return false;
        }
        return true;
    }

    // A load's hours from its schedule, else the operating hours.
    std::pair<int, int> HoursOf(const std::string& schedule, const TRoomData& room) const {
        // Falls back on the hours in the room record, so RoomOf has to set OperFrom and OperTo
        // before it asks for any load's hours.
        const auto it = building_.scheduleHours.find(schedule);
        if (schedule.empty() || it == building_.scheduleHours.end())
            return {room.OperFrom, room.OperTo};
        return it->second;
    }

    // A missing value is a load of 0 without a note. One outside the field is noted and pulled to
    // the nearer limit: in a field ending at 1000, a load of 1250 becomes 1000.
    Real6 Load(std::optional<double> value, FieldId id, RoomBuild& room) {
        if (!value) return 0.0;
        const FieldDesc& d = Describe(id);
        if (!InRange(id, *value)) {
            room.summary.notes.push_back(std::string(d.name) + " mimo " +
                                         std::to_string(static_cast<long>(d.max)) +
                                         ": vzata mez pole");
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
            build.summary.notes.push_back("DesignCoolT mimo rozsah IndoorTemp: vzata vychozi "
                                          "hodnota mistnosti");
        else
            build.summary.notes.push_back("bez DesignCoolT: IndoorTemp " +
                                          Degrees(room.Room.IndoorTemp) +
                                          ", vychozi hodnota mistnosti");
        // Separate from the field's own range: a temperature the field can hold is kept and merely
        // noted as unusual. One that fails both tests gets both notes and the default.
        if (space.coolingTemp &&
            (*space.coolingTemp < kCoolestDesign || *space.coolingTemp > kWarmestDesign))
            build.summary.notes.push_back("DesignCoolT " + Degrees(*space.coolingTemp) +
                                          " lezi mimo 18 az 32 " + kDegreeSign + "C");
        // The test for a positive area also guards the division. A space of 150 m3 on 20 m2 is 7.5
        // m high and is noted, while exactly 6 m passes.
        if (space.volume && space.area && *space.area > 0 &&
            *space.volume / *space.area > kHighestSpace) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer,
                          "prostor je vysoky %.1f m (Volume / Area): vice nez 6 m",
                          *space.volume / *space.area);
            build.summary.notes.push_back(buffer);
        }
        if (building_.elevation && InRange(FieldId::Altitude, *building_.elevation))
            room.Room.Altitude = *building_.elevation;
        // The floor area is optional: a value beyond the field is taken at its limit, one that
        // overflowed is left out, so that the project reads back.
        if (space.area && std::isfinite(*space.area) && *space.area > 0) {
            room.FloorArea = std::min(*space.area, kMaxFloorArea);
            if (*space.area > kMaxFloorArea)
                build.summary.notes.push_back("Area nad " +
                                              std::to_string(static_cast<long>(kMaxFloorArea)) +
                                              " m2 pole FloorArea: vzata mez pole");
        } else if (space.area && *space.area > 0)
            build.summary.notes.push_back("Area prilis velka: FloorArea vynechana");
        // A floor of 0 in the summary stands for an empty FloorArea. That happens for an area that
        // is missing, not above 0, not a number or infinite, and only the infinite one is noted,
        // because a NaN fails the comparison with 0.
        build.summary.floor = room.FloorArea.value_or(0.0);
        room.Room.Overshoot = options_.overshoot;
        if (options_.mass) {
            const FieldDesc& field = Describe(FieldId::SurroundMass);
            if (!InRange(FieldId::SurroundMass, build.mass))
                build.summary.notes.push_back(std::string(field.name) + " mimo " +
                                              std::to_string(static_cast<long>(field.max)) +
                                              ": vzata mez pole");
            room.Room.SurroundMass = Real6(std::clamp(build.mass, field.min, field.max));
            // Taken from the room record after the clamp, so the summary shows the mass the
            // calculation works with and not the raw sum.
            build.summary.mass = room.Room.SurroundMass;
        }

        TInternalLoadsData& loads = room.Loads;
        loads.Persons = Load(space.people, FieldId::Persons, build);
        // Turns W/m2 into the watts that Load then checks against the field: 12 W/m2 on 25 m2
        // gives 300 W. It multiplies by the space's own area, not by the limited FloorArea.
        // Without a value it stays silent, and without an area it adds a note; both end as a load
        // of 0.
        const auto perArea = [&](std::optional<double> wattsPerM2) -> std::optional<double> {
            if (!wattsPerM2) return std::nullopt;
            if (!space.area) {
                build.summary.notes.push_back("bez Area: zatizeni na plochu zustava 0");
                return std::nullopt;
            }
            return *wattsPerM2 * *space.area;
        };
        loads.LightPower = Load(perArea(space.lightPerArea), FieldId::LightPower, build);
        loads.TechLoad = Load(perArea(space.equipPerArea), FieldId::TechLoad, build);
        std::tie(loads.PersonsFrom, loads.PersonsTo) = HoursOf(space.peopleSchedule, room.Room);
        std::tie(loads.LightFrom, loads.LightTo) = HoursOf(space.lightSchedule, room.Room);
        std::tie(loads.TechFrom, loads.TechTo) = HoursOf(space.equipSchedule, room.Room);
        // No schedule is read for the other loads, so they follow the operating hours.
        loads.OtherFrom = room.Room.OperFrom;
        loads.OtherTo = room.Room.OperTo;
        room.Elements = std::move(build.elements);
        return room;
    }

    const GbxmlBuilding& building_;
    const GbxmlOptions& options_;
    std::unordered_map<std::string, const GbxmlSpace*> spaces_;
    // Gets its last element before the first surface is placed. outer_ and Run's list of kept
    // rooms point into it, and a later push_back could move the rooms and leave those pointers
    // dangling.
    std::vector<RoomBuild> rooms_;
    std::unordered_map<std::string, std::size_t> roomOf_;
    std::vector<std::pair<const GbxmlSurface*, RoomBuild*>> outer_;
    std::vector<const GbxmlSurface*> shades_;
    std::optional<ShadeIndex> shadeIndex_;   // over shades_, once they are all known
    std::optional<SpacesAbove> spacesAbove_; // over the surfaces, once the spaces are known
    std::set<const GbxmlSurface*> used_;     // the shades that became overhangs or fins
    // Shared by the makers of outer and inner elements and by AddMass; Run copies its lines into
    // the file's notes once the rooms are made.
    DefaultsTold told_;
};

// Both entry points meet here. A load without a document or a document without a building passes
// its own fault on as the refusal. The local read owns the building and lives until Run has
// returned, as the Importer's references need.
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

// The loaded document is a temporary that lasts until Imported returns, which covers the whole
// reading and import.
GbxmlImportResult ImportGbxml(std::string_view bytes, const GbxmlOptions& options) {
    return Imported(LoadGbxml(bytes), options);
}

GbxmlImportResult ImportGbxmlFile(const std::string& path, const GbxmlOptions& options) {
    return Imported(LoadGbxmlFile(path), options);
}

} // namespace dvor
