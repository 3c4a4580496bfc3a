/*
 * Turns a parsed gbXML document into a GbxmlBuilding with lengths in metres and other quantities
 * converted by their units. ReadGbxmlBuilding settles the file's units first, then a Reader notes
 * the elements that others refer to by id and reads constructions, schedules and each campus with
 * its spaces and surfaces. References are resolved through that index, so it has to be filled
 * before anything else is read. A value that is absent or cannot be converted stays unset instead
 * of stopping the import, and units that are not recognised are gathered in unknownUnits.
 */
#include "bim/GbxmlBuilding.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <unordered_set>

namespace dvor {

namespace {

using Nodes = std::unordered_map<std::string_view, pugi::xml_node>;

// The elements of the file that others name by id.
struct Index {
    // The keys are views of the id text inside the parsed document, so the document has to stay
    // loaded as long as the index is used.
    Nodes layers, materials, windowTypes, zones, schedules, weeks, days;
};

// Works on one document: Read fills the index and then the building it was given, which belongs to
// the caller and must outlive the Reader.
class Reader {
  public:
    Reader(const GbxmlUnits& units, GbxmlBuilding& building) : units_(units), out_(building) {}

    void Read(pugi::xml_node root) {
        // Cubic metres in one unit of the file's volumes: its volumeUnit, else the cube of its
        // length unit.
        const std::string_view volumeUnit = root.attribute("volumeUnit").value();
        cubicMetres_ = units_.metres * units_.metres * units_.metres;
        // "CubicFeet" leaves "Feet" to look up; at 0.3048 m that makes about 0.0283 m3 for one
        // unit. A name that is not recognised leaves the cube of the length unit in force.
        if (volumeUnit.starts_with("Cubic")) {
            if (const auto m = MetresPer(volumeUnit.substr(5))) cubicMetres_ = *m * *m * *m;
        }
        // A pass of its own, because an element may refer to an id that stands further down the
        // file.
        for (pugi::xml_node n : root.children())
            Note(n);
        for (pugi::xml_node n : root.children())
            if (IsNamed(n, "Construction")) ReadConstruction(n);
        for (pugi::xml_node n : root.children())
            if (IsNamed(n, "Schedule")) ReadSchedule(n);
        for (pugi::xml_node campus : root.children())
            if (IsNamed(campus, "Campus")) ReadCampus(campus);
    }

  private:
    // Takes the root's direct children; one without an id is left out, so an empty reference finds
    // nothing.
    void Note(pugi::xml_node n) {
        const std::string_view id = n.attribute("id").value();
        if (id.empty()) return;
        const std::string_view name = LocalName(n);
        Nodes* nodes = name == "Layer"          ? &index_.layers
                       : name == "Material"     ? &index_.materials
                       : name == "WindowType"   ? &index_.windowTypes
                       : name == "Zone"         ? &index_.zones
                       : name == "Schedule"     ? &index_.schedules
                       : name == "WeekSchedule" ? &index_.weeks
                       : name == "DaySchedule"  ? &index_.days
                                                : nullptr;
        if (nodes != nullptr) nodes->emplace(id, n); // the first of an id counts
    }

    // An id that is not found gives a null node. In pugixml a null node has no children and empty
    // attributes, so callers can chain lookups without testing each step.
    static pugi::xml_node Named(const Nodes& nodes, std::string_view id) {
        const auto it = nodes.find(id);
        return it == nodes.end() ? pugi::xml_node() : it->second;
    }

    // The same unit on the same kind of element is told once, however many elements carry it; the
    // set remembers the finished lines.
    void UnknownUnit(std::string_view what, std::string_view unit) {
        std::string line = "jednotka \"" + std::string(unit) + "\" u " + std::string(what);
        if (unknownTold_.insert(line).second) out_.unknownUnits.push_back(std::move(line));
    }

    // A length in metres: its own unit, else the file's.
    std::optional<double> Length(pugi::xml_node n) {
        // A unit that is given but not recognised leaves the length unset: falling back to the
        // file's unit would yield a plausible but wrong size.
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        if (unit.empty()) return *value * units_.metres;
        const auto metres = MetresPer(unit);
        if (!metres) {
            UnknownUnit(LocalName(n), unit);
            return std::nullopt;
        }
        return *value * *metres;
    }

    std::optional<double> Area(pugi::xml_node n) {
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        if (unit.empty()) return *value * units_.squareMetres;
        const auto squareMetres = SquareMetresPer(unit);
        if (!squareMetres) {
            UnknownUnit(LocalName(n), unit);
            return std::nullopt;
        }
        return *value * *squareMetres;
    }

