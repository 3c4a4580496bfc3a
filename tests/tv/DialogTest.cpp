/*
 * Drives a modal dialog from queued keys and clicks and checks what is drawn, which view has the
 * focus, which command ends it and what reaches the record. A test first queues its script, with
 * steps that note the state in between, then Run lets the dialog consume it up to the event that
 * closes it. The fixture's record feeds the controls at the start and takes their values back
 * after OK, while cancelling leaves it as it was.
 */
#include "TestApp.h"

#include "tv/Button.h"
#include "tv/CheckBoxes.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/StaticText.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// A line that refuses OK while its text is "bad", taking the focus as the numeric lines do.
class PickyLine : public TInputLine {
  public:
    using TInputLine::TInputLine;
    // Counts the questions about cmOK only; other commands return before the count.
    int asked = 0;
    bool Valid(TCommand command) override {
        if (command != cmOK) return true;
        ++asked;
        if (Text() != "bad") return true;
        // Brings the focus to the refused line, so that the next typing goes into the text to be
        // corrected.
        Select();
        return false;
    }
};

struct Record {
    std::string name = "Akce";
    std::string number = "Z-1";
    std::uint16_t options = 0x0001;
};

// A job dialog: two lines with labels, check boxes, the two buttons and the hint.
struct JobDialog {
    // The origin is only a start: ofCentered moves the dialog to column (80 - 50) / 2 = 15 and, on
    // the 23 desktop rows that begin at row 1, to row 1 + (23 - 14) / 2 = 5. A control at local x,
    // y is therefore clicked at x + 15, y + 5.
    TDialog dialog{TRect(0, 0, 50, 14), "Zakazka"};
    // These pointers do not own their views: the dialog does, so they hold only as long as it
    // keeps them.
    PickyLine* name;
    PickyLine* number;
    TLabel* numberLabel;
    TCheckBoxes* options;
    TButton* ok;
    TButton* cancel;

    // The order of insertion is both the Tab order and the order in which the data slots are
    // handed out. A label comes after its line because it needs the line's pointer.
    JobDialog() {
        dialog.options |= ofCentered;
        dialog.helpCtx = 2;
        name = dialog.Insert(std::make_unique<PickyLine>(TRect(2, 3, 40, 4), 30));
        dialog.Insert(std::make_unique<TLabel>(TRect(2, 2, 14, 3), "~N~azev akce", name));
        number = dialog.Insert(std::make_unique<PickyLine>(TRect(2, 6, 22, 7), 10));
        numberLabel =
            dialog.Insert(std::make_unique<TLabel>(TRect(2, 5, 18, 6), "Zakazkove cislo", number));
        options = dialog.Insert(std::make_unique<TCheckBoxes>(
            TRect(2, 8, 30, 10), std::vector<std::string>{"~P~ocitat zateze", "~U~kladat"}));
        ok = dialog.Insert(
            std::make_unique<TButton>(TRect(10, 10, 20, 12), "~O~k", cmOK, bfDefault));
        cancel = dialog.Insert(
            std::make_unique<TButton>(TRect(23, 10, 33, 12), "Zrus", cmCancel, bfNormal));
        dialog.Insert(std::make_unique<TStaticText>(TRect(2, 12, 48, 13),
                                                    "Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\""));
        dialog.SelectFirst();
    }
};

class DialogTest : public ::testing::Test {
  protected:
    // The order of the members matters: app is built on screen and input, and data on the fields
    // of rec, so each is declared after what it refers to.
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
    JobDialog job;
    Record rec;
    TDataRecord data{rec.name, rec.number, rec.options};

    // Runs the script queued so far and returns the command that ended the dialog. After OK the
    // new values are found in rec, since data refers to its fields.
    TCommand Run() { return app.ExecuteDialog(job.dialog, &data); }
};

