/*
 * Lays out a form of text lines and ties them to the strings of a VariantForm through a data
 * record. The record knows no names: its entries meet the lines in the order of insertion, so the
 * two orders must agree. The dialog works on a copy, which replaces the caller's form only when
 * the user did not cancel.
 */
#include "dialogs/VariantDialog.h"

#include "help/HelpContexts.h"
#include "tv/Button.h"
#include "tv/DataRecord.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/StaticText.h"
#include "tv/Text.h"

#include <memory>

namespace dvor {

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 19;

TInputLine* Line(TDialog& d, int y, const std::string& label, int width, int maxLen) {
    // width is what the screen shows and maxLen what may be typed: the rooms line is 35 columns
    // wide but takes 200 characters.
    TInputLine* line =
        d.Insert(std::make_unique<TInputLine>(TRect(22, y, 22 + width, y + 1), maxLen));
    d.Insert(std::make_unique<TLabel>(TRect(2, y, 22, y + 1), label, line));
    return line;
}

// A row of a field's name and its value.
void FieldRow(TDialog& d, int y, std::size_t row) {
    // Rows count from 0 and labels from 1: row 0 reads "1 pole", with the digit between the tildes
    // as its shortcut.
    const std::string n = std::to_string(row + 1);
    TInputLine* field = d.Insert(std::make_unique<TInputLine>(TRect(11, y, 33, y + 1), 20));
    d.Insert(std::make_unique<TLabel>(TRect(2, y, 11, y + 1), "~" + n + "~ pole", field));
    // Inserted right after its field's line, as the record adds each field and value in turn.
    TInputLine* value = d.Insert(std::make_unique<TInputLine>(TRect(43, y, 57, y + 1), 20));
    d.Insert(std::make_unique<TLabel>(TRect(34, y, 43, y + 1), "hodnota", value));
}

} // namespace

bool EditVariantForm(TProgram& program, VariantForm& form) {
    TDialog d(TRect(0, 0, kWidth, kHeight), "Nova varianta");
    d.options |= ofCentered;
    d.helpCtx = hcVariantDialog;
    TInputLine* first = Line(d, 2, "~N~azev varianty", 35, 40);
    Line(d, 3, "~M~istnosti (* nebo)", 35, 200);
    Line(d, 4, "~D~ruh prvku", 10, 6);
    Line(d, 5, "~A~zimut od-do", 14, 20);
    Line(d, 6, "~S~klon od-do", 14, 20);
    // Three rows take y 8 to 10; a fifth would fall on the text at 12.
    for (std::size_t row = 0; row < kVariantFormFields; ++row)
        FieldRow(d, 8 + static_cast<int>(row), row);
    d.Insert(std::make_unique<TStaticText>(TRect(2, 12, 58, 13),
                                           "druh: facade, inner, room; hodnota: 0.35, *0.6, +0.5"));
    d.Insert(std::make_unique<TStaticText>(
        TRect(2, 13, 58, 14), "azimut a sklon fasad: 135-225, 315-45; prazdne: kazdy"));
    d.Insert(std::make_unique<TButton>(TRect(16, 15, 26, 17), "~O~k", cmOK, bfDefault));
    d.Insert(std::make_unique<TButton>(TRect(33, 15, 43, 17), "Zrus", cmCancel, bfNormal));
    first->Select();
    VariantForm edited = form;
    // Name, rooms, kind, azimuth and slope, as the lines were inserted above; a line moved there
    // must move here too.
    TDataRecord record(edited.name, edited.rooms, edited.kind, edited.azimuth, edited.slope);
    for (std::size_t row = 0; row < kVariantFormFields; ++row)
        record.Add(edited.fields[row]).Add(edited.values[row]);
    if (program.ExecuteDialog(d, &record) == cmCancel) return false;
    form = edited;
    return true;
}

} // namespace dvor
