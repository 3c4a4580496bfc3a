#include "DialogHarness.h"
#include "InputCompare.h"

#include "dialogs/InputDialogs.h"
#include "model/FieldTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace dvor;

namespace {

using EditFunction = bool (*)(TProgram&, Input&);

struct RefusalCase {
    const char* what;
    EditFunction edit;
    int tabs; // from the first field to the line
    const char* typed;
    const char* message; // the text area of the error box
};

// A value out of range, or no number, is refused with the range of its line: a real line
// shows both bounds in its own format, padding blanks included, an integer line in plain
// decimal. The dialog stays open and the record is not touched.
TEST(NumericLine, RefusalsNameTheRangeInTheLinesFormat) {
    const RefusalCase cases[] = {
        {"month 13", EditRoomData, 1, "13", "Musi to byt CELE cislo od 1 do 12."},
        {"month 0", EditRoomData, 1, "0", "Musi to byt CELE cislo od 1 do 12."},
        {"indoor temperature 61", EditRoomData, 2, "61", "Musi to byt cislo od 0.0 do 60.0"},
        {"indoor temperature 12a", EditRoomData, 2, "12a", "Musi to byt cislo od 0.0 do 60.0"},
        {"indoor temperature 1,5,0", EditRoomData, 2, "1,5,0", "Musi to byt cislo od 0.0 do 60.0"},
        {"indoor temperature 1.5,0", EditRoomData, 2, "1.5,0", "Musi to byt cislo od 0.0 do 60.0"},
        {"indoor temperature 26 and a blank", EditRoomData, 2, "26 ",
         "Musi to byt cislo od 0.0 do 60.0"},
        {"indoor rise -21", EditRoomData, 3, "-21", "Musi to byt cislo od -20.0 do 20.0"},
        {"hour 25", EditRoomData, 4, "25", "Musi to byt CELE cislo od 1 do 24."},
        {"altitude -1", EditRoomData, 6, "-1", "Musi to byt cislo od     0.0 do\n10000.0"},
        {"cleanliness 2.01", EditRoomData, 7, "2.01", "Musi to byt cislo od 0.00 do 2.00"},
        {"shading depth 91", EditWindowData, 7, "91", "Musi to byt cislo od 0.00 do 90.00"},
        {"temperature behind -31", EditInnerWallData, 3, "-31",
         "Musi to byt cislo od -30.0 do 30.0"},
        {"persons 10000", EditInternalLoads, 0, "10000", "Musi to byt cislo od  0.0 do\n9999.0"},
        {"pollution 0.5", EditParameters, 0, "0.5", "Musi to byt cislo od 1.0 do 9.0"},
        {"page length 44", EditParameters, 12, "44", "Musi to byt CELE cislo od 45 do\n100."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogHarness h;
        std::string message;
        std::string box;
        h.script.Tab(c.tabs).Type(c.typed).Enter();
        h.BoxTextAt(message);
        h.script.Then([&] { box = h.Box(); });
        h.script.Enter().Esc();
        EXPECT_FALSE(c.edit(h.app, h.input));
        EXPECT_EQ(message, c.message);
        EXPECT_NE(box.find("═ Chyba ═"), std::string::npos) << box;
        Input fresh;
        EXPECT_EQ(FirstDifference(h.input, fresh), "");
    }
}

// The error box of the altitude as the user sees it: titled "Chyba", the text not centred,
// the lower bound padded to the seven characters of the altitude's format.
TEST(NumericLine, AltitudeRefusalBox) {
    DialogHarness h;
    std::string box;
    h.script.Tab(6).Type("10001").Enter().Then([&] { box = h.Box(); }).Enter().Esc();
    EditRoomData(h.app, h.input);
    EXPECT_SCREEN(box, {
                           "╔═[■]═══════════ Chyba ════════════════╗",
                           "║                                      ║",
                           "║  Musi to byt cislo od     0.0 do     ║",
                           "║  10000.0                             ║",
                           "║                                      ║",
                           "║                                      ║",
                           "║                 OK    ▄              ║",
                           "║               ▀▀▀▀▀▀▀▀▀              ║",
                           "╚══════════════════════════════════════╝",
                       });
}

struct AcceptCase {
    const char* what;
    EditFunction edit;
    int tabs;
    const char* typed;
    FieldId field;
    double stored;
};

// Texts that are numbers within the range are accepted as the value they read; the bounds
// themselves are in the range.
TEST(NumericLine, AcceptedTextsStoreTheirValue) {
    const AcceptCase cases[] = {
        {"leading blank", EditRoomData, 2, " 26", FieldId::IndoorTemp, 26.0},
        {"trailing zeros at the maximum", EditRoomData, 2, "60.00", FieldId::IndoorTemp, 60.0},
        {"exponent at the maximum", EditRoomData, 2, "6E1", FieldId::IndoorTemp, 60.0},
        {"blank before the maximum", EditRoomData, 2, " 60", FieldId::IndoorTemp, 60.0},
        {"minus zero at minimum 0", EditRoomData, 6, "-0", FieldId::Altitude, 0.0},
        {"lone point", EditRoomData, 2, ".", FieldId::IndoorTemp, 0.0},
        {"point last", EditRoomData, 2, "5.", FieldId::IndoorTemp, 5.0},
        {"point first", EditRoomData, 2, ".5", FieldId::IndoorTemp, 0.5},
        {"decimal comma", EditRoomData, 2, "26,5", FieldId::IndoorTemp, 26.5},
        {"decimal comma first", EditRoomData, 2, ",5", FieldId::IndoorTemp, 0.5},
        {"negative decimal comma", EditRoomData, 3, "-1,5", FieldId::IndoorRise, -1.5},
        {"decimal comma of a parameter", EditParameters, 0, "2,5", FieldId::Pollution, 2.5},
        {"month 1", EditRoomData, 1, "1", FieldId::Month, 1},
        {"month 12", EditRoomData, 1, "12", FieldId::Month, 12},
        {"hour 1", EditRoomData, 4, "1", FieldId::OperFrom, 1},
        {"hour 24", EditRoomData, 5, "24", FieldId::OperTo, 24},
        {"hexadecimal hour", EditRoomData, 4, "$A", FieldId::OperFrom, 10},
        {"no window", EditWindowData, 0, "0", FieldId::WindowCount, 0},
        {"shading depth 90", EditWindowData, 7, "90", FieldId::ShadeDepthH, 90.0},
        {"temperature behind -30", EditInnerWallData, 3, "-30", FieldId::TempBehind, -30.0},
        {"temperature behind 30", EditInnerWallData, 3, "30", FieldId::TempBehind, 30.0},
        {"persons 2.5", EditInternalLoads, 0, "2.5", FieldId::Persons, 2.5},
        {"page length 100", EditParameters, 12, "100", FieldId::PageLength, 100},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogHarness h;
        h.script.Tab(c.tabs).Type(c.typed).Enter();
        EXPECT_TRUE(c.edit(h.app, h.input));
        EXPECT_EQ(NumberOf(h.input, c.field), Real6(c.stored).Value());
        EXPECT_EQ(h.script.DryReads(), 0);
    }
}

// The dialogs do not compare the hours of a period; their callers do.
TEST(NumericLine, ReversedHoursAreConfirmed) {
    {
        DialogHarness h;
        h.script.Tab(4).Type("20").Tab().Type("8").Enter();
        EXPECT_TRUE(EditRoomData(h.app, h.input));
        EXPECT_EQ(h.input.Room.OperFrom, 20);
        EXPECT_EQ(h.input.Room.OperTo, 8);
    }
    {
        DialogHarness h;
        h.script.Tab(6).Type("20").Tab().Type("8").Enter();
        EXPECT_TRUE(EditInternalLoads(h.app, h.input));
        EXPECT_EQ(h.input.Loads.LightFrom, 20);
        EXPECT_EQ(h.input.Loads.LightTo, 8);
    }
}

// An emptied line counts as 0: accepted where the range starts at 0.
TEST(NumericLine, EmptyLineIsZeroWhereZeroIsInRange) {
    DialogHarness h;
    h.script.Tab(6).Key(Keys::kbBack).Enter();
    EXPECT_TRUE(EditRoomData(h.app, h.input));
    EXPECT_EQ(h.input.Room.Altitude.Value(), 0.0);
}

// In the month an emptied line is refused with the month's range, and the line then shows 0.
TEST(NumericLine, EmptyMonthIsRefusedAndShowsZero) {
    DialogHarness h;
    std::string message;
    std::string dialog;
    h.script.Tab(1).Key(Keys::kbBack).Enter();
    h.BoxTextAt(message);
    h.script.Enter();
    h.SnapAt(dialog, 64, 15);
    h.script.Esc();
    EXPECT_FALSE(EditRoomData(h.app, h.input));
    EXPECT_EQ(message, "Musi to byt CELE cislo od 1 do 12.");
    EXPECT_NE(dialog.find("Cislo mesice  0  "), std::string::npos) << dialog;
    EXPECT_EQ(h.input.Room.Month, 6);
}

// After the box the refused line has the focus with its whole text selected, so the next key
// typed replaces it.
TEST(NumericLine, RefusedLineIsFocusedAndSelectedAfterTheBox) {
    DialogHarness h;
    // The month is refused while the focus is on the last field.
    h.script.Tab(1).Type("13").Tab(8).Enter().Enter().Type("7").Enter();
    EXPECT_TRUE(EditRoomData(h.app, h.input));
    EXPECT_EQ(h.input.Room.Month, 7);
    EXPECT_EQ(h.script.DryReads(), 0);
}

// With two lines out of range one refusal is shown at a time: the first in the dialog's
// order, then, once it is put right, the next.
TEST(NumericLine, TwoRefusingLinesAreReportedOneAfterTheOther) {
    DialogHarness h;
    std::string first;
    std::string second;
    h.script.Tab(1).Type("13").Tab(5).Type("-1").Enter();
    h.BoxTextAt(first);
    h.script.Enter().Type("7").Enter();
    h.BoxTextAt(second);
    h.script.Enter().Type("100").Enter();
    EXPECT_TRUE(EditRoomData(h.app, h.input));
    EXPECT_EQ(first, "Musi to byt CELE cislo od 1 do 12.");
    EXPECT_EQ(second, "Musi to byt cislo od     0.0 do\n10000.0");
    EXPECT_EQ(h.input.Room.Month, 7);
    EXPECT_EQ(h.input.Room.Altitude.Value(), 100.0);
    EXPECT_EQ(h.script.DryReads(), 0);
}

// Cancel checks nothing: Esc and "Zrus" close the dialog whatever the lines hold, at once
// (no box comes between, which would take the key and leave the dialog to the dry script).
TEST(NumericLine, CancelClosesWhateverTheLinesHold) {
    for (bool button : {false, true}) {
        DialogHarness h;
        h.script.Tab(1).Type("abc").Tab().Type("999");
        if (button)
            h.script.Click(8 + 30, 5 + 11); // "Zrus" of the room dialog
        else
            h.script.Esc();
        EXPECT_FALSE(EditRoomData(h.app, h.input));
        EXPECT_EQ(h.script.DryReads(), 0);
        Input fresh;
        EXPECT_EQ(FirstDifference(h.input, fresh), "");
    }
}

// A value with more decimals than its line shows is shown rounded, and OK keeps the exact
// value of a line the user did not edit.
TEST(NumericLine, AnUntouchedLineKeepsMoreDecimalsThanItShows) {
    DialogHarness h;
    h.input.Room.CleanCorr = 0.853;
    std::string dialog;
    h.SnapAt(dialog, 64, 15);
    h.script.Enter();
    EXPECT_TRUE(EditRoomData(h.app, h.input));
    EXPECT_NE(dialog.find("venkov 1.15)  0.85 "), std::string::npos) << dialog;
    EXPECT_EQ(h.input.Room.CleanCorr.Value(), Real6(0.853).Value());
}

// A coefficient of 4.57 (from the configuration file: the line takes only three characters)
// shows as 4.6 and OK keeps 4.57; the same line typed over takes what was typed, also where
// the text typed is the one shown, and so does a line emptied and typed again.
TEST(NumericLine, AnEditedLineTakesWhatWasTyped) {
    struct Case {
        const char* what;
        const char* typed; // nullptr: the line left alone
        double stored;
    };
    const Case cases[] = {
        {"left alone", nullptr, 4.57},
        {"typed as shown", "4.6", 4.6},
        {"typed anew", "5.5", 5.5},
        {"a comma", "2,5", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogHarness h;
        h.input.Parameters.Pollution[0] = 4.57;
        std::string dialog;
        h.SnapAt(dialog, 69, 16);
        if (c.typed) h.script.Type(c.typed);
        h.script.Enter();
        ASSERT_TRUE(EditParameters(h.app, h.input));
        EXPECT_NE(dialog.find("║      4.6       3.0"), std::string::npos) << dialog;
        EXPECT_EQ(h.input.Parameters.Pollution[0].Value(), Real6(c.stored).Value());
    }
}

// The user types at most MaxLen characters, but the line holds a longer formatted value and
// OK stores it unchanged.
TEST(NumericLine, TypingLimitAndLongerFormattedValues) {
    {
        DialogHarness h;
        h.script.Tab(1).Type("123").Tab().Type("4.567").Enter();
        EXPECT_TRUE(EditRoomData(h.app, h.input));
        EXPECT_EQ(h.input.Room.Month, 12);
        EXPECT_EQ(h.input.Room.IndoorTemp.Value(), Real6(4.56).Value()); // "4.56" of "4.567"
    }
    {
        DialogHarness h;
        h.input.Room.SurroundMass = 9999999.0; // "9999999.0", 9 characters
        h.input.Room.IndoorRise = -20.0;       // "-20.0", 5 characters
        h.script.Enter();
        EXPECT_TRUE(EditRoomData(h.app, h.input));
        EXPECT_EQ(h.input.Room.SurroundMass.Value(), 9999999.0);
        EXPECT_EQ(h.input.Room.IndoorRise.Value(), -20.0);
    }
    {
        // A long value can be deleted and retyped within the limit: nine characters.
        DialogHarness h;
        h.input.Room.SurroundMass = 9999999.0;
        h.script.Tab(8).Key(Keys::kbBack).Type("1234567.89").Enter();
        EXPECT_TRUE(EditRoomData(h.app, h.input));
        EXPECT_EQ(h.input.Room.SurroundMass.Value(), Real6(1234567.8).Value()); // "1234567.8"
    }
    // The longest values of their ranges at their decimals can be typed whole.
    const AcceptCase longest[] = {
        {"temperature behind -12.5", EditInnerWallData, 3, "-12.5", FieldId::TempBehind, -12.5},
        {"temperature behind -30.0", EditInnerWallData, 3, "-30.0", FieldId::TempBehind, -30.0},
        {"indoor rise -19.5", EditRoomData, 3, "-19.5", FieldId::IndoorRise, -19.5},
        {"altitude 10000.0", EditRoomData, 6, "10000.0", FieldId::Altitude, 10000.0},
        {"window U 12.25", EditWindowData, 2, "12.25", FieldId::WindowU, 12.25},
        {"shading depth 45.25", EditWindowData, 7, "45.25", FieldId::ShadeDepthH, 45.25},
    };
    for (const AcceptCase& c : longest) {
        SCOPED_TRACE(c.what);
        DialogHarness h;
        h.script.Tab(c.tabs).Type(c.typed).Enter();
        EXPECT_TRUE(c.edit(h.app, h.input));
        EXPECT_EQ(NumberOf(h.input, c.field), Real6(c.stored).Value());
    }
}

// A line narrower than its typing limit scrolls: the indoor rise shows four of the five
// characters of "-19.5", with the arrow of the hidden start.
TEST(NumericLine, ANarrowLineScrollsToShowTheTypedEnd) {
    DialogHarness h;
    std::string dialog;
    h.script.Tab(3).Type("-19.5");
    h.SnapAt(dialog, 64, 15);
    h.script.Enter();
    EXPECT_TRUE(EditRoomData(h.app, h.input));
    EXPECT_EQ(h.input.Room.IndoorRise.Value(), Real6(-19.5).Value());
    EXPECT_NE(
        dialog.find("Zvyseni ti proti te v K                  \u25C419.5               \u2551"),
        std::string::npos)
        << dialog;
}

// Text lines take their field's length: a job name of 60 characters and a number of 20, no
// more.
TEST(NumericLine, TextLinesStopAtTheirFieldLength) {
    DialogHarness h;
    const std::string name(60, 'N');
    const std::string number(20, '7');
    h.script.Type(name + "xyz").Tab().Type(number + "8").Enter();
    EXPECT_TRUE(EditJobData(h.app, h.input));
    EXPECT_EQ(h.input.Job.JobName, name);
    EXPECT_EQ(h.input.Job.JobNumber, number);
}

} // namespace
