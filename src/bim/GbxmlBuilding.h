#pragma once

#include "bim/GbxmlDocument.h"
#include "bim/GbxmlGeometry.h"
#include "bim/GbxmlUnits.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dvor {

// What the import takes from a gbXML document, read into plain values in the units of the
// records (metres, square metres, degrees Celsius, W/m2K, W/m2): the spaces, their surfaces
// and openings, the constructions, window types, zones and schedules. Nothing is judged here
// but the units; the rules that make rooms of it are GbxmlRooms'.

struct GbxmlRectangle {
    std::optional<double> azimuth, tilt, width, height;
};

enum class OpeningKind { Window, Door, Air };

struct GbxmlOpening {
    std::string id, name, type; // type: the openingType
    OpeningKind kind = OpeningKind::Window;
    GbxmlRectangle rectangle;
    std::vector<Point3> polygon;
    // The opening's own values, else its window type's.
    std::optional<double> windowU, shadingCoef, solarHeatGain;
    std::string windowType; // its id, for the summary
};

struct GbxmlSurface {
    std::string id, name, type;      // type: the surfaceType
    std::vector<std::string> spaces; // its AdjacentSpaceIds, in order
    std::string construction;        // the constructionIdRef
    GbxmlRectangle rectangle;
    std::vector<Point3> polygon;
    std::vector<GbxmlOpening> openings;
};

// One material of a construction's layers; a value the file does not give is absent.
struct GbxmlMaterial {
    std::optional<double> thickness;    // m
    std::optional<double> density;      // kg/m3
    std::optional<double> conductivity; // W/mK
    std::optional<double> resistance;   // m2K/W, the R-value
};

struct GbxmlConstruction {
    std::string name;
    std::optional<double> u;            // W/m2K
    std::optional<double> thickness;    // m, the layers' materials added
    std::optional<double> absorptivity; // a fraction
    // The materials of its layers in the file's order: from the outside, the side away from
    // the surface's first adjacent space, in. A layer the file does not define is absent, and
    // marks the list incomplete.
    std::vector<GbxmlMaterial> materials;
    bool layersComplete = true;
};

// A load's hours from its schedule: the first and the last clock hour above zero.
using ClockHours = std::pair<int, int>;

struct GbxmlSpace {
    std::string id, name;
    bool conditioned = true;
    // A ceiling plenum without a conditionType: by its spaceType Plenum, or "plenum" in its
    // id or name, any case. Taken as unconditioned.
    bool plenum = false;
    std::optional<double> area;                       // m2
    std::optional<double> volume;                     // m3
    std::optional<double> people;                     // persons
    std::optional<double> lightPerArea, equipPerArea; // W/m2
    std::optional<double> coolingTemp;                // degrees Celsius, of its zone
    std::string peopleSchedule, lightSchedule, equipSchedule;
};

struct GbxmlBuilding {
    std::string jobName;             // the Building's name, else the Campus's
    std::optional<double> elevation; // m
    std::optional<double> latitude;  // degrees, north positive
    double cadAzimuth = 0;           // degrees, added clockwise to every azimuth
    std::vector<GbxmlSpace> spaces;  // in the order of the file
    std::vector<GbxmlSurface> surfaces;
    std::unordered_map<std::string, GbxmlConstruction> constructions;
    // The schedules whose design or working day has hours above zero; a schedule named
    // but without such a day is absent.
    std::unordered_map<std::string, ClockHours> scheduleHours;
    // Values whose unit was not known, told once each: "jednotka \"Furlongs\" u Thickness".
    std::vector<std::string> unknownUnits;
};

// The building of a loaded document, or the line that says why the file cannot be read.
struct GbxmlBuildingRead {
    std::optional<GbxmlBuilding> building;
    std::string fault;
};

GbxmlBuildingRead ReadGbxmlBuilding(const GbxmlDocument& document);

} // namespace dvor
