#pragma once

#include <cstdint>

namespace dvor {

// The program's own commands. The window and dialog commands of the text-UI framework keep
// the framework's numbers.
using TCommand = std::uint16_t;

inline constexpr TCommand cmAbout = 100;
inline constexpr TCommand cmRoomCalc = 101;
inline constexpr TCommand cmAddFacade = 102;
inline constexpr TCommand cmNextFacade = 103;
inline constexpr TCommand cmParameters = 104;
inline constexpr TCommand cmPrintRoom = 105;
inline constexpr TCommand cmSaveRoom = 106;
inline constexpr TCommand cmPrintFacade = 107;
inline constexpr TCommand cmSaveFacade = 108;
inline constexpr TCommand cmDosShell = 109;
inline constexpr TCommand cmSaveInput = 110;
inline constexpr TCommand cmChangeDirDialog = 111;
inline constexpr TCommand cmSaveParameters = 112;
inline constexpr TCommand cmResetParameters = 113;
inline constexpr TCommand cmLoadInput = 114;
inline constexpr TCommand cmExit = 115;
inline constexpr TCommand cmInnerWall = 116;

// The room's list windows, the charts and the project.
inline constexpr TCommand cmRoomElements = 120;
inline constexpr TCommand cmElementEdit = 121;
inline constexpr TCommand cmElementDelete = 122;
inline constexpr TCommand cmElementRoomData = 123;
inline constexpr TCommand cmMonthOverview = 124;
inline constexpr TCommand cmMonthChoose = 125; // the key M: the room's own month
inline constexpr TCommand cmMonthShow = 128;   // Enter: that month's results, the room unchanged
inline constexpr TCommand cmRoomChart = 126;
inline constexpr TCommand cmFacadeChart = 127;
// Enter on an hour line of the facade and of the room result window: the hour's chain.
inline constexpr TCommand cmExplainFacadeHour = 160;
inline constexpr TCommand cmExplainRoomHour = 161;
// Enter on an element's title in the room's chain: that element's chain at the same hour.
inline constexpr TCommand cmExplainElementHour = 162;
inline constexpr TCommand cmNewProject = 130;
inline constexpr TCommand cmOpenProject = 131;
inline constexpr TCommand cmSaveProject = 132;
inline constexpr TCommand cmSaveProjectAs = 133;
inline constexpr TCommand cmAddRoomToProject = 134;
inline constexpr TCommand cmProjectRooms = 135;
inline constexpr TCommand cmBuildingOverview = 136;
inline constexpr TCommand cmProjectRoomOpen = 137;
inline constexpr TCommand cmProjectRoomDelete = 138;
inline constexpr TCommand cmImportGbxml = 139;
// Ins in the project's rooms: a copy of the room, turned when asked.
inline constexpr TCommand cmProjectRoomCopy = 140;
// F4 on a room of the project's rooms window: its floor area.
inline constexpr TCommand cmProjectRoomFloorArea = 141;
// The project report as PDF.
inline constexpr TCommand cmSaveProjectPdf = 142;
// The project's job, name, number and author.
inline constexpr TCommand cmProjectJob = 143;
// The last import's summary opened again, and (F2 in its window) saved as text.
inline constexpr TCommand cmImportSummary = 144;
inline constexpr TCommand cmSaveImportSummary = 145;
// The outdoor air and the systems of rooms: F6 and F7 on a room of the project's rooms window
// (its air and moisture, its system); the windows "Systemy" and "Vzduch a systemy" with
// their keys (Enter renames a system or shows its chart, Del deletes it, F4 the project's
// outdoor moisture and supply air).
inline constexpr TCommand cmProjectRoomAir = 152;
inline constexpr TCommand cmProjectRoomSystem = 153;
inline constexpr TCommand cmProjectSystems = 154;
inline constexpr TCommand cmSystemRename = 155;
inline constexpr TCommand cmSystemDelete = 156;
inline constexpr TCommand cmProjectAirParameters = 157;
inline constexpr TCommand cmAirSystems = 158;
inline constexpr TCommand cmAirSystemChart = 159;
// The design variants and the advisor.
inline constexpr TCommand cmProjectVariants = 170;
inline constexpr TCommand cmVariantCompare = 171;
inline constexpr TCommand cmVariantAdd = 172;
inline constexpr TCommand cmRoomAdvice = 173;
inline constexpr TCommand cmBuildingAdvice = 174;
inline constexpr TCommand cmAdviceToVariant = 175;

// The room report with its chart as PDF.
inline constexpr TCommand cmSaveRoomPdf = 150;

} // namespace dvor
