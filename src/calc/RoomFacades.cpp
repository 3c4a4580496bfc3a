#include "calc/RoomFacades.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"

namespace dvor {

TFacadeListEntry MakeFacadeListEntry(const TFacadeData& facade, bool outerFacade) {
    TFacadeListEntry entry;
    entry.CalcNumber = facade.CalcNumber;
    entry.Name = facade.FacadeName;
    entry.OuterFacade = outerFacade;
    if (outerFacade) {
        entry.Azimuth = facade.Azimuth;
        entry.Slope = facade.Slope;
    }
    return entry;
}

void ClearFacadeList(RoomFacades& room) {
    room.FacadeList.fill(TFacadeListEntry{});
    room.FacadeCount = 0;
}

bool AddFacadeEntry(RoomFacades& room, const Input& input, bool outerFacade) {
    if (room.FacadeCount < 0 || room.FacadeCount >= MaxFacades) return false;
    room.FacadeList[static_cast<std::size_t>(room.FacadeCount)] =
        MakeFacadeListEntry(input.Facade, outerFacade);
    ++room.FacadeCount;
    return true;
}

void StartRoom(const Input& input, CalcState& calc, RoomFacades& room) {
    calc.AccumulationOn = HasAccumulation(input.Room);
    ClearRoomTables(calc);
    ClearFacadeList(room);
}

std::int32_t NumberFacade(Input& input, bool outerFacade) {
    if (outerFacade) {
        ++input.Facade.CalcNumber;
    } else {
        input.Facade.CalcNumber = input.InnerWall.CalcNumber;
        input.Facade.FacadeName = input.InnerWall.FacadeName;
    }
    return input.Facade.CalcNumber;
}

bool IncludeFacadeInRoom(RoomFacades& room, const Input& input, CalcState& calc, bool outerFacade) {
    if (!AddFacadeEntry(room, input, outerFacade)) return false;
    TFacadeListEntry& entry = room.FacadeList[static_cast<std::size_t>(room.FacadeCount - 1)];
    entry.Qor = calc.FacadeQor;
    entry.Qok = calc.FacadeQok;
    entry.Qsk = calc.FacadeQsk;
    entry.Breakdown = calc.FacadeBreakdown;
    AddFacadeToRoom(input, calc);
    return true;
}

} // namespace dvor
