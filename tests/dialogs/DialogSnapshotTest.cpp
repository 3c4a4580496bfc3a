/*
 * Opens the edit dialogs one after another through the scripted harness and compares them with a
 * table of expected screens, sizes, cursor positions and help contexts. Both tests walk that same
 * table and derive a dialog's place on the screen from its size, by the centring the harness
 * itself uses. The first test photographs the dialog while it is open and then leaves it; the
 * second checks what the edit function answers and what it leaves in the record. The whole key and
 * snapshot script has to be queued before the edit function is called, because that call returns
 * only when the dialog has closed. A new harness is built for each run, so no input, screen or
 * script state carries over.
 */
#include "DialogHarness.h"
#include "InputCompare.h"

#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dvor;

namespace {

using EditFunction = bool (*)(TProgram&, Input&);

// One row of the table. The entries are brace-initialized by position, so a new member or a
// changed order has to be carried through all of them. Both points count from the dialog's top
// left corner, which is column 0, row 0 of its frame, and stay valid wherever the dialog is
// centred.
struct DialogCase {
    const char* name;
    EditFunction edit;
    // Width and height do double duty: they choose the area cut from the screen and they give the
    // origin for the cursor and mouse positions. They must agree with the text in rows, counted in
    // characters and not in bytes, since the frame characters take several bytes in UTF-8. The job
    // dialog's 60 by 15 puts its corner at column (80 - 60) / 2 = 10 and row 1 + (23 - 15) / 2 =
    // 5.
    int width;
    int height;
    // Not unique to a dialog: the facade, wall and inner wall cases expect the same context.
    THelpCtx helpCtx;
    // For the wall, "0.10" fills columns 50 to 53 of row 2, so the cursor is expected at {54, 2}.
    // Where the first field is empty, as in the job dialog, this is the start of the field.
    TPoint cursor; // inside the dialog: in the first field, after its text
    // Must follow the button when a layout changes. In the job dialog {30, 11} is the "Z" of the
    // label; the wider internal loads dialog has it at {35, 13}.
    TPoint cancel; // inside the dialog: on "Zrus"
    // Holds pointers to string literals, which live as long as the program, so copying a case is
    // harmless. There is one string per screen row, top frame to bottom frame, with the blanks
    // inside the frame written out.
    std::vector<const char*> rows;
};

// Builds the same shape as the harness's snapshot: a line break between rows and none after the
// last, so the two strings can be compared directly. No rows give an empty string.
std::string Join(const std::vector<const char*>& rows) {
    std::string out;
    // The break goes in front of each row except the first, so {"a", "b"} becomes "a", a break,
    // "b".
    for (std::size_t i = 0; i < rows.size(); ++i)
        out += (i ? "\n" : "") + std::string(rows[i]);
    return out;
}

// Every dialog as it opens with the defaults of a fresh input, at 80 by 25.
const std::vector<DialogCase>& Dialogs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and both tests share one table.
    static const std::vector<DialogCase> cases = {
        {"job",
         EditJobData,
         60,
         15,
         hcJobDialog,
         {3, 4},
         {30, 11},
         {
             "╔═[■]════════════════ Udaje o zakazce ═════════════════════╗",
             "║                                                          ║",
             "║                                                          ║",
             "║  Nazev akce                                              ║",
             "║                                                          ║",
             "║                                                          ║",
             "║                                                          ║",
             "║  Zakazkove cislo                                         ║",
             "║                                                          ║",
             "║                                                          ║",
             "║                                                          ║",
             "║                 Ok    ▄     Zrus   ▄                     ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                     ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                   ║",
             "╚══════════════════════════════════════════════════════════╝",
         }},
        {"room",
         EditRoomData,
         64,
         15,
         hcRoomDialog,
         {20, 2},
         {30, 11},
         {
             "╔═[■]══════════ Zadej hodnoty pro celou mistnost ══════════════╗",
             "║                                                              ║",
             "║ Oznac. mistnosti               Cislo mesice  6               ║",
             "║ Vnitrni teplota vzduchu ve °C             26.0               ║",
             "║ Zvyseni ti proti te v K                   0.0                ║",
             "║ Provozni doba                 od   8    do  18   hod         ║",
             "║ Nadmorska vyska v m.n.m.                 200.0               ║",
             "║ Korekce na cistotu atmosfery (mesto 0.85, venkov 1.15)  0.85 ║",
             "║ Hmotnost obklopujicich konstrukci       0.0                  ║",
             "║ Povolene prekroceni vnitrni teploty ve °C 1                  ║",
             "║                                                              ║",
             "║                 Ok    ▄     Zrus   ▄                         ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                         ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                       ║",
             "╚══════════════════════════════════════════════════════════════╝",
         }},
        {"facade",
         EditFacadeData,
         63,
         12,
         hcFacadeDialog,
         {56, 2},
         {30, 7},
         {
             "╔═[■]══════════ Zadej hodnoty pro celou fasadu ═══════════════╗",
             "║                                                             ║",
             "║ Cislo vypoctu                                        0      ║",
             "║ Nazev fasady                                                ║",
             "║ Azimut normaly steny ve °                            180.0  ║",
             "║ Sklon steny ve °                                     90.0   ║",
             "║                                                             ║",
             "║                 Ok    ▄     Zrus   ▄                        ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                        ║",
             "║                                                             ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                      ║",
             "╚═════════════════════════════════════════════════════════════╝",
         }},
        {"wall",
         EditWallData,
         60,
         11,
         hcFacadeDialog,
         {54, 2},
         {30, 7},
         {
             "╔═[■]════════════ Zadej hodnoty pro stenu ═════════════════╗",
             "║                                                          ║",
             "║ Tloustka steny v m (zadna stena=0)              0.10     ║",
             "║ Souc. pomer. tepel. pohltivosti steny           0.50     ║",
             "║ Soucinitel prostupu tepla stenou ve  W/m2K      0.50     ║",
             "║ Rozmer steny v m:   vodorovny  2.00     Svisly  3.00     ║",
             "║                                                          ║",
             "║                 Ok    ▄     Zrus   ▄                     ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                     ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                   ║",
             "╚══════════════════════════════════════════════════════════╝",
         }},
        {"window",
         EditWindowData,
         65,
         15,
         hcWindowDialog,
         {51, 2},
         {30, 11},
         {
             "╔═[■]═══════════════ Zadej hodnoty pro okno ════════════════════╗",
             "║                                                               ║",
             "║ Pocet oken                                      1             ║",
             "║ Stinici soucinitel zaskleni                     0.60          ║",
             "║ Soucinitel prostupu tepla oknem ve  W/m2K       3.20          ║",
             "║ Rozmer skla v m         vodorovny    1.00    svisly    1.00   ║",
             "║ Vzdalenost stineni v m  vodorovneho  0.00    svisleho  0.00   ║",
             "║ Hloubka stineni v m     vodorovneho  0.00    svisleho  0.00   ║",
             "║ Sirka ramu v m          vodorovneho  0.05    svisleho  0.05   ║",
             "║                                                               ║",
             "║                                                               ║",
             "║                 Ok    ▄     Zrus   ▄                          ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                          ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                        ║",
             "╚═══════════════════════════════════════════════════════════════╝",
         }},
        {"inner wall",
         EditInnerWallData,
         60,
         12,
         hcFacadeDialog,
         {52, 2},
         {30, 8},
         {
             "╔═[■]════════ Zadej hodnoty pro vnitrni stenu ═════════════╗",
             "║                                                          ║",
             "║ Cislo vypoctu                                    0       ║",
             "║ Nazev fasady                                             ║",
             "║ Soucinitel prostupu tepla stenou ve  W/m2K      1.80     ║",
             "║ Teplota za stenou ve °C                         28.0     ║",
             "║ Rozmer steny v m:   vodorovny  2.00     Svisly  3.00     ║",
             "║                                                          ║",
             "║                 Ok    ▄     Zrus   ▄                     ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                     ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                   ║",
             "╚══════════════════════════════════════════════════════════╝",
         }},
        // The heading of the fourth load is one character wider than its bounds, so its last
        // word wraps out of sight.
        {"internal loads",
         EditInternalLoads,
         74,
         17,
         hcInternalLoads,
         {26, 2},
         {35, 13},
         {
             "╔═[■]════════════════════════ Vnitrni zateze ════════════════════════════╗",
             "║ 1. Osoby (muzi):                                                       ║",
             "║    Pocet:            0.0                        od  8   do  18 hod     ║",
             "║ 2. Osvetleni:                                                          ║",
             "║    Instal. prikon    0.0    W, soucasnost 1.00  zbytkovy souc. 1.00    ║",
             "║                                                 od  8   do  18 hod     ║",
             "║ 3. Zatez od instalovaneho technol. zarizeni:                           ║",
             "║    Tepel. zatez      0.0    W                   od  8   do  18 hod     ║",
             "║ 4. Jina vnitrni zatez:                                                 ║",
             "║    Popis                                                               ║",
             "║    Tepel. zatez      0.0    W                   od  8   do  18 hod     ║",
             "║                                                                        ║",
             "║                                                                        ║",
             "║                      Ok    ▄     Zrus   ▄                              ║",
             "║                    ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                              ║",
             "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"                                 ║",
             "╚════════════════════════════════════════════════════════════════════════╝",
         }},
        {"parameters",
         EditParameters,
         69,
         16,
         hcParameters,
         {10, 4},
         {30, 12},
         {
             "╔═[■]═══════════════════ Nastaveni parametru ═══════════════════════╗",
             "║                                                                   ║",
             "║Soucinitel znecisteni atmosfery                                    ║",
             "║      Leden     Unor      Brezen    Duben     Kveten    Cerven     ║",
             "║      3.0       3.0       3.0       4.0       4.0       4.5        ║",
             "║     Cervenec   Srpen     Zari      Rijen    Listopad  Prosinec    ║",
             "║      4.5       4.0       4.0       3.0       3.0       3.0        ║",
             "║                                                                   ║",
             "║  Delka stranky na tiskarne    65                                  ║",
             "║  [X] Pocitat vnitrni zateze                                       ║",
             "║  [X] Automaticky ukladat zadani                                   ║",
             "║                                                                   ║",
             "║                 Ok    ▄     Zrus   ▄                              ║",
             "║               ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                              ║",
             "║ Dalsi pole-\"Tab\", predchozi-\"Shift-Tab\"                           ║",
             "╚═══════════════════════════════════════════════════════════════════╝",
         }},
    };
    return cases;
}

