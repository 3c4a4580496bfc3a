#pragma once

namespace dvor {

// The room ShortestChars needs at `out`. The text is at most 24 characters, but the digits
// are moved in whole words, which may write scratch characters after its end.
constexpr int kShortestRoom = 48;

// The shortest text that reads back as the same double: the characters std::to_chars(first,
// last, value) writes (the fewer characters of the fixed and the exponent form, fixed on a
// tie), found with the faster Dragonbox digits. Writes the text at out (kShortestRoom
// characters must be writable there) and returns its end; a negative zero is written as
// "-0", as the library does.
char* ShortestChars(char* out, double value);

} // namespace dvor
