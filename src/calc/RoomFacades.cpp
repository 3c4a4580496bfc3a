#include "calc/RoomFacades.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"
#include "model/FieldTable.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

namespace dvor {

namespace {

const char* const kInnerWallAngle = "    - "; // no orientation for an inner wall

std::string AngleText(double degrees) {
    return CutText(FixedField(degrees, 5, 0) + kDegreeSign, 6);
}

} // namespace

TFacadeListEntry MakeFacadeListEntry(const TFacadeData& facade, bool outerFacade) {
    TFacadeListEntry entry;
    entry.NumberText = CutText(IntField(facade.CalcNumber, 5), 5);
    entry.NameText = CutText(facade.FacadeName, 30);
    if (outerFacade) {
        entry.AzimuthText = AngleText(facade.Azimuth);
        entry.SlopeText = AngleText(facade.Slope);
    } else {
        entry.AzimuthText = kInnerWallAngle;
        entry.SlopeText = kInnerWallAngle;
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
    AddFacadeToRoom(input, calc);
    return true;
}

} // namespace dvor