// Each dialog opens centred with its title, labels, texts and the formatted defaults, with its
// help context and the focus in its first field.
TEST(DialogSnapshot, EachDialogAsItOpensWithTheDefaults) {
    for (const DialogCase& c : Dialogs()) {
        // The checks below do not stop the loop, so a failure needs the dialog's name to be told
        // from those of the other cases.
        SCOPED_TRACE(c.name);
        DialogHarness h;
        // The script steps keep references to these locals and fill them while the edit function
        // runs, so they have to be declared outside the steps and outlive that call.
        std::string shown;
        THelpCtx help = 0;
        TPoint cursor;
        // Runs when the program asks for its next key, by which time the dialog is on the screen.
        // It has to be queued ahead of the Esc, which closes the dialog.
        h.SnapAt(shown, c.width, c.height);
        // Help context and cursor belong to the open dialog, so they are read from within the
        // script; after the edit function returns it would be too late.
        h.script.Then([&] {
            help = h.app.GetHelpCtx();
            // These are screen coordinates, unlike the ones in the table, hence the origin added
            // in the comparison below.
            cursor = {h.screen.CursorX(), h.screen.CursorY()};
        });
        // Ends the dialog, so that the edit function returns.
        h.script.Esc();
        // The answer is ignored here; what leaving with Esc returns is checked by the next test.
        c.edit(h.app, h.input);
        // Compares the joined rows directly, since the rows are a vector and EXPECT_SCREEN wants
        // them written out in a braced list. On a mismatch both pictures are printed in full.
        EXPECT_TRUE(SameScreen(shown, Join(c.rows)));
        EXPECT_EQ(help, c.helpCtx);
        // Has to round as the harness's Centred does, with integer division. The facade dialog of
        // 63 by 12 gives 17 / 2 = 8 for the column and 1 + 11 / 2 = 6 for the row.
        const TPoint origin{(80 - c.width) / 2, 1 + (23 - c.height) / 2};
        // For the facade this expects {8, 6} + {56, 2} = {64, 8}.
        EXPECT_EQ(cursor, origin + c.cursor);
    }
}

