#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "files/Configuration.h"
#include "files/FileMessage.h"
#include "model/Input.h"
#include "screen/Commands.h"
#include "screen/MonthView.h"
#include "screen/ScreenProject.h"
#include "screen/UnreadFiles.h"
#include "screen/WorkflowState.h"
#include "study/KeptProjectMonths.h"
#include "study/RoomMemory.h"
#include "sys/Printer.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

inline const char* const kDefaultInputFile = "VORKAN.DAT";

// Everything the program keeps for the whole run: the input, the calculation, the room's
// facades and the workflow flags. The application owns one and hands it to the operations.
struct Session {
    Input input;
    CalcState calc;
    RoomFacades room;
    WorkflowState flow;
    // The elements of the room, as the screen remembers them.
    RoomMemory memory;
    // The project of rooms the screen works on.
    ScreenProject project;
    // Its rooms over the twelve months and the building, as the project's windows read them.
    KeptProjectMonths projectMonths;
    // The month the room's result window shows when it is not the room's own; the room's
    // chart and the chains of its hours follow it.
    std::optional<MonthView> monthShown;
    // The last name chosen by the load-input command.
    std::string InputFileName;
    // How the print commands send a report (DVOR35_PRINT).
    PrintFormat printFormat = PrintFormat::Raw;
    // The value of DVOR35_PRINT when it names no format (the reports then go raw): the
    // start-up says so once.
    std::string unknownPrintFormat;
    // The files that failed to load: their saves keep the old file as a backup.
    UnreadFiles unread;
};

// The room as its result window shows it: in the month shown, else as it is.
inline const Input& ShownInput(const Session& s) {
    return s.monthShown ? s.monthShown->input : s.input;
}
inline const CalcState& ShownCalc(const Session& s) {
    return s.monthShown ? s.monthShown->calc : s.calc;
}
inline const RoomFacades& ShownRoom(const Session& s) {
    return s.monthShown ? s.monthShown->room : s.room;
}

// The floor area of the project room the screen's room was opened from, when it has one.
inline std::optional<double> OpenedRoomFloorArea(const Session& s) {
    const std::vector<ProjectRoom>& rooms = s.project.project.Rooms;
    if (!s.memory.projectRoom || *s.memory.projectRoom >= rooms.size()) return std::nullopt;
    return rooms[*s.memory.projectRoom].FloorArea;
}

// The air of the project room the screen's room was opened from; the defaults for a room of
// its files alone.
inline TAirData OpenedRoomAir(const Session& s) {
    const std::vector<ProjectRoom>& rooms = s.project.project.Rooms;
    if (!s.memory.projectRoom || *s.memory.projectRoom >= rooms.size()) return TAirData{};
    return rooms[*s.memory.projectRoom].Air;
}

struct StartUpResult {
    // Messages to show, in order (a bad configuration file, the file named on the command
    // line, where a file that failed to load will be kept).
    std::vector<FileMessage> messages;
    // The command to post: the room calculation of a named file, else the about box.
    TCommand first = cmAbout;
};

// The start-up of the records: the workflow reset, the configuration, the calculation
// number and the input, from the one file named by args or silently from VORKAN.DAT.
StartUpResult StartSession(Session& session, const std::vector<std::string>& args,
                           const std::string& configFile = kConfigurationFileName);

// The normal end: with the automatic save on, the input goes to VORKAN.DAT (keeping a file
// that failed to load as its backup); only a write error gives a message.
std::vector<FileMessage> EndSession(const Session& session,
                                    const std::string& inputFile = kDefaultInputFile);

} // namespace dvor
