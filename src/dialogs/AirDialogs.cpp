// The outdoor air and moisture of a project room, and the project's outdoor moisture and
// supply air.
#include "dialogs/InputDialogBuilder.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

namespace dvor {

// Rectangles are left, top, right and bottom, with the right and bottom edges outside. In the row
// of OutdoorAirPerPerson the label takes columns 3 to 29, the field 30 to 37, and the unit starts
// at 38, so a wider field needs its unit moved too.
bool EditRoomAir(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 62, 15, "Vzduch a vlhkost", hcProjectRooms);
    d.Text({1, 1, 40, 2}, " Venkovni vzduch:");
    d.Field(FieldId::OutdoorAirPerPerson, {30, 2, 38, 3}, {3, 2, 30, 3}, "na osobu");
    d.Text({38, 2, 46, 3}, "m3/h");
    d.Field(FieldId::OutdoorAirPerArea, {30, 3, 38, 4}, {3, 3, 30, 4}, "na m2 podlahy");
    d.Text({38, 3, 50, 4}, "m3/(h m2)");
    d.Field(FieldId::OutdoorAirMin, {30, 4, 40, 5}, {3, 4, 30, 5}, "nejmene");
    d.Text({40, 4, 46, 5}, "m3/h");
    d.Field(FieldId::Infiltration, {30, 5, 40, 6}, {3, 5, 30, 6}, "Infiltrace");
    d.Text({40, 5, 46, 6}, "m3/h");
    d.Text({1, 6, 40, 7}, " Vlhkost:");
    d.Field(FieldId::IndoorRH, {30, 7, 37, 8}, {3, 7, 30, 8}, "relativni vlhkost uvnitr");
    d.Text({37, 7, 40, 8}, "%");
    d.Field(FieldId::LatentPerPerson, {30, 8, 37, 9}, {3, 8, 30, 9}, "vazane teplo osoby");
    d.Text({37, 8, 40, 9}, "W");
    d.Field(FieldId::MoistureLoad, {30, 9, 40, 10}, {3, 9, 30, 10}, "jine zdroje vlhkosti");
    d.Text({40, 9, 46, 10}, "g/h");
    // The last field is in row 9 and row 10 stays blank. The buttons fill rows 11 and 12 and the
    // hint row 13 of a form 15 high, so another row of fields means moving both and raising the
    // height.
    d.Buttons({16, 11, 26, 13}, {29, 11, 39, 13});
    d.Hint({2, 13, 50, 14});
    return d.Run(program);
}

bool EditAirParameters(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 58, 9, "Vzduch projektu", hcBuildingOverview);
    d.Field(FieldId::OutdoorMoisture, {38, 1, 45, 2}, {2, 1, 38, 2}, "Vlhkost venkovniho vzduchu");
    d.Text({45, 1, 51, 2}, "g/kg");
    // The 34 characters of this label have 36 columns, 2 to 37; a longer text soon needs the field
    // and its unit moved right.
    d.Field(FieldId::SupplyTempDifference, {38, 2, 44, 3}, {2, 2, 38, 3},
            "Privod vzduchu pod teplotou mistn.");
    d.Text({44, 2, 47, 3}, "K");
    d.Buttons({14, 4, 24, 6}, {27, 4, 37, 6});
    d.Hint({2, 7, 50, 8});
    return d.Run(program);
}

} // namespace dvor
