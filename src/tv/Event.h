#pragma once

#include "tv/Commands.h"
#include "tv/Geometry.h"

#include <cstdint>

namespace dvor {

// Event kinds; a view's event mask is a combination of them.
inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evBroadcast = 0x0200;

inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove;
inline constexpr std::uint16_t evKeyboard = evKeyDown;
inline constexpr std::uint16_t evMessage = 0xFF00;
// Keys and commands go to the focused view; mouse events to the view under the mouse.
inline constexpr std::uint16_t evFocused = evKeyboard | evCommand;

// Mouse buttons.
inline constexpr std::uint8_t mbLeftButton = 0x01;
inline constexpr std::uint8_t mbRightButton = 0x02;

class TView;

struct TEvent {
    std::uint16_t what = evNothing;
    struct {
        TPoint where; // screen coordinates
        std::uint8_t buttons = 0;
    } mouse;
    struct {
        std::uint16_t keyCode = 0; // term/Keys.h
        char32_t ch = 0;           // the typed character, 0 for other keys
    } keyDown;
    struct {
        TCommand command = 0;
        void* infoPtr = nullptr; // the sender, or the view that handled the event
        int infoInt = 0;
    } message;

    static TEvent Command(TCommand command, void* info = nullptr) {
        TEvent e;
        e.what = evCommand;
        e.message.command = command;
        e.message.infoPtr = info;
        return e;
    }
    static TEvent Broadcast(TCommand command, void* info = nullptr, int infoInt = 0) {
        TEvent e;
        e.what = evBroadcast;
        e.message.command = command;
        e.message.infoPtr = info;
        e.message.infoInt = infoInt;
        return e;
    }
    static TEvent Key(std::uint16_t keyCode, char32_t ch = 0) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = keyCode;
        e.keyDown.ch = ch;
        return e;
    }
};

} // namespace dvor
