#include "study/ProjectRooms.h"

namespace dvor {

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

} // namespace dvor