TEST_F(DialogTest, SnapshotShowsEveryControlWithItsData) {
    job.dialog.SetData(data.Slots());
    app.DeskTop()->InsertView(job.dialog);
    job.dialog.SelectFirst();
    app.Redraw();
    // Centred on the desktop (rows 1 to 23): columns 15 to 64, rows 5 to 18.
    EXPECT_SCREEN(Area(screen, 15, 5, 65, 18),
                  {
                      "╔═[■]═══════════════ Zakazka ════════════════════╗",
                      "║                                                ║",
                      "║  Nazev akce                                    ║",
                      "║  Akce                                          ║",
                      "║                                                ║",
                      "║  Zakazkove cislo                               ║",
                      "║  Z-1                                           ║",
                      "║                                                ║",
                      "║  [X] Pocitat zateze                            ║",
                      "║  [ ] Ukladat                                   ║",
                      "║            Ok    ▄     Zrus   ▄                ║",
                      "║          ▀▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀▀                ║",
                      "║ Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"         ║",
                      "╚════════════════════════════════════════════════╝",
                  });
    // The focused line shows its whole text selected, its label is lit, the default button
    // is highlighted, and the dialog casts a shadow.
    EXPECT_EQ(screen.At(18, 8).attr, 0x2F);  // "A" of Akce, selected
    EXPECT_EQ(screen.At(17, 8).attr, 0x1F);  // the line's blank before the text
    EXPECT_EQ(screen.At(18, 7).attr, 0x7E);  // hot letter of the lit label
    EXPECT_EQ(screen.At(19, 7).attr, 0x7F);  // label of the focused line
    EXPECT_EQ(screen.At(18, 10).attr, 0x70); // label of the other line
    EXPECT_EQ(screen.At(29, 15).attr, 0x2B); // default button
    EXPECT_EQ(screen.At(41, 15).attr, 0x20); // plain button
    EXPECT_EQ(screen.At(65, 6).attr, 0x08);  // shadow right of the dialog
    EXPECT_EQ(screen.At(20, 19).attr, 0x08); // shadow below it
    EXPECT_TRUE(screen.CursorVisible());
    EXPECT_EQ(screen.CursorX(), 22); // after "Akce"
    EXPECT_EQ(screen.CursorY(), 8);
    // The fixture destroys job before app, so the dialog is taken off the desktop while both still
    // exist.
    app.DeskTop()->Remove(&job.dialog);
}

TEST_F(DialogTest, TabAndShiftTabFollowInsertionOrder) {
    std::vector<TView*> seen;
    auto note = [&] { seen.push_back(job.dialog.Current()); };
    // Notes the starting focus before the first key, which makes eight entries: this one, five
    // after Tab and two after Shift-Tab.
    input.Then(note);
    for (int i = 0; i < 5; ++i)
        input.Key(Keys::kbTab).Then(note);
    for (int i = 0; i < 2; ++i)
        input.Key(Keys::kbShiftTab).Then(note);
    input.Key(Keys::kbEsc);
    EXPECT_EQ(Run(), cmCancel);
    // Five Tabs go once round the five controls and back to name; the labels and the hint are
    // passed over. The two Shift-Tabs then step back round the same ring to cancel and ok.
    std::vector<TView*> expected = {job.name,   job.number, job.options, job.ok,
                                    job.cancel, job.name,   job.cancel,  job.ok};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonFromAnyLine) {
    input.Type("Nova akce").Key(Keys::kbTab).Type("Z-77").Key(Keys::kbEnter);
    EXPECT_EQ(Run(), cmOK);
    EXPECT_EQ(rec.name, "Nova akce");
    EXPECT_EQ(rec.number, "Z-77");
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesThatButton) {
    // Shift-Tab from the first line wraps round to the Cancel button, so Enter gives cmCancel
    // although OK is the default.
    input.Type("Nova").Key(Keys::kbShiftTab).Key(Keys::kbEnter);
    EXPECT_EQ(Run(), cmCancel);
    EXPECT_EQ(rec.name, "Akce");
}

TEST_F(DialogTest, EscEndsWithCancelWithoutAskingAnyView) {
    rec.name = "bad";
    input.Type("bad").Key(Keys::kbEsc);
    EXPECT_EQ(Run(), cmCancel);
    // The text "bad" would be refused on OK, so a count of 0 shows that the line was not asked
    // about cmOK.
    EXPECT_EQ(job.name->asked, 0);
    EXPECT_EQ(rec.name, "bad");
    EXPECT_EQ(rec.number, "Z-1");
}

TEST_F(DialogTest, CloseBoxAndCancelButtonEndWithCancelWithoutAsking) {
    // The dialog's top-left corner is at (15, 5); its close box at columns 17 to 19, the
    // cancel button at columns 38 to 47 of rows 15 and 16.
    input.Type("bad").Click(18, 5);
    EXPECT_EQ(Run(), cmCancel);
    input.Type("bad").Click(41, 15);
    EXPECT_EQ(Run(), cmCancel);
    EXPECT_EQ(job.name->asked, 0);
    EXPECT_EQ(rec.name, "Akce");
}

