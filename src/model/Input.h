#pragma once

#include <optional>

#include "model/Records.h"

namespace dvor {

// The one current input of the program: the records of the job, the room, the facade being
// entered with its window and outer wall, the inner wall, the internal loads and the
// calculation parameters. It is owned by the application and passed by reference.
struct Input {
    TJobData Job;
    TRoomData Room;
    TFacadeData Facade;
    TWindowData Window;
    TWallData Wall;
    TInnerWallData InnerWall;
    TInternalLoadsData Loads;
    TParameters Parameters;
    TAirData Air;
    TAirParameters AirParameters;
};

// Job, room, facade name and orientation, window, outer wall and internal loads back to their
// defaults. The calculation number, the internal-load hours, the inner wall and the
// parameters stay.
void SetInputDefaults(Input& input);

// The start-up parameters: the monthly pollution table, page length 65, both options on.
void SetParameterDefaults(TParameters& parameters);

// The values of the reset command: as the start-up ones, but page length 76.
void SetResetParameters(TParameters& parameters);

// Presets the inner-wall record before its dialog: the next calculation number, the facade's
// name, U 1.8 W/m2K, 28 C behind the wall and the outer wall's size.
void PrepareInnerWall(Input& input);

// Every internal-load period becomes the room's operating time.
void CopyOperatingHours(Input& input);

// True when the room's operating time ends before it starts.
bool OperatingTimeReversed(const TRoomData& room);

// True when any of the four internal-load periods ends before it starts.
bool LoadHoursReversed(const TInternalLoadsData& loads);

// The four periods of the internal loads, in the order of their dialog.
enum class LoadPeriod { Persons, Light, Tech, Other };
// The first period that ends before it starts, if any.
std::optional<LoadPeriod> FirstReversedLoadPeriod(const TInternalLoadsData& loads);

// True when the operating time or, if the internal loads are computed, one of their periods
// ends before it starts: such a room is not calculated.
bool HoursReversed(const Input& input);

// True when the outer facade has neither a window nor a wall: there is nothing to calculate.
bool NothingToCalculate(const Input& input);

// True when the room has a surrounding mass: the room's loads then include the accumulation.
bool HasAccumulation(const TRoomData& room);

// Sets the four internal loads to 0, for a room whose internal loads are not computed.
void ClearInternalLoads(Input& input);

} // namespace dvor
