#include "calc/RoomFacades.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"

namespace dvor {

TFacadeListEntry MakeFacadeListEntry(const TFacadeData& facade, ElementKind kind) {
    TFacadeListEntry entry;
    entry.CalcNumber = facade.CalcNumber;
    entry.Name = facade.FacadeName;
    entry.OuterFacade = kind == ElementKind::Facade;
    if (entry.OuterFacade) {
        entry.Azimuth = facade.Azimuth;
        entry.Slope = facade.Slope;
    }
    return entry;
}

void ClearFacadeList(RoomFacades& room) {
    room.FacadeList.clear();
    room.Breakdowns.clear();
}

bool AddFacadeEntry(RoomFacades& room, const Input& input, ElementKind kind) {
    if (room.FacadeCount() >= MaxFacades) return false;
    if (room.FacadeList.empty()) room.FacadeList.reserve(MaxFacades);
    room.FacadeList.push_back(MakeFacadeListEntry(input.Facade, kind));
    if (room.KeepBreakdowns) room.Breakdowns.emplace_back(); // beside its entry, empty as well
    return true;
}

void StartRoom(const Input& input, CalcState& calc, RoomFacades& room) {
    calc.room.accumulationOn = HasAccumulation(input.Room);
    ClearRoomTables(calc);
    ClearFacadeList(room);
}

std::int32_t NumberFacade(Input& input, ElementKind kind) {
    if (kind == ElementKind::Facade) {
        ++input.Facade.CalcNumber;
    } else {
        input.Facade.CalcNumber = input.InnerWall.CalcNumber;
        input.Facade.FacadeName = input.InnerWall.FacadeName;
    }
    return input.Facade.CalcNumber;
}

bool IncludeFacadeInRoom(RoomFacades& room, const Input& input, CalcState& calc, ElementKind kind) {
    if (!IncludeFacadeInRoomSums(room, input, calc, kind)) return false;
    CalcRoomResults(input, calc);
    return true;
}

bool IncludeFacadeInRoomSums(RoomFacades& room, const Input& input, CalcState& calc,
                             ElementKind kind) {
    if (!AddFacadeEntry(room, input, kind)) return false;
    TFacadeListEntry& entry = room.FacadeList.back();
    entry.Qor = calc.element.qor;
    entry.Qok = calc.element.qok;
    entry.Qsk = calc.element.qsk;
    if (room.KeepBreakdowns) room.Breakdowns.back() = calc.element.breakdown;
    AddTablesToRoomSums(calc, calc.element.qor, calc.element.qok, calc.element.qsk);
    return true;
}

} // namespace dvor
