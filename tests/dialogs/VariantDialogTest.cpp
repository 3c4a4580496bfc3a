/*
 * Drives the variant dialog with scripted keys, once to see how it opens and once to see what it
 * hands back. Each test queues its keys on the harness first, since EditVariantForm runs the
 * dialog to its end and takes them from that script. The form passed in supplies the opening texts
 * and receives the typed ones only when the dialog is confirmed.
 */
#include "DialogHarness.h"

#include "dialogs/VariantDialog.h"
#include "help/HelpContexts.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Size of the captured area in columns and rows, frame included: it must equal the picture below,
// 58 columns between two borders and 19 lines.
constexpr int kWidth = 60;
constexpr int kHeight = 19;

// "Nova varianta" opens centred with the name, the rooms and the kind it is given, the
// ranges of the facades and three rows of a field and its value.
TEST(VariantDialog, OpensWithItsFieldsAndRanges) {
    DialogHarness h;
    std::string shown;
    THelpCtx help = 0;
    h.SnapAt(shown, kWidth, kHeight);
    // Read from within the script, because the dialog's help context can be seen only while the
    // dialog is open.
    h.script.Then([&] { help = h.app.GetHelpCtx(); });
    h.script.Esc();
    // Only the name is set here, so the "*" and "room" in the picture are the form's own defaults.
    VariantForm form;
    form.name = "Varianta 1";
    EXPECT_FALSE(EditVariantForm(h.app, form));
    EXPECT_TRUE(
        SameScreen(shown, Lines({
                              "╔═[■]═════════════════ Nova varianta ══════════════════════╗",
                              "║                                                          ║",
                              "║  Nazev varianty      Varianta 1                          ║",
                              "║  Mistnosti (* nebo)  *                                   ║",
                              "║  Druh prvku          room                                ║",
                              "║  Azimut od-do                                            ║",
                              "║  Sklon od-do                                             ║",
                              "║                                                          ║",
                              "║  1 pole                          hodnota                 ║",
                              "║  2 pole                          hodnota                 ║",
                              "║  3 pole                          hodnota                 ║",
                              "║                                                          ║",
                              "║ druh: facade, inner, room; hodnota: 0.35, *0.6, +0.5     ║",
                              "║ azimut a sklon fasad: 135-225, 315-45; prazdne: kazdy    ║",
                              "║                                                          ║",
                              "║                  Ok    ▄         Zrus   ▄                ║",
                              "║                ▀▀▀▀▀▀▀▀▀        ▀▀▀▀▀▀▀▀▀                ║",
                              "║                                                          ║",
                              "╚══════════════════════════════════════════════════════════╝",
                          })))
        << shown;
    EXPECT_EQ(help, hcVariantDialog);
    EXPECT_EQ(form.name, "Varianta 1"); // left with Esc: unchanged
}

// Each line takes what is typed, in the order of Tab: the solar glass on the south, two
// fields at once.
TEST(VariantDialog, TakesSeveralFieldsAndTheRanges) {
    DialogHarness h;
    h.script.Type("Solarni sklo na jihu").Tab();
    // Passing the line without typing keeps its "*", which is checked below.
    h.script.Tab(); // every room
    h.script.Type("facade").Tab();
    h.script.Type("135-225").Tab();
    h.script.Type("80-100").Tab();
    // Tab goes across a row before going down: field, value, then the next row's field.
    h.script.Type("ShadingCoef").Tab().Type("0.35").Tab();
    h.script.Type("WindowU").Tab().Type("*0.8").Tab();
    // Pressed with the focus on the third row's empty field; Enter confirms from there.
    h.script.Enter();
    VariantForm form;
    // Clears the default "room", so the kind checked below can only be the typed one.
    form.kind.clear();
    ASSERT_TRUE(EditVariantForm(h.app, form));
    EXPECT_EQ(form.name, "Solarni sklo na jihu");
    EXPECT_EQ(form.rooms, "*");
    EXPECT_EQ(form.kind, "facade");
    EXPECT_EQ(form.azimuth, "135-225");
    EXPECT_EQ(form.slope, "80-100");
    EXPECT_EQ(form.fields[0], "ShadingCoef");
    EXPECT_EQ(form.values[0], "0.35");
    EXPECT_EQ(form.fields[1], "WindowU");
    // Values stay text, the leading operator included; nothing is converted to a number here.
    EXPECT_EQ(form.values[1], "*0.8");
    // The row left blank comes back as empty strings and does not stop the dialog from being
    // confirmed.
    EXPECT_EQ(form.fields[2], "");
    EXPECT_EQ(form.values[2], "");
}

} // namespace
