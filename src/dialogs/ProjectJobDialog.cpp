/*
 * Shows three prefilled text lines in a modal box and hands back what they hold once the user
 * confirms. The Line helper adds each line with its label, and the box owns both, so the pointers
 * kept here are good only while the box lives. Texts and edit flags are copied out together, after
 * the box has closed.
 */
#include "dialogs/ProjectJobDialog.h"

#include "dialogs/InputDialogBuilder.h"
#include "help/HelpContexts.h"
#include "model/FieldTable.h"
#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

#include <memory>

namespace dvor {

namespace {

TInputLine* Line(TDialog& box, const TRect& line, const TRect& label, const char* text, int maxLen,
                 const std::string& value) {
    // The line goes in before its label, because the label is built with a pointer to it.
    TInputLine* input = box.Insert(std::make_unique<TInputLine>(line, maxLen));
    box.Insert(std::make_unique<TLabel>(label, text, input));
    input->SetText(value);
    input->SelectAll(true);
    return input;
}

} // namespace

bool EditProjectJobDialog(TProgram& program, ProjectJobFields& fields, int authorMaxLen) {
    TDialog box(TRect(0, 0, 60, 16), "Udaje o zakazce");
    box.options |= ofCentered;
    box.helpCtx = hcProjectJob;
    // The limits of the name and the number come from the field table; the author's is the
    // caller's.
    TInputLine* name = Line(box, {2, 3, 57, 4}, {2, 2, 13, 3}, "Nazev akce",
                            Describe(FieldId::JobName).maxLen, fields.jobName);
    TInputLine* number = Line(box, {2, 6, 22, 7}, {2, 5, 18, 6}, "Zakazkove cislo",
                              Describe(FieldId::JobNumber).maxLen, fields.jobNumber);
    TInputLine* author =
        Line(box, {2, 9, 57, 10}, {2, 8, 13, 9}, "Vypracoval", authorMaxLen, fields.author);
    box.Insert(std::make_unique<TButton>(TRect(15, 11, 25, 13), "~O~k", cmOK, bfDefault));
    box.Insert(std::make_unique<TButton>(TRect(28, 11, 38, 13), "Zrus", cmCancel, bfNormal));
    box.Insert(std::make_unique<TStaticText>(TRect(2, 13, 58, 14),
                                             "Nazev a cislo dostanou vsechny mistnosti projektu"));
    box.Insert(std::make_unique<TStaticText>(TRect(2, 14, 50, 15), kFieldHint));
    name->Select();
    // Leaving here, before the first assignment, is what keeps fields unchanged when the box ends
    // with another command.
    if (program.DeskTop()->ExecView(box) != cmOK) return false;
    fields.jobName = name->Text();
    fields.jobNumber = number->Text();
    fields.author = author->Text();
    // The lines themselves tell whether they were edited; the texts are not compared with the old
    // ones.
    fields.jobNameEdited = name->Edited();
    fields.jobNumberEdited = number->Edited();
    fields.authorEdited = author->Edited();
    return true;
}

} // namespace dvor