    // Converted by Celsius as a whole and not by a factor, since temperature scales also differ in
    // their zero. The element's own unit goes before the file's.
    std::optional<double> Temperature(pugi::xml_node n) {
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        const auto celsius = Celsius(*value, unit.empty() ? units_.temperature : unit);
        if (!celsius) UnknownUnit(LocalName(n), unit);
        return celsius;
    }

    // Without a unit the number is taken as it stands, as the file's header units include none for
    // U-values.
    std::optional<double> UValue(pugi::xml_node n) {
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        if (unit.empty()) return value;
        const auto factor = UValueFactor(unit);
        if (!factor) {
            UnknownUnit(LocalName(n), unit);
            return std::nullopt;
        }
        return *value * *factor;
    }

    std::optional<double> PowerPerArea(pugi::xml_node n) {
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        if (unit.empty()) return value;
        const auto factor = PowerPerAreaFactor(unit);
        if (!factor) {
            UnknownUnit(LocalName(n), unit);
            return std::nullopt;
        }
        return *value * *factor;
    }

    // The unit goes to Fraction even when it is empty, so the meaning of a bare number is decided
    // there.
    std::optional<double> FractionIn(pugi::xml_node n) {
        const auto value = NumberIn(n);
        if (!value) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        const auto fraction = Fraction(*value, unit);
        if (!fraction) UnknownUnit(LocalName(n), unit);
        return fraction;
    }

    // The Absorptance of a type among the element's children.
    std::optional<double> AbsorptanceOf(pugi::xml_node n, std::string_view type) {
        // The first child of the type decides: if its value cannot be read, the result is unset
        // and no later child is tried.
        for (pugi::xml_node a : n.children())
            if (IsNamed(a, "Absorptance") && std::string_view(a.attribute("type").value()) == type)
                return FractionIn(a);
        return std::nullopt;
    }

    // A value of a material in its own unit, converted by the unit's factor; a negative value
    // is not used.
    template <typename Factor>
    std::optional<double> Scaled(pugi::xml_node n, Factor factorOf, double defaultFactor) {
        // factorOf is asked only when a unit is given; a bare number is multiplied by
        // defaultFactor, which the calls in MaterialOf set to 1.
        const auto value = NumberIn(n);
        if (!value || *value < 0) return std::nullopt;
        const std::string_view unit = n.attribute("unit").value();
        if (unit.empty()) return *value * defaultFactor;
        const auto factor = factorOf(unit);
        if (!factor) {
            UnknownUnit(LocalName(n), unit);
            return std::nullopt;
        }
        return *value * *factor;
    }

    // The thickness comes from the caller, which has already converted it for the construction's
    // sum, so an unknown unit is not looked up twice. A negative one stays unset.
    GbxmlMaterial MaterialOf(pugi::xml_node material, std::optional<double> thickness) {
        GbxmlMaterial m;
        if (thickness && *thickness >= 0) m.thickness = thickness;
        m.density = Scaled(ChildNamed(material, "Density"), DensityFactor, 1.0);
        m.conductivity = Scaled(ChildNamed(material, "Conductivity"), ConductivityFactor, 1.0);
        m.resistance = Scaled(ChildNamed(material, "R-value"), ResistanceFactor, 1.0);
        return m;
    }

