// The calculation parameters: the monthly pollution coefficients, the printer's page length
// and the two options.
#include "dialogs/InputDialogBuilder.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

#include <array>

namespace dvor {

namespace {

struct MonthPlace {
    const char* name;
    TRect line;
    TRect label;
};

// Two rows of six, January to June above July to December, each label above its line.
// "Cervenec", "Listopad" and "Prosinec" start one column further left than the others.
const std::array<MonthPlace, 12> kMonths = {{
    {"Leden", {6, 4, 14, 5}, {6, 3, 15, 4}},
    {"Unor", {16, 4, 24, 5}, {16, 3, 25, 4}},
    {"Brezen", {26, 4, 34, 5}, {26, 3, 35, 4}},
    {"Duben", {36, 4, 44, 5}, {36, 3, 45, 4}},
    {"Kveten", {46, 4, 54, 5}, {46, 3, 55, 4}},
    {"Cerven", {56, 4, 64, 5}, {56, 3, 65, 4}},
    {"Cervenec", {6, 6, 14, 7}, {5, 5, 14, 6}},
    {"Srpen", {16, 6, 24, 7}, {16, 5, 25, 6}},
    {"Zari", {26, 6, 34, 7}, {26, 5, 35, 6}},
    {"Rijen", {36, 6, 44, 7}, {36, 5, 45, 6}},
    {"Listopad", {46, 6, 54, 7}, {45, 5, 55, 6}},
    {"Prosinec", {56, 6, 64, 7}, {55, 5, 65, 6}},
}};

} // namespace

bool EditParameters(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 69, 16, "Nastaveni parametru", hcParameters);
    d.Text({1, 2, 58, 3}, "Soucinitel znecisteni atmosfery");
    for (int month = 0; month < 12; ++month) {
        const MonthPlace& m = kMonths[static_cast<std::size_t>(month)];
        d.Field(FieldId::Pollution, m.line, m.label, m.name, month);
    }
    d.Field(FieldId::PageLength, {31, 8, 39, 9}, {2, 8, 31, 9}, "Delka stranky na tiskarne");
    d.CheckBoxes(FieldId::Options, {2, 9, 39, 11},
                 {"Pocitat vnitrni zateze", "Automaticky ukladat zadani"});
    d.Buttons({15, 12, 25, 14}, {28, 12, 38, 14});
    // Unlike the input dialogs, with a blank after the comma.
    d.Hint({2, 14, 50, 15}, "Dalsi pole-\"Tab\", predchozi-\"Shift-Tab\"");
    return d.Run(program);
}

} // namespace dvor
