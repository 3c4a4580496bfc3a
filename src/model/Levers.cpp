/*
 * Applies small fixed changes to a project room in place. LeverField names the field and
 * LeverChange the operation; LeverValue works out the new number from them, and Step checks and
 * stores it. PullLever and PullRoomLever test whether the lever applies and pick the record
 * member, and PullLeverEverywhere chooses between the two. The member handed to Step must be the
 * one LeverField names, since the range is looked up by field id.
 */
#include "model/Levers.h"

#include "model/FieldTable.h"
#include "model/Input.h"

#include <algorithm>

namespace dvor {

const char* LeverKey(Lever lever) {
    switch (lever) {
    case Lever::ShadingCoef:
        return "shading_coef";
    case Lever::Overhang:
        return "overhang";
    case Lever::Fin:
        return "fin";
    case Lever::GlassNarrower:
        return "glass_narrower";
    case Lever::WindowU:
        return "window_u";
    case Lever::WallU:
        return "wall_u";
    case Lever::Lighting:
        return "lighting";
    case Lever::Equipment:
        return "equipment";
    case Lever::Mass:
        return "mass";
    }
    return "";
}

// The amounts in these texts repeat the steps set in LeverChange, so both have to change together:
// the factor 0.9 there is "10 % uzsi" here.
const char* LeverText(Lever lever) {
    switch (lever) {
    case Lever::ShadingCoef:
        return "stineni o 0,1 nizsi";
    case Lever::Overhang:
        return "markyza o 0,5 m hlubsi";
    case Lever::Fin:
        return "bocni clona o 0,3 m hlubsi";
    case Lever::GlassNarrower:
        return "sklo o 10 % uzsi";
    case Lever::WindowU:
        return "U okna o 20 % nizsi";
    case Lever::WallU:
        return "U steny o 20 % nizsi";
    case Lever::Lighting:
        return "osvetleni o 20 % nizsi";
    case Lever::Equipment:
        return "technologie o 20 % nizsi";
    case Lever::Mass:
        return "akumulacni hmota o 20 % vyssi";
    }
    return "";
}

// Names the room levers and takes the rest as element levers: a new room lever missing here would
// be sent to PullLever by PullLeverEverywhere.
bool IsElementLever(Lever lever) {
    return lever != Lever::Lighting && lever != Lever::Equipment && lever != Lever::Mass;
}

FieldId LeverField(Lever lever) {
    switch (lever) {
    case Lever::ShadingCoef:
        return FieldId::ShadingCoef;
    case Lever::Overhang:
        return FieldId::ShadeDepthH;
    case Lever::Fin:
        return FieldId::ShadeDepthV;
    case Lever::GlassNarrower:
        return FieldId::GlassWidth;
    case Lever::WindowU:
        return FieldId::WindowU;
    case Lever::WallU:
        return FieldId::WallU;
    case Lever::Lighting:
        return FieldId::LightPower;
    case Lever::Equipment:
        return FieldId::TechLoad;
    case Lever::Mass:
        return FieldId::SurroundMass;
    }
    return FieldId::Count;
}

FieldChange LeverChange(Lever lever) {
    const FieldId field = LeverField(lever);
    switch (lever) {
    case Lever::ShadingCoef: // 0.1 lower, not below 0.1
        return {ChangeOperation::Add, field, -0.1, {}, 0.1, std::nullopt};
    case Lever::Overhang:
        return {ChangeOperation::Add, field, 0.5, {}, std::nullopt, std::nullopt}; // m
    case Lever::Fin:
        return {ChangeOperation::Add, field, 0.3, {}, std::nullopt, std::nullopt}; // m
    case Lever::GlassNarrower:
        return {ChangeOperation::Scale, field, 0.9, {}, std::nullopt, std::nullopt};
    case Lever::WindowU:
    case Lever::WallU:
    case Lever::Lighting:
    case Lever::Equipment:
        return {ChangeOperation::Scale, field, 0.8, {}, std::nullopt, std::nullopt};
    case Lever::Mass:
        return {ChangeOperation::Scale, field, 1.2, {}, std::nullopt, std::nullopt};
    }
    return {ChangeOperation::Scale, field, 1.0, {}, std::nullopt, std::nullopt};
}

double LeverValue(Lever lever, double before) {
    return ChangedValue(LeverChange(lever), before);
}

namespace {

// The lever's step on the value, as the field keeps it; false when it changes nothing or
// leaves the field's range.
bool Step(Lever lever, Real6& value) {
    const double next = LeverValue(lever, value);
    if (!InRange(LeverField(lever), next)) return false;
    // Rounded before the comparison, so that two stored values are compared: a shading coefficient
    // held at its limit of 0.1 rounds back to the same Real6 and counts as unchanged.
    const Real6 stored(next);
    if (stored == value) return false;
    value = stored;
    return true;
}

} // namespace

bool PullLever(ProjectRoom& room, Lever lever, std::size_t element) {
    if (element >= room.Elements.size()) return false;
    RoomElement& e = room.Elements[element];
    if (!e.IsFacade()) return false;
    // Handled before the window count is tested, because a facade without windows can still have a
    // wall to improve; a thickness of 0 means there is no wall.
    if (lever == Lever::WallU) return e.Wall.Thickness > 0.0 && Step(lever, e.Wall.WallU);
    if (e.Window.WindowCount == 0) return false;
    switch (lever) {
    case Lever::ShadingCoef:
        // Below 0.1 the lower limit in LeverChange would raise the coefficient instead of reducing
        // it, for example from 0.05 to 0.1, so such a value is left alone.
        return e.Window.ShadingCoef > 0.1 && Step(lever, e.Window.ShadingCoef);
    case Lever::Overhang:
        return Step(lever, e.Window.ShadeDepthH);
    case Lever::Fin:
        return Step(lever, e.Window.ShadeDepthV);
    case Lever::GlassNarrower:
        return Step(lever, e.Window.GlassWidth);
    case Lever::WindowU:
        return Step(lever, e.Window.WindowU);
    default:
        return false;
    }
}

bool PullRoomLever(ProjectRoom& room, Lever lever) {
    switch (lever) {
    case Lever::Lighting:
        return room.Loads.LightPower > 0.0 && Step(lever, room.Loads.LightPower);
    case Lever::Equipment:
        return room.Loads.TechLoad > 0.0 && Step(lever, room.Loads.TechLoad);
    case Lever::Mass:
        return HasAccumulation(room.Room) && Step(lever, room.Room.SurroundMass);
    default:
        return false;
    }
}

bool PullLeverEverywhere(ProjectRoom& room, Lever lever) {
    if (!IsElementLever(lever)) return PullRoomLever(room, lever);
    bool pulled = false;
    // The pull stands before the || so that it runs for every element; the other way round, the
    // first success would short-circuit the rest. A facade that changes and an inner wall that
    // does not give true together.
    for (std::size_t i = 0; i < room.Elements.size(); ++i)
        pulled = PullLever(room, lever, i) || pulled;
    return pulled;
}

} // namespace dvor