    // Follows LayerId to Layer and MaterialId to Material through the index. The absorptivity is
    // sought in order of preference: the construction's ExtSolar, its ExtTotal, then the ExtSolar
    // of the first material.
    void ReadConstruction(pugi::xml_node n) {
        GbxmlConstruction c;
        c.name = TrimmedText(ChildNamed(n, "Name"));
        c.u = UValue(ChildNamed(n, "U-value"));
        c.absorptivity = AbsorptanceOf(n, "ExtSolar");
        if (!c.absorptivity) c.absorptivity = AbsorptanceOf(n, "ExtTotal");
        // The layers from the outside in; the construction is as thick as all their
        // materials, when every one of them gives its thickness.
        double thickness = 0;
        bool allThick = true;
        std::size_t materials = 0;
        for (pugi::xml_node layerId : n.children()) {
            if (!IsNamed(layerId, "LayerId")) continue;
            const pugi::xml_node layer =
                Named(index_.layers, layerId.attribute("layerIdRef").value());
            // A layer that is not found leaves a gap of unknown size, so both the total thickness
            // and the list of materials count as incomplete.
            if (!layer) {
                allThick = false;
                c.layersComplete = false;
                continue;
            }
            for (pugi::xml_node materialId : layer.children()) {
                if (!IsNamed(materialId, "MaterialId")) continue;
                const pugi::xml_node material =
                    Named(index_.materials, materialId.attribute("materialIdRef").value());
                const auto t = material ? Length(ChildNamed(material, "Thickness")) : std::nullopt;
                // Layers run from the outside in, so the first material is the one whose surface
                // the sun reaches. The test has to stand before the count goes up.
                if (material && materials == 0 && !c.absorptivity)
                    c.absorptivity = AbsorptanceOf(material, "ExtSolar");
                // A material that is not found is counted too, so that the next one, further in,
                // is not taken for the outer surface.
                ++materials;
                if (t && *t >= 0)
                    thickness += *t;
                else
                    allThick = false;
                if (material)
                    c.materials.push_back(MaterialOf(material, t));
                else
                    c.layersComplete = false;
            }
        }
        // Materials of 0.10 and 0.25 m give 0.35 m; if either had no thickness, the result would
        // stay unset. With no materials the sum of 0 means nothing known, not a wall without
        // thickness.
        if (materials > 0 && allThick) c.thickness = thickness;
        out_.constructions.emplace(n.attribute("id").value(), std::move(c));
    }

    // The day of a week schedule that the cooling load is sized for.
    pugi::xml_node DesignDay(pugi::xml_node week) {
        // The type is the outer loop, so preference goes before file order: a CoolingDesignDay
        // listed last still wins over a Weekday listed first. A day whose schedule is not found is
        // passed over and the search goes on.
        for (const std::string_view type : {"CoolingDesignDay", "Weekday", "All"})
            for (pugi::xml_node day : week.children())
                if (IsNamed(day, "Day") &&
                    std::string_view(day.attribute("dayType").value()) == type)
                    if (const pugi::xml_node d =
                            Named(index_.days, day.attribute("dayScheduleIdRef").value()))
                        return d;
        return {};
    }

    // Follows year, week and day to one design day and keeps the span of hours in which its values
    // are above zero. A link missing on the way gives a null node, hence no values and no entry.
    void ReadSchedule(pugi::xml_node n) {
        const pugi::xml_node year = ChildNamed(n, "YearSchedule");
        const pugi::xml_node weekId = ChildNamed(year, "WeekScheduleId");
        const pugi::xml_node week =
            Named(index_.weeks, weekId.attribute("weekScheduleIdRef").value());
        const pugi::xml_node day = DesignDay(week);
        // Value i of the day (from 0) is the clock hour i + 1.
        int index = 0, first = 0, last = 0;
        for (pugi::xml_node value : day.children()) {
            if (!IsNamed(value, "ScheduleValue")) continue;
            // The position is counted before the value is read, so an unreadable value still takes
            // up its hour and does not shift the later ones. Values past the 24th are ignored.
            if (++index > 24) break;
            if (const auto v = NumberIn(value); v && *v > 0) {
                // Seven zeros, ten positive values and zeros after them give first 8 and last 17.
                // A zero between two positive hours does not split the span.
                if (first == 0) first = index;
                last = index;
            }
        }
        // A day without a positive value gets no entry, so a lookup by its id finds nothing
        // instead of an empty span.
        if (first > 0)
            out_.scheduleHours.emplace(n.attribute("id").value(), ClockHours{first, last});
    }

    // Spaces are read from inside the buildings, surfaces from the campus itself, and both go into
    // the same lists of out_.
    void ReadCampus(pugi::xml_node campus) {
        const pugi::xml_node location = ChildNamed(campus, "Location");
        // The elevation is scaled by the file's length unit, while the azimuth and the latitude
        // are kept as the numbers given.
        if (const auto e = ChildNumber(location, "Elevation")) out_.elevation = *e * units_.metres;
        if (const auto a = ChildNumber(location, "CADModelAzimuth")) out_.cadAzimuth = *a;
        out_.latitude = ChildNumber(location, "Latitude");
        for (pugi::xml_node building : campus.children()) {
            if (!IsNamed(building, "Building")) continue;
            // The first building with a name gives the job its name; the campus name steps in
            // below when none has one.
            if (out_.jobName.empty()) out_.jobName = TrimmedText(ChildNamed(building, "Name"));
            for (pugi::xml_node space : building.children())
                if (IsNamed(space, "Space")) ReadSpace(space);
        }
        if (out_.jobName.empty()) out_.jobName = TrimmedText(ChildNamed(campus, "Name"));
        for (pugi::xml_node surface : campus.children())
            if (IsNamed(surface, "Surface")) ReadSurface(surface);
    }

