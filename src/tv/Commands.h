#pragma once

#include <cstdint>

namespace dvor {

// Command numbers and help contexts of the framework. The application's own commands start
// at 100; the framework keeps the numbers below 100.
using TCommand = std::uint16_t;

inline constexpr TCommand cmValid = 0;
inline constexpr TCommand cmQuit = 1;
inline constexpr TCommand cmMenu = 3;
inline constexpr TCommand cmClose = 4;
inline constexpr TCommand cmZoom = 5;
inline constexpr TCommand cmResize = 6;
inline constexpr TCommand cmNext = 7;
inline constexpr TCommand cmPrev = 8;
inline constexpr TCommand cmHelp = 9;
inline constexpr TCommand cmOK = 10;
inline constexpr TCommand cmCancel = 11;
inline constexpr TCommand cmYes = 12;
inline constexpr TCommand cmNo = 13;
inline constexpr TCommand cmDefault = 14;

// The terminal went away or the process was told to stop: the application shuts down as
// after cmQuit. Modal views that are running end with cmCancel first.
inline constexpr TCommand cmShutdown = 15;

// Broadcasts between views.
inline constexpr TCommand cmScrollBarChanged = 53;
inline constexpr TCommand cmSelectWindowNum = 55;

using THelpCtx = std::uint16_t;
inline constexpr THelpCtx hcNoContext = 0;
inline constexpr THelpCtx hcDragging = 1;

} // namespace dvor
