#pragma once

#include "tv/Commands.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dvor {

class TProgram;

// Options of MessageBox. The title comes from bits 0 and 2 (options & 5): 0 "Pozor",
// 1 "Chyba", 4 none. The button bits add the buttons in the order yes, no, OK, cancel.
inline constexpr std::uint16_t mfWarning = 0x0000;
inline constexpr std::uint16_t mfError = 0x0001;
inline constexpr std::uint16_t mfInformation = 0x0004;
inline constexpr std::uint16_t mfConfirmation = 0x0004;
inline constexpr std::uint16_t mfYesButton = 0x0100;
inline constexpr std::uint16_t mfNoButton = 0x0200;
inline constexpr std::uint16_t mfOKButton = 0x0400;
inline constexpr std::uint16_t mfCancelButton = 0x0800;
inline constexpr std::uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr std::uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// A box of 40 by 9 centred on the desktop with the text (centring byte 3, line break byte 13,
// word wrap) in its 34 by 4 text area and 10 by 2 buttons centred in one row, 2 columns
// apart; the first button has the focus and is the default. Answers the command that closed
// it; Esc answers cmCancel.
TCommand MessageBox(TProgram& program, std::string_view text, std::uint16_t options);

// The yes/no question (options 0x0304): true only for "~A~no".
bool Confirm(TProgram& program, std::string_view text);

// The text with every line centred: the centring byte before each line.
std::string CentredLines(std::string_view text);

// The title of an options word ("" for none).
std::string_view MessageBoxTitle(std::uint16_t options);

} // namespace dvor
