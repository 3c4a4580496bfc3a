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

} // namespace dvor
