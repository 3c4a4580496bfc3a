#pragma once

#include "model/Real6.h"

#include <array>
#include <cstdint>
#include <string>

namespace dvor {

// The input records of one room. Texts are UTF-8 in memory and are cut to their field's
// character limit; the files hold them as length-prefixed code-page strings.

struct TJobData {
    std::string JobName;   // at most 60 characters
    std::string JobNumber; // at most 20 characters

    bool operator==(const TJobData&) const = default;
};

struct TRoomData {
    std::string RoomName; // at most 20 characters
    std::int32_t Month = 6;
    Real6 IndoorTemp = 26.0;
    Real6 IndoorRise = 0.0;
    std::int32_t OperFrom = 8;
    std::int32_t OperTo = 18;
    Real6 Altitude = 200.0;
    Real6 CleanCorr = 0.85;
    Real6 SurroundMass = 0.0;
    std::int32_t Overshoot = 1;

    bool operator==(const TRoomData&) const = default;
};

struct TFacadeData {
    std::int32_t CalcNumber = 0;
    std::string FacadeName; // at most 30 characters
    Real6 Azimuth = 180.0;
    Real6 Slope = 90.0;

    bool operator==(const TFacadeData&) const = default;
};

struct TWindowData {
    std::int32_t WindowCount = 1;
    Real6 ShadingCoef = 0.6;
    Real6 WindowU = 3.2;
    Real6 GlassWidth = 1.0;
    Real6 GlassHeight = 1.0;
    Real6 ShadeDistH = 0.0;
    Real6 ShadeDistV = 0.0;
    Real6 ShadeDepthH = 0.0;
    Real6 ShadeDepthV = 0.0;
    Real6 FrameWidthH = 0.05;
    Real6 FrameWidthV = 0.05;

    bool operator==(const TWindowData&) const = default;
};

struct TWallData {
    Real6 Thickness = 0.1;
    Real6 Absorptivity = 0.5;
    Real6 WallU = 0.5;
    Real6 WallWidth = 2.0;
    Real6 WallHeight = 3.0;

    bool operator==(const TWallData&) const = default;
};

struct TInnerWallData {
    std::int32_t CalcNumber = 0;
    std::string FacadeName; // at most 30 characters
    Real6 WallU = 1.8;
    Real6 TempBehind = 28.0;
    Real6 WallWidth = 2.0;
    Real6 WallHeight = 3.0;

    bool operator==(const TInnerWallData&) const = default;
};

struct TInternalLoadsData {
    Real6 Persons = 0.0;
    std::int32_t PersonsFrom = 8;
    std::int32_t PersonsTo = 18;
    Real6 LightPower = 0.0;
    Real6 LightSimult = 1.0;
    Real6 LightResidual = 1.0;
    std::int32_t LightFrom = 8;
    std::int32_t LightTo = 18;
    Real6 TechLoad = 0.0;
    std::int32_t TechFrom = 8;
    std::int32_t TechTo = 18;
    std::string OtherText; // at most 40 characters
    Real6 OtherLoad = 0.0;
    std::int32_t OtherFrom = 8;
    std::int32_t OtherTo = 18;

    bool operator==(const TInternalLoadsData&) const = default;
};

// The room's outdoor air, infiltration and moisture, for the loads beside the method: kept in
// the project only, never in a room's files (a room read from them takes these defaults).
struct TAirData {
    Real6 OutdoorAirPerPerson = 50.0; // m3/h per person present
    Real6 OutdoorAirPerArea = 0.0;    // m3/(h m2) of floor
    Real6 OutdoorAirMin = 0.0;        // m3/h at every operating hour
    Real6 Infiltration = 0.0;         // m3/h of outdoor air leaking in at every operating hour
    Real6 IndoorRH = 50.0;            // % relative humidity held indoors
    Real6 LatentPerPerson = 45.0;     // W of latent heat per person
    Real6 MoistureLoad = 0.0;         // g/h from other sources, in the other load's hours

    bool operator==(const TAirData&) const = default;
};

// The project's outdoor moisture and supply air, beside the calculation parameters.
struct TAirParameters {
    Real6 OutdoorMoisture = 10.0;     // g/kg of dry air, held over the design day
    Real6 SupplyTempDifference = 8.0; // K below the indoor temperature

    bool operator==(const TAirParameters&) const = default;
};

constexpr std::uint16_t optComputeInternalLoads = 0x0001;
constexpr std::uint16_t optAutoSaveInput = 0x0002;

struct TParameters {
    // Index 0 is January.
    std::array<Real6, 12> Pollution{3.0, 3.0, 3.0, 4.0, 4.0, 4.5, 4.5, 4.0, 4.0, 3.0, 3.0, 3.0};
    std::int32_t PageLength = 65;
    std::uint16_t Options = optComputeInternalLoads | optAutoSaveInput;

    bool ComputeInternalLoads() const { return (Options & optComputeInternalLoads) != 0; }
    bool AutoSaveInput() const { return (Options & optAutoSaveInput) != 0; }

    bool operator==(const TParameters&) const = default;
};

} // namespace dvor
