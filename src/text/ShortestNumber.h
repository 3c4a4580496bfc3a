#pragma once

namespace dvor {

// The shortest text that reads back as the same double: the characters std::to_chars(first,
// last, value) writes (the fewer characters of the fixed and the exponent form, fixed on a
// tie), found with the faster Dragonbox digits. Writes at most 24 characters at out and
// returns the end; a negative zero is written as "-0", as the library does.
char* ShortestChars(char* out, double value);

} // namespace dvor
