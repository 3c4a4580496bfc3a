#pragma once

#include "calc/WallGain.h"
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
    NoProjectRooms,
    // The memory, or the threads the system allows, ran out: the calculation was not done.
    OutOfMemory,
};

// The message's lines, joined by the line-break byte 13.
std::string_view MessageText(WorkflowMessage message);

// The screen's wrong-operating-time error after the internal loads, naming the first
// reversed period, e.g. "SPATNA PROVOZNI DOBA! (osvetleni)".
std::string WrongLoadPeriodText(LoadPeriod period);

// The screen's error for a facade whose windows are larger than its wall:
// "OKNA (12.0 m2) JSOU VETSI NEZ STENA (10.0 m2) !".
std::string WindowsTooLargeText(const WindowsBeyondWall& areas);

// The texts of the project on the screen that name a room, a file or a count.

// "Mistnost 1.05 ulozena do projektu (3 mistnosti)".
std::string RoomStoredText(const std::string& roomName, std::size_t roomCount);
// The question before a room leaves the project, naming it on a line of its own:
// "Odstranit mistnost", "1.05", "z projektu ?".
std::string DeleteProjectRoomText(const std::string& roomName);
// The refusal of a name another room of the project has: "MISTNOST 1.05 UZ V PROJEKTU JE".
std::string RoomNameTakenText(const std::string& roomName);
// The first line of the box of a project that cannot be read: "CHYBA V PROJEKTU B.JSON".
std::string ProjectFaultsTitle(const std::string& fileName);
// The note beside the faults when the backup beside the file holds its old content.
std::string ProjectIncompleteText(const std::string& backupName);
// The box while a project is read: "Nacitam projekt B.JSON ... 45 %".
std::string ProjectLoadingText(const std::string& fileName, int percent);
// The next start's note on the project saved when the terminal hung up.
std::string HangupProjectSavedText(const std::string& path);
// Standard error when that save failed: the changes are lost.
std::string HangupSaveFailedText(const std::string& path, const std::string& reason);
// Once at the start, when the print format variable holds an unknown value.
std::string UnknownPrintFormatText(const std::string& variable, const std::string& value);

} // namespace dvor
