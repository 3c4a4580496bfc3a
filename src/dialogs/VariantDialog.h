#pragma once

#include <string>

namespace dvor {

class TProgram;

// "Nova varianta": the texts of a variant of one change, as typed: its name, the rooms ("*"
// or room names separated by commas), the kind ("facade", "inner" or "room"), a field's name
// as in the project file, and its value ("0.35" sets it, "*0.6" scales it, "+0.5" adds to
// it). The caller reads and checks them.
struct VariantForm {
    std::string name;
    std::string rooms = "*";
    std::string kind = "room";
    std::string field;
    std::string value;
};

// Runs the dialog modally; false when it was left with "Zrus", Esc or the close box (the
// form is then unchanged).
bool EditVariantForm(TProgram& program, VariantForm& form);

} // namespace dvor
