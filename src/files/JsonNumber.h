#pragma once

#include <string_view>

namespace dvor {

// A number of a JSON document as written, to the nearest double, as a C library reads it; the
// parser has found it finite.
double JsonNumber(std::string_view text);

} // namespace dvor
