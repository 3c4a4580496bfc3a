// The dialogs that open a new room: the job and the room.
#include "dialogs/InputDialogBuilder.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

#include <string>

namespace dvor {

// The program is handed over only at Run, so every line, button and hint must be placed before it.
// In each Field call the first rectangle is the input line's and the second its label's.
bool EditJobData(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 60, 15, "Udaje o zakazce", hcJobDialog);
    d.Field(FieldId::JobName, {2, 4, 57, 5}, {2, 3, 13, 4}, "Nazev akce");
    d.Field(FieldId::JobNumber, {2, 8, 22, 9}, {2, 7, 18, 8}, "Zakazkove cislo");
    d.Buttons({15, 11, 25, 13}, {28, 11, 38, 13});
    d.Hint({2, 13, 50, 14});
    return d.Run(program);
}

bool EditRoomData(TProgram& program, Input& input) {
    // Held as a std::string so that + can join it to the literals around it.
    const std::string degrees = kDegreeSign;
    InputDialogBuilder d(input, 64, 15, "Zadej hodnoty pro celou mistnost", hcRoomDialog);
    d.Field(FieldId::RoomName, {19, 2, 32, 3}, {1, 2, 19, 3}, "Oznac. mistnosti");
    d.Field(FieldId::Month, {46, 2, 50, 3}, {32, 2, 45, 3}, "Cislo mesice");
    d.Field(FieldId::IndoorTemp, {43, 3, 49, 4}, {1, 3, 42, 4},
            "Vnitrni teplota vzduchu ve " + degrees + "C");
    d.Field(FieldId::IndoorRise, {43, 4, 49, 5}, {1, 4, 42, 5}, "Zvyseni ti proti te v K");
    // The heading lies under the two hour lines and their labels, inserted after it: the row
    // reads heading, "od", start, "do", end, "hod".
    d.Text({1, 5, 63, 6}, " Provozni doba" + std::string(36, ' ') + "hod");
    // The heading's 14 characters and 36 blanks start at column 1, so "hod" begins at column 51,
    // to the right of the end hour's line, whose right edge is 49.
    d.Field(FieldId::OperFrom, {36, 5, 40, 6}, {31, 5, 34, 6}, "od");
    d.Field(FieldId::OperTo, {45, 5, 49, 6}, {41, 5, 44, 6}, "do");
    d.Field(FieldId::Altitude, {40, 6, 49, 7}, {1, 6, 27, 7}, "Nadmorska vyska v m.n.m.");
    // The label's 54 characters take nearly the whole row; the line therefore starts at 57 and
    // ends at 63, inside the dialog's width of 64.
    d.Field(FieldId::CleanCorr, {57, 7, 63, 8}, {1, 7, 56, 8},
            "Korekce na cistotu atmosfery (mesto 0.85, venkov 1.15)");
    d.Field(FieldId::SurroundMass, {37, 8, 47, 9}, {1, 8, 36, 9},
            "Hmotnost obklopujicich konstrukci");
    d.Field(FieldId::Overshoot, {43, 9, 47, 10}, {1, 9, 43, 10},
            "Povolene prekroceni vnitrni teploty ve " + degrees + "C");
    d.Buttons({15, 11, 25, 13}, {28, 11, 38, 13});
    d.Hint({2, 13, 50, 14});
    return d.Run(program);
}

} // namespace dvor
