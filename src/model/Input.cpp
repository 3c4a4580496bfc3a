/*
 * Brings the records of an Input to a known state and answers whether they can be calculated. The
 * setters overwrite whole records or single fields in place, while the tests only read. A period
 * counts as reversed when its end is smaller than its start, so equal hours pass. HoursReversed
 * joins the room's test with that of the load periods, which rests on FirstReversedLoadPeriod.
 */
#include "model/Input.h"

namespace dvor {

void SetInputDefaults(Input& input) {
    input.Job = TJobData{};
    input.Room = TRoomData{};

    // Read first, because replacing the record below would set the number back to 0.
    const std::int32_t calcNumber = input.Facade.CalcNumber;
    input.Facade = TFacadeData{};
    input.Facade.CalcNumber = calcNumber;

    input.Window = TWindowData{};
    input.Wall = TWallData{};

    // The eight hours have no default of their own: they are set from the operating time
    // each time a room is entered.
    TInternalLoadsData loads;
    // A reference is enough: input.Loads is not written until the finished record replaces it.
    const TInternalLoadsData& old = input.Loads;
    loads.PersonsFrom = old.PersonsFrom;
    loads.PersonsTo = old.PersonsTo;
    loads.LightFrom = old.LightFrom;
    loads.LightTo = old.LightTo;
    loads.TechFrom = old.TechFrom;
    loads.TechTo = old.TechTo;
    loads.OtherFrom = old.OtherFrom;
    loads.OtherTo = old.OtherTo;
    input.Loads = loads;
}

void SetParameterDefaults(TParameters& parameters) {
    parameters = TParameters{};
}

void SetResetParameters(TParameters& parameters) {
    parameters = TParameters{};
    parameters.PageLength = 76;
}

void PrepareInnerWall(Input& input) {
    TInnerWallData& inner = input.InnerWall;
    inner.CalcNumber = input.Facade.CalcNumber + 1;
    inner.FacadeName = input.Facade.FacadeName;
    inner.WallU = 1.8;
    inner.TempBehind = 28.0;
    // The size is copied as it stands now; a later change of the outer wall does not reach the
    // inner one.
    inner.WallWidth = input.Wall.WallWidth;
    inner.WallHeight = input.Wall.WallHeight;
}

void CopyOperatingHours(Input& input) {
    TInternalLoadsData& loads = input.Loads;
    loads.PersonsFrom = loads.LightFrom = loads.TechFrom = loads.OtherFrom = input.Room.OperFrom;
    loads.PersonsTo = loads.LightTo = loads.TechTo = loads.OtherTo = input.Room.OperTo;
}

bool OperatingTimeReversed(const TRoomData& room) {
    return room.OperTo < room.OperFrom;
}

bool HoursReversed(const Input& input) {
    // With the option off, reversed load hours left in the record do not count.
    return OperatingTimeReversed(input.Room) ||
           (input.Parameters.ComputeInternalLoads() && LoadHoursReversed(input.Loads));
}

bool NothingToCalculate(const Input& input) {
    return input.Window.WindowCount == 0 && input.Wall.Thickness == 0.0;
}

bool HasAccumulation(const TRoomData& room) {
    return room.SurroundMass > 0.0;
}

bool LoadHoursReversed(const TInternalLoadsData& l) {
    return FirstReversedLoadPeriod(l).has_value();
}

std::optional<LoadPeriod> FirstReversedLoadPeriod(const TInternalLoadsData& l) {
    // Tested in the order of the enumeration: if light and other loads both run from 18 to 8, the
    // result is Light.
    if (l.PersonsTo < l.PersonsFrom) return LoadPeriod::Persons;
    if (l.LightTo < l.LightFrom) return LoadPeriod::Light;
    if (l.TechTo < l.TechFrom) return LoadPeriod::Tech;
    if (l.OtherTo < l.OtherFrom) return LoadPeriod::Other;
    return std::nullopt;
}

void ClearInternalLoads(Input& input) {
    input.Loads.Persons = 0.0;
    input.Loads.LightPower = 0.0;
    input.Loads.TechLoad = 0.0;
    input.Loads.OtherLoad = 0.0;
}

} // namespace dvor
