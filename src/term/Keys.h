#pragma once

#include <cstdint>

namespace dvor {

// Key codes as the DOS keyboard gave them: the scan code in the high byte and the character
// in the low byte. Printable characters come as their character code with scan code 0.
namespace Keys {

constexpr std::uint16_t kbNoKey = 0x0000;
constexpr std::uint16_t kbEsc = 0x011B;
constexpr std::uint16_t kbBack = 0x0E08;
constexpr std::uint16_t kbTab = 0x0F09;
constexpr std::uint16_t kbShiftTab = 0x0F00;
constexpr std::uint16_t kbEnter = 0x1C0D;
constexpr std::uint16_t kbHome = 0x4700;
constexpr std::uint16_t kbUp = 0x4800;
constexpr std::uint16_t kbPgUp = 0x4900;
constexpr std::uint16_t kbLeft = 0x4B00;
constexpr std::uint16_t kbRight = 0x4D00;
constexpr std::uint16_t kbEnd = 0x4F00;
constexpr std::uint16_t kbDown = 0x5000;
constexpr std::uint16_t kbPgDn = 0x5100;
constexpr std::uint16_t kbIns = 0x5200;
constexpr std::uint16_t kbDel = 0x5300;
constexpr std::uint16_t kbCtrlC = 0x2E03;
constexpr std::uint16_t kbCtrlLeft = 0x7300;
constexpr std::uint16_t kbCtrlRight = 0x7400;
constexpr std::uint16_t kbCtrlEnd = 0x7500;
constexpr std::uint16_t kbCtrlPgDn = 0x7600;
constexpr std::uint16_t kbCtrlHome = 0x7700;
constexpr std::uint16_t kbCtrlPgUp = 0x8400;

// F1 to F10, plain and with Shift, Ctrl and Alt: n is 1 to 10.
constexpr std::uint16_t F(int n) {
    return static_cast<std::uint16_t>((0x3A + n) << 8);
}
constexpr std::uint16_t ShiftF(int n) {
    return static_cast<std::uint16_t>((0x53 + n) << 8);
}
constexpr std::uint16_t CtrlF(int n) {
    return static_cast<std::uint16_t>((0x5D + n) << 8);
}
constexpr std::uint16_t AltF(int n) {
    return static_cast<std::uint16_t>((0x67 + n) << 8);
}

constexpr std::uint16_t kbF1 = F(1);
constexpr std::uint16_t kbF10 = F(10);
constexpr std::uint16_t kbShiftF2 = ShiftF(2); // 0x5500
constexpr std::uint16_t kbShiftF3 = ShiftF(3); // 0x5600
constexpr std::uint16_t kbShiftF6 = ShiftF(6); // 0x5900
constexpr std::uint16_t kbCtrlF3 = CtrlF(3);   // 0x6000
constexpr std::uint16_t kbCtrlF5 = CtrlF(5);   // 0x6200
constexpr std::uint16_t kbAltF3 = AltF(3);     // 0x6A00
constexpr std::uint16_t kbAltF5 = AltF(5);     // 0x6C00

// Alt with a letter 'A'..'Z' (either case) or a digit '0'..'9'; 0 for other characters.
constexpr std::uint16_t Alt(char c) {
    constexpr std::uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                          0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                          0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(letters[c - 'A'] << 8);
    if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x78 + (c - '1')) << 8);
    if (c == '0') return 0x8100;
    return 0;
}

constexpr std::uint16_t kbAltX = Alt('X'); // 0x2D00

// The letter of an Alt+letter code, or 0.
char AltLetter(std::uint16_t keyCode);

} // namespace Keys

} // namespace dvor
