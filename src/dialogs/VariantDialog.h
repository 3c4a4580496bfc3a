#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace dvor {

class TProgram;

// The fields "Nova varianta" changes at once.
inline constexpr std::size_t kVariantFormFields = 3;

// "Nova varianta": the texts of a variant of one change, as typed: its name, the rooms ("*"
// or room names separated by commas), the kind ("facade", "inner" or "room"), the facades'
// azimuth and slope ranges ("135-225", through north "315-45"; empty for every one), and up
// to kVariantFormFields fields by their names as in the project file, each with its value
// ("0.35" sets it, "*0.6" scales it, "+0.5" adds to it). The caller reads and checks them.
struct VariantForm {
    std::string name;
    std::string rooms = "*";
    std::string kind = "room";
    std::string azimuth;
    std::string slope;
    std::array<std::string, kVariantFormFields> fields;
    std::array<std::string, kVariantFormFields> values;
};

// Runs the dialog modally; false when it was left with "Zrus", Esc or the close box (the
// form is then unchanged).
bool EditVariantForm(TProgram& program, VariantForm& form);

} // namespace dvor
