#include "study/ProjectRooms.h"

#include "calc/OrderedParallel.h"

namespace dvor {

namespace {

std::vector<int> AllMonths() {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(m);
    return months;
}

} // namespace

ProjectRoom RoomOfInput(const Input& input, const std::vector<RoomElement>& elements) {
    ProjectRoom room;
    room.Job = input.Job;
    room.Room = input.Room;
    room.Loads = input.Loads;
    for (const RoomElement& e : elements)
        room.Elements.push_back(e.IsFacade() ? FacadeElement(e.Facade, e.Window, e.Wall)
                                             : InnerElement(e.Inner));
    return room;
}

std::vector<RoomElement> OpenRoom(const ProjectRoom& room, Input& input) {
    input.Job = room.Job;
    input.Room = room.Room;
    input.Loads = room.Loads;
    std::vector<RoomElement> elements = room.Elements;
    std::int32_t number = 0;
    for (RoomElement& e : elements) {
        (e.IsFacade() ? e.Facade.CalcNumber : e.Inner.CalcNumber) = ++number;
        ApplyElement(input, e);
    }
    input.Facade.CalcNumber = number;
    return elements;
}

std::vector<RoomMonth> RoomMonths(const ProjectRoom& room, const TParameters& parameters) {
    std::vector<RoomMonth> months;
    for (int m : AllMonths())
        months.push_back(
            SummariseRoomMonth(CalculateRoomForMonth(room, parameters, m, KeepElements::No)));
    return months;
}

BuildingLoad BuildingMonths(const Project& project, const TParameters& parameters) {
    // The rooms are independent: on every core, in project order.
    std::vector<std::vector<RoomMonth>> rooms(project.Rooms.size());
    OrderedParallel(
        project.Rooms.size(), AllCores(),
        [&](std::size_t i) { return RoomMonths(project.Rooms[i], parameters); },
        [&](std::size_t i, std::vector<RoomMonth>&& months) {
            rooms[i] = std::move(months);
            return true;
        });
    return CoincidentLoad(rooms);
}

std::vector<double> PeakMonthHours(const BuildingLoad& building) {
    for (const BuildingMonth& m : building.months)
        if (m.month == building.peakMonth) return {m.load.begin() + 1, m.load.end()};
    return {};
}

} // namespace dvor
