#pragma once

#include "model/Input.h"

#include <string>
#include <string_view>

namespace dvor {

// The questions and errors of the room and facade workflow, shared by the screen and the
// batch mode. The texts carry no centring: the screen centres each line of its boxes.
enum class WorkflowMessage {
    WrongOperatingTime,
    NothingToCalculate,
    TooManyFacades,
    RoomNotSavedCalc,
    RoomNotSavedExit,
    FacadeNotSaved,
    IncludeQuestion,
    AlreadyIncluded,
    // The room's elements edited after they were included.
    DeleteElement,
    LastElement,
    FirstMustBeFacade,
    // The project.
    ProjectNotSaved,
    DeleteProjectRoom,
    NoProjectRooms,
};

// The message's lines, joined by the line-break byte 13.
std::string_view MessageText(WorkflowMessage message);

// The screen's wrong-operating-time error after the internal loads, naming the first
// reversed period, e.g. "SPATNA PROVOZNI DOBA! (osvetleni)".
std::string WrongLoadPeriodText(LoadPeriod period);

} // namespace dvor