TEST_F(DialogTest, OkAsksEveryViewAndStaysOpenWhileOneRefuses) {
    rec.name = "bad";
    rec.number = "bad";
    std::vector<TView*> focusAfterRefusal;
    input.Key(Keys::kbEnter)
        .Then([&] { focusAfterRefusal.push_back(job.dialog.Current()); })
        .Type("fine")
        .Key(Keys::kbEnter)
        .Then([&] { focusAfterRefusal.push_back(job.dialog.Current()); })
        .Type("also fine")
        .Key(Keys::kbEnter);
    EXPECT_EQ(Run(), cmOK);
    EXPECT_EQ(focusAfterRefusal, (std::vector<TView*>{job.name, job.number}));
    // The first Enter stops at name, so number is not asked. The second asks name again and is
    // refused by number, and the third asks both: 3 for name, 2 for number.
    EXPECT_EQ(job.name->asked, 3);
    EXPECT_EQ(job.number->asked, 2);
    EXPECT_EQ(rec.name, "fine");
    EXPECT_EQ(rec.number, "also fine");
}

TEST_F(DialogTest, CheckBoxesToggleBySpaceHotKeyAndClick) {
    // Focus the boxes, Space toggles the first, the hot letter U the second, a click on the
    // first toggles it back.
    input.Key(Keys::kbTab).Key(Keys::kbTab).Type(" ").Key(Keys::Alt('U'));
    input.Click(19, 13).Key(Keys::kbEnter);
    EXPECT_EQ(Run(), cmOK);
    // From 1, Space clears bit 0 (giving 0), Alt-U sets bit 1 (2) and the click sets bit 0 again
    // (3).
    EXPECT_EQ(rec.options, 0x0003);
}

TEST_F(DialogTest, LabelHotKeyAndClickFocusTheirLines) {
    std::vector<TView*> seen;
    input.Key(Keys::kbTab).Then([&] { seen.push_back(job.dialog.Current()); });
    input.Key(Keys::Alt('N')).Then([&] { seen.push_back(job.dialog.Current()); });
    // Column 20, row 10 is local 5, 5, inside numberLabel, whose text marks no hot letter.
    input.Click(20, 10).Then([&] { seen.push_back(job.dialog.Current()); });
    input.Key(Keys::kbEsc);
    Run();
    EXPECT_EQ(seen, (std::vector<TView*>{job.number, job.name, job.number}));
}

TEST_F(DialogTest, SetDataAndGetDataPassEachControlItsSlice) {
    job.dialog.SetData(data.Slots());
    EXPECT_EQ(job.name->Text(), "Akce");
    EXPECT_EQ(job.number->Text(), "Z-1");
    EXPECT_EQ(job.options->Value(), 0x0001);
    // The dialog holds eight views but needs three slots: the labels, the buttons and the hint
    // take none.
    EXPECT_EQ(job.dialog.DataSize(), 3u);

    job.name->SetText("Jina");
    job.options->SetValue(0x0002);
    Record out;
    TDataRecord outData{out.name, out.number, out.options};
    job.dialog.GetData(outData.Slots());
    EXPECT_EQ(out.name, "Jina");
    EXPECT_EQ(out.number, "Z-1");
    EXPECT_EQ(out.options, 0x0002);
}

TEST_F(DialogTest, RecordsThatDoNotFitTheControlsAreRefused) {
    int wrongType = 0;
    // The type of a slot must match as well as the count: here an int stands where the number line
    // expects a string.
    TDataRecord mismatched{rec.name, wrongType, rec.options};
    EXPECT_THROW(job.dialog.SetData(mismatched.Slots()), std::logic_error);
    TDataRecord tooShort{rec.name, rec.number};
    EXPECT_THROW(job.dialog.GetData(tooShort.Slots()), std::logic_error);
}

TEST_F(DialogTest, TheFocusedViewGivesTheHelpContext) {
    job.name->helpCtx = 40;
    THelpCtx inName = 0, inNumber = 0;
    input.Then([&] { inName = app.GetHelpCtx(); })
        .Key(Keys::kbTab)
        .Then([&] { inNumber = app.GetHelpCtx(); })
        .Key(Keys::kbEsc);
    Run();
    EXPECT_EQ(inName, 40);
    EXPECT_EQ(inNumber, 2); // the line has none: the dialog's
}

} // namespace
