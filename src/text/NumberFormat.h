#pragma once

#include <cstdint>
#include <string>

namespace dvor {

// The number fields of the reports. A field of width w is at least w characters wide, the
// number right-aligned in it; a number that needs more characters widens the field, nothing
// is cut.

// The number in fixed-point with `decimals` decimals (no decimal point for 0). The exact
// binary value is rounded to nearest, a value exactly halfway away from zero. An exact zero
// (also a negative zero) shows no minus sign; a small negative value that rounds to zero
// keeps it ("-0.00").
std::string FixedText(double value, int decimals);
// The same for a reader who takes "-0.0" for a fall: a value that rounds to zero shows no
// minus ("0.0"); the documents and the differences of the variants show their numbers so.
std::string FixedTextZeroUnsigned(double value, int decimals);

// The decimals, from `least` up to 6, at which two values' fixed-point texts first differ, so
// that a message comparing them shows them apart; 6 when they differ by less.
int DecimalsTellingApart(double a, double b, int least);

// The (w.d) field: FixedText right-aligned in at least `width` characters.
std::string FixedField(double value, int width, int decimals);

// The (w) field: an integer right-aligned in at least `width` characters.
std::string IntField(std::int64_t value, int width);

} // namespace dvor
