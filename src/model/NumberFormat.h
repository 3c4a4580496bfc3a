#pragma once

#include <cstdint>
#include <string>

// Fixed-point texts of numbers, as the dialogs, the result windows and the reports show
// them: the exact binary value rounded to nearest with ties away from zero, padded with
// blanks on the left to at least width characters and never cut. An exact zero shows no
// minus sign.
std::string FormatFixed(double value, int width, int decimals);

// An integer right-aligned in at least width characters.
std::string FormatInt(std::int64_t value, int width);
