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

constexpr int kWidth = 58;
constexpr int kHeight = 16;

TInputLine* Line(TDialog& d, int y, const std::string& label, int maxLen) {
    TInputLine* line = d.Insert(std::make_unique<TInputLine>(TRect(22, y, 55, y + 1), maxLen));
    d.Insert(std::make_unique<TLabel>(TRect(2, y, 22, y + 1), label, line));
    return line;
}

} // namespace

bool EditVariantForm(TProgram& program, VariantForm& form) {
    TDialog d(TRect(0, 0, kWidth, kHeight), "Nova varianta");
    d.options |= ofCentered;
    d.helpCtx = hcVariantDialog;
    TInputLine* first = Line(d, 2, "~N~azev varianty", 40);
    Line(d, 4, "~M~istnosti (* nebo)", 200);
    Line(d, 6, "~D~ruh prvku", 6);
    Line(d, 8, "~P~ole", 20);
    Line(d, 10, "~H~odnota", 20);
    d.Insert(std::make_unique<TStaticText>(TRect(2, 11, 56, 12),
                                           "druh: facade, inner, room; hodnota: 0.35, *0.6, +0.5"));
    d.Insert(std::make_unique<TButton>(TRect(15, 13, 25, 15), "~O~k", cmOK, bfDefault));
    d.Insert(std::make_unique<TButton>(TRect(32, 13, 42, 15), "Zrus", cmCancel, bfNormal));
    first->Select();
    VariantForm edited = form;
    const TDataRecord record(edited.name, edited.rooms, edited.kind, edited.field, edited.value);
    if (program.ExecuteDialog(d, &record) == cmCancel) return false;
    form = edited;
    return true;
}

} // namespace dvor
