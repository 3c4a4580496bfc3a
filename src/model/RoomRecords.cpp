/*
 * Moves data between an Input, which holds a single facade and a single inner wall at a time, and
 * the element list of a room. CaptureElement reads the records of one kind out of an Input and
 * ApplyElement writes them back; InputOfElement and OpenRoom both build on ApplyElement.
 * RoomOfInput and OpenRoom convert a whole room in opposite directions, OpenRoom giving out fresh
 * numbers.
 */
#include "model/RoomRecords.h"

namespace dvor {

RoomElement CaptureElement(const Input& input, ElementKind kind) {
    RoomElement e;
    e.Kind = kind;
    if (kind == ElementKind::Facade) {
        e.Facade = input.Facade;
        e.Window = input.Window;
        e.Wall = input.Wall;
    } else {
        e.Inner = input.InnerWall;
    }
    return e;
}

std::int32_t ElementNumber(const RoomElement& e) {
    return e.IsFacade() ? e.Facade.CalcNumber : e.Inner.CalcNumber;
}

const std::string& ElementName(const RoomElement& e) {
    return e.IsFacade() ? e.Facade.FacadeName : e.Inner.FacadeName;
}

void ApplyElement(Input& input, const RoomElement& e) {
    if (e.IsFacade()) {
        input.Facade = e.Facade;
        input.Window = e.Window;
        input.Wall = e.Wall;
    } else {
        input.InnerWall = e.Inner;
    }
}

Input InputOfElement(const Input& room, const RoomElement& element, std::int32_t number) {
    Input input = room;
    ApplyElement(input, element);
    if (element.IsFacade()) {
        input.Facade.CalcNumber = number;
    } else {
        input.InnerWall.CalcNumber = number;
        input.Facade.CalcNumber = number;
        input.Facade.FacadeName = element.Inner.FacadeName;
    }
    return input;
}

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
    // The loop leaves the last facade's own number here, so the running number has to be written
    // after it. With a facade followed by an inner wall, the facade record holds element 1 but
    // CalcNumber 2; a room without elements gives 0 and keeps the Input's earlier element records.
    input.Facade.CalcNumber = number;
    return elements;
}

} // namespace dvor
