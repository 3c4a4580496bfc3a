// The dialogs of a facade: the outer facade with its wall and window, and the inner wall.
#include "dialogs/InputDialogBuilder.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

#include <string>

namespace dvor {

bool EditFacadeData(TProgram& program, Input& input) {
    // A std::string operand lets + join the sign to the label literals below.
    const std::string degrees = kDegreeSign;
    InputDialogBuilder d(input, 63, 12, "Zadej hodnoty pro celou fasadu", hcFacadeDialog);
    // The fields differ in width but share the right edge 61: the name takes 32 columns, the
    // numbers 7.
    d.Field(FieldId::CalcNumber, {54, 2, 61, 3}, {1, 2, 15, 3}, "Cislo vypoctu");
    d.Field(FieldId::FacadeName, {29, 3, 61, 4}, {1, 3, 20, 4}, "Nazev fasady");
    d.Field(FieldId::Azimuth, {54, 4, 61, 5}, {1, 4, 30, 5}, "Azimut normaly steny ve " + degrees);
    d.Field(FieldId::Slope, {54, 5, 61, 6}, {1, 5, 30, 6}, "Sklon steny ve " + degrees);
    d.Buttons({15, 7, 25, 9}, {28, 7, 38, 9});
    d.Hint({2, 10, 50, 11});
    return d.Run(program);
}

bool EditWallData(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 60, 11, "Zadej hodnoty pro stenu", hcFacadeDialog);
    // The label tells the user that 0 stands for no wall, so zero is a meaningful entry here.
    d.Field(FieldId::Thickness, {49, 2, 57, 3}, {1, 2, 49, 3},
            "Tloustka steny v m (zadna stena=0)");
    d.Field(FieldId::Absorptivity, {49, 3, 57, 4}, {1, 3, 49, 4},
            "Souc. pomer. tepel. pohltivosti steny");
    d.Field(FieldId::WallU, {49, 4, 57, 5}, {1, 4, 49, 5},
            "Soucinitel prostupu tepla stenou ve  W/m2K");
    d.Text({1, 5, 20, 6}, " Rozmer steny v m:");
    d.Field(FieldId::WallWidth, {32, 5, 40, 6}, {21, 5, 31, 6}, "vodorovny");
    d.Field(FieldId::WallHeight, {49, 5, 57, 6}, {41, 5, 48, 6}, "Svisly");
    d.Buttons({15, 7, 25, 9}, {28, 7, 38, 9});
    d.Hint({2, 9, 50, 10});
    return d.Run(program);
}

bool EditWindowData(TProgram& program, Input& input) {
    InputDialogBuilder d(input, 65, 15, "Zadej hodnoty pro okno", hcWindowDialog);
    // The glass size below is that of one window. WindowGlassOf multiplies width by height by this
    // count: 3 windows of 1.2 by 1.5 m give 5.4 m2.
    d.Field(FieldId::WindowCount, {49, 2, 55, 3}, {1, 2, 29, 3}, "Pocet oken");
    // WindowSunHour multiplies the whole solar gain, direct and diffuse, by this coefficient, so 0
    // removes the gain and 1 leaves it unchanged.
    d.Field(FieldId::ShadingCoef, {49, 3, 55, 4}, {1, 3, 49, 4}, "Stinici soucinitel zaskleni");
    d.Field(FieldId::WindowU, {49, 4, 55, 5}, {1, 4, 49, 5},
            "Soucinitel prostupu tepla oknem ve  W/m2K");
    d.Text({1, 5, 19, 6}, " Rozmer skla v m");
    d.Field(FieldId::GlassWidth, {38, 5, 46, 6}, {25, 5, 37, 6}, "vodorovny");
    d.Field(FieldId::GlassHeight, {56, 5, 64, 6}, {46, 5, 55, 6}, "svisly");
    d.Text({1, 6, 24, 7}, " Vzdalenost stineni v m");
    // In the shading and frame rows the left column is the horizontal element and the right one
    // the vertical. CalcWindowShadow sets the vertical element against the glass width and the
    // horizontal one against the height, so the columns cross over from the glass row. With glass
    // 1.5, distance 0.1, frame 0.05 and a shadow of 0.5 m, 1.5 - 0.5 + 0.1 + 0.05 = 1.15 m stays
    // sunlit.
    d.Field(FieldId::ShadeDistH, {38, 6, 46, 7}, {25, 6, 37, 7}, "vodorovneho");
    d.Field(FieldId::ShadeDistV, {56, 6, 64, 7}, {46, 6, 55, 7}, "svisleho");
    d.Text({1, 7, 23, 8}, " Hloubka stineni v m");
    d.Field(FieldId::ShadeDepthH, {38, 7, 46, 8}, {25, 7, 37, 8}, "vodorovneho");
    d.Field(FieldId::ShadeDepthV, {56, 7, 64, 8}, {46, 7, 55, 8}, "svisleho");
    d.Text({1, 8, 23, 9}, " Sirka ramu v m");
    d.Field(FieldId::FrameWidthH, {38, 8, 46, 9}, {25, 8, 37, 9}, "vodorovneho");
    d.Field(FieldId::FrameWidthV, {56, 8, 64, 9}, {46, 8, 55, 9}, "svisleho");
    d.Buttons({15, 11, 25, 13}, {28, 11, 38, 13});
    d.Hint({2, 13, 50, 14});
    return d.Run(program);
}

bool EditInnerWallData(TProgram& program, Input& input) {
    const std::string degrees = kDegreeSign;
    InputDialogBuilder d(input, 60, 12, "Zadej hodnoty pro vnitrni stenu", hcFacadeDialog);
    // The ids differ from those of the outer facade and wall, although most labels read the same;
    // mixing them up would tie a field to the wrong wall.
    d.Field(FieldId::InnerCalcNumber, {50, 2, 57, 3}, {1, 2, 15, 3}, "Cislo vypoctu");
    d.Field(FieldId::InnerFacadeName, {21, 3, 57, 4}, {1, 3, 20, 4}, "Nazev fasady");
    d.Field(FieldId::InnerWallU, {49, 4, 57, 5}, {1, 4, 49, 5},
            "Soucinitel prostupu tepla stenou ve  W/m2K");
    // The added C makes the sign a temperature unit; in EditFacadeData the sign alone marks an
    // angle.
    d.Field(FieldId::TempBehind, {49, 5, 57, 6}, {1, 5, 49, 6},
            "Teplota za stenou ve " + degrees + "C");
    d.Text({1, 6, 20, 7}, " Rozmer steny v m:");
    d.Field(FieldId::InnerWallWidth, {32, 6, 40, 7}, {21, 6, 31, 7}, "vodorovny");
    d.Field(FieldId::InnerWallHeight, {49, 6, 57, 7}, {41, 6, 48, 7}, "Svisly");
    d.Buttons({15, 8, 25, 10}, {28, 8, 38, 10});
    d.Hint({2, 10, 50, 11});
    return d.Run(program);
}

} // namespace dvor
