#include "model/RoomRecords.h"

namespace dvor {

Input InputOfElement(const Input& room, const RoomElement& element, std::int32_t number) {
    Input input = room;
    if (element.IsFacade()) {
        input.Facade = element.Facade;
        input.Facade.CalcNumber = number;
        input.Window = element.Window;
        input.Wall = element.Wall;
    } else {
        input.InnerWall = element.Inner;
        input.InnerWall.CalcNumber = number;
        input.Facade.CalcNumber = number;
        input.Facade.FacadeName = element.Inner.FacadeName;
    }
    return input;
}

} // namespace dvor