    void ReadSpace(pugi::xml_node n) {
        GbxmlSpace s;
        s.id = n.attribute("id").value();
        s.name = TrimmedText(ChildNamed(n, "Name"));
        const std::string_view condition = n.attribute("conditionType").value();
        // A missing conditionType counts as conditioned at first; the block below may still take
        // that back for a plenum.
        s.conditioned = condition != "Unconditioned" && condition != "Vented" &&
                        condition != "NaturallyVentedOnly";
        // The names are consulted only when the file states no condition: a space called "Plenum
        // 2" marked "Heated" stays conditioned and is not flagged as a plenum.
        if (condition.empty()) {
            const auto plenumIn = [](std::string text) {
                // The text is a copy, so the id and the name keep their case. The cast to unsigned
                // char is needed because tolower is undefined for negative values, which bytes
                // outside ASCII can have.
                for (char& c : text)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return text.find("plenum") != std::string::npos;
            };
            s.plenum = std::string_view(n.attribute("spaceType").value()) == "Plenum" ||
                       plenumIn(s.id) || plenumIn(s.name);
            if (s.plenum) s.conditioned = false;
        }
        // Has to be read before the people, as an area per person is divided into it.
        s.area = Area(ChildNamed(n, "Area"));
        // A volume of zero or less is treated as not given.
        if (const auto v = ChildNumber(n, "Volume"); v && *v > 0) s.volume = *v * cubicMetres_;
        if (const pugi::xml_node people = ChildNamed(n, "PeopleNumber")) {
            const auto value = NumberIn(people);
            const std::string_view unit = people.attribute("unit").value();
            if (value && (unit.empty() || unit == "NumberOfPeople"))
                s.people = value;
            else if (value && (unit == "SquareMPerPerson" || unit == "SquareFtPerPerson")) {
                // An area per person: the space's area over it.
                const double perPerson =
                    *value * (unit == "SquareFtPerPerson" ? 0.3048 * 0.3048 : 1.0);
                // 50 m2 at 100 square feet each: 100 * 0.3048 * 0.3048 is 9.29 m2, so about 5.38
                // people; the count is not rounded. Without the space's area it stays unset.
                if (s.area && perPerson > 0) s.people = *s.area / perPerson;
            } else if (value)
                UnknownUnit("PeopleNumber", unit);
        }
        s.lightPerArea = PowerPerArea(ChildNamed(n, "LightPowerPerArea"));
        s.equipPerArea = PowerPerArea(ChildNamed(n, "EquipPowerPerArea"));
        if (const pugi::xml_node zone = Named(index_.zones, n.attribute("zoneIdRef").value()))
            s.coolingTemp = Temperature(ChildNamed(zone, "DesignCoolT"));
        // The schedules are kept as ids alone; their hours stand in out_.scheduleHours under the
        // same ids.
        s.peopleSchedule = n.attribute("peopleScheduleIdRef").value();
        s.lightSchedule = n.attribute("lightScheduleIdRef").value();
        s.equipSchedule = n.attribute("equipmentScheduleIdRef").value();
        out_.spaces.push_back(std::move(s));
    }

    // Each of the four values may be missing on its own, so a caller has to test them one by one.
    // Width and height come out in metres.
    GbxmlRectangle Rectangle(pugi::xml_node n) {
        GbxmlRectangle r;
        if (!n) return r;
        r.azimuth = ChildNumber(n, "Azimuth");
        r.tilt = ChildNumber(n, "Tilt");
        r.width = Length(ChildNamed(n, "Width"));
        r.height = Length(ChildNamed(n, "Height"));
        return r;
    }

    // The first loop of the planar geometry; a point without three numbers spoils it.
    std::vector<Point3> Polygon(pugi::xml_node planar) {
        std::vector<Point3> points;
        const pugi::xml_node loop = ChildNamed(planar, "PolyLoop");
        for (pugi::xml_node point : loop.children()) {
            if (!IsNamed(point, "CartesianPoint")) continue;
            double xyz[3];
            int count = 0;
            for (pugi::xml_node c : point.children()) {
                if (!IsNamed(c, "Coordinate")) continue;
                const auto v = NumberIn(c);
                // Giving up the whole polygon is deliberate: dropping one corner would leave a
                // different shape that still looks valid. The count is tested before the store
                // below, which keeps a fourth coordinate from running past xyz.
                if (!v || count == 3) return {};
                // Coordinates are scaled by the file's length unit; a unit on the point itself is
                // not looked at.
                xyz[count++] = *v * units_.metres;
            }
            if (count != 3) return {};
            points.push_back({xyz[0], xyz[1], xyz[2]});
        }
        return points;
    }