// OK with the values as shown stores them unchanged; Esc, "Zrus" and the close box after a
// change answer false and store nothing.
TEST(DialogSnapshot, OkKeepsTheDefaultsAndEveryCancelStoresNothing) {
    for (const DialogCase& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        // Needed for the mouse: the script's clicks take screen positions.
        const TPoint origin{(80 - c.width) / 2, 1 + (23 - c.height) / 2};
        // The reference for the comparisons below. It is not passed to an edit function, so it
        // keeps the defaults.
        Input fresh;
        {
            // The block ends this harness before those of the cancelling runs are built.
            DialogHarness h;
            // Enter straight from the first field confirms the dialog, with no text touched.
            h.script.Enter();
            EXPECT_TRUE(c.edit(h.app, h.input));
            // A default whose displayed text had lost digits would turn up here as a difference.
            EXPECT_EQ(FirstDifference(h.input, fresh), "");
        }
        // The value is printed with a failure: 0 for Esc, 1 for the button, 2 for the close box.
        enum class Leave { Esc, Button, CloseBox };
        for (Leave leave : {Leave::Esc, Leave::Button, Leave::CloseBox}) {
            // A harness per way of leaving, so that a value wrongly stored by one could not spoil
            // the check of the next.
            DialogHarness h;
            // Goes into the first field and replaces its text, so the wall's thickness of 0.10
            // reads 1 when the dialog is left. If cancelling stored it, the comparison with the
            // fresh input would show it.
            h.script.Type("1");
            if (leave == Leave::Esc) h.script.Esc();
            // The close box "[■]" is at columns 2 to 4 of the frame.
            if (leave == Leave::Button)
                h.script.Click(origin.x + c.cancel.x, origin.y + c.cancel.y);
            // Column 3 is the "■" itself, between its brackets, and the frame's top row is the
            // origin's row. For the job dialog that is column 13, row 5.
            if (leave == Leave::CloseBox) h.script.Press(origin.x + 3, origin.y);
            EXPECT_FALSE(c.edit(h.app, h.input)) << static_cast<int>(leave);
            // Checked apart from the answer, as an edit function could return false and still have
            // written to the record.
            EXPECT_EQ(FirstDifference(h.input, fresh), "") << static_cast<int>(leave);
            // Ended by the script itself, not by the Esc a dry script answers.
            EXPECT_TRUE(h.script.Empty() && h.script.DryReads() == 0) << static_cast<int>(leave);
        }
    }
}

} // namespace
