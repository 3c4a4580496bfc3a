#pragma once

namespace dvor {

// The program's version, as the about box, the report header, --help and --version show it.
inline constexpr char kProgramVersion[] = "3.5c";

} // namespace dvor