    // The SHGC at normal incidence where several angles are given.
    std::optional<double> SolarHeatGain(pugi::xml_node n) {
        // With 0.40 at 60 degrees followed by 0.62 at 0 degrees the result is 0.62; without an
        // entry at 0 it is the first readable one, 0.40.
        std::optional<double> first, normal;
        for (pugi::xml_node g : n.children()) {
            if (!IsNamed(g, "SolarHeatGainCoeff")) continue;
            const auto v = FractionIn(g);
            if (!v) continue;
            if (!first) first = v;
            const pugi::xml_attribute angle = g.attribute("solarIncidentAngle");
            // An entry without an angle is not taken for normal incidence; it can still count as
            // the first.
            if (angle && NumberText(angle.value()) == 0.0 && !normal) normal = v;
        }
        return normal ? normal : first;
    }

    // Fills just the values still unset, so the order of calls sets the precedence. ReadOpening
    // passes the opening first and its window type second: an opening with its own U-value keeps
    // it and takes the missing shading coefficient from the type.
    void ReadGlazing(pugi::xml_node n, GbxmlOpening& o) {
        if (!o.windowU) o.windowU = UValue(ChildNamed(n, "U-value"));
        if (!o.shadingCoef) o.shadingCoef = FractionIn(ChildNamed(n, "ShadingCoeff"));
        if (!o.solarHeatGain) o.solarHeatGain = SolarHeatGain(n);
    }

    GbxmlOpening ReadOpening(pugi::xml_node n) {
        GbxmlOpening o;
        o.id = n.attribute("id").value();
        o.name = TrimmedText(ChildNamed(n, "Name"));
        o.type = n.attribute("openingType").value();
        // Types other than these two count as windows, a missing type included.
        o.kind = o.type == "Air"              ? OpeningKind::Air
                 : o.type == "NonSlidingDoor" ? OpeningKind::Door
                                              : OpeningKind::Window;
        o.rectangle = Rectangle(ChildNamed(n, "RectangularGeometry"));
        o.polygon = Polygon(ChildNamed(n, "PlanarGeometry"));
        ReadGlazing(n, o);
        o.windowType = n.attribute("windowTypeIdRef").value();
        if (const pugi::xml_node type = Named(index_.windowTypes, o.windowType))
            ReadGlazing(type, o);
        return o;
    }

    // Adjacent spaces and openings keep the order of the file. The construction is stored as an
    // id, to be looked up in out_.constructions.
    void ReadSurface(pugi::xml_node n) {
        GbxmlSurface s;
        s.id = n.attribute("id").value();
        s.name = TrimmedText(ChildNamed(n, "Name"));
        s.type = n.attribute("surfaceType").value();
        s.construction = n.attribute("constructionIdRef").value();
        for (pugi::xml_node c : n.children()) {
            if (IsNamed(c, "AdjacentSpaceId"))
                s.spaces.emplace_back(c.attribute("spaceIdRef").value());
            else if (IsNamed(c, "Opening"))
                s.openings.push_back(ReadOpening(c));
        }
        s.rectangle = Rectangle(ChildNamed(n, "RectangularGeometry"));
        s.polygon = Polygon(ChildNamed(n, "PlanarGeometry"));
        out_.surfaces.push_back(std::move(s));
    }

    const GbxmlUnits& units_;
    double cubicMetres_ = 1.0;
    GbxmlBuilding& out_;
    Index index_;
    std::unordered_set<std::string> unknownTold_; // the lines of out_.unknownUnits
};

} // namespace

GbxmlBuildingRead ReadGbxmlBuilding(const GbxmlDocument& document) {
    GbxmlBuildingRead read;
    const pugi::xml_node root = document.root;
    const GbxmlUnitsRead units =
        ReadUnits(root.attribute("lengthUnit").value(), root.attribute("areaUnit").value(),
                  root.attribute("temperatureUnit").value());
    // Without usable units no length could be converted, so the reading stops here with the fault
    // and no building.
    if (!units.units) {
        read.fault = units.fault;
        return read;
    }
    GbxmlBuilding building;
    // The Reader is a temporary that holds a reference to building, so it is gone before the
    // building is moved into the result.
    Reader(*units.units, building).Read(root);
    read.building = std::move(building);
    return read;
}

} // namespace dvor
