#pragma once

#include "model/FieldTable.h"
#include "model/Input.h"
#include "text/CodePage.h"
#include "tv/DataRecord.h"
#include "tv/Dialog.h"

#include <memory>
#include <string>
#include <vector>

namespace dvor {

class TProgram;

// The hint line below the buttons of the input dialogs.
inline constexpr const char* kFieldHint = "Dalsi pole-\"Tab\",predchozi-\"Shift-Tab\"";

// Builds an input dialog: a dialog centred on the desktop with its title and help context,
// whose fields are inserted with their labels, and the data record that goes with it. A
// field's line and its record slot are made at the same moment from the field table, so the
// record follows the insertion order and every line takes its typing limit, range and format
// from the one table.
class InputDialogBuilder {
  public:
    InputDialogBuilder(Input& input, int width, int height, std::string title, THelpCtx helpCtx);

    // The input line of a field, then its label linked to it. The line's kind (text, integer
    // or real) is the field's. index selects the month of Pollution.
    TView* Field(FieldId id, const TRect& line, const TRect& label, std::string labelText,
                 int index = 0);
    // Check boxes holding the bits of a word field.
    TView* CheckBoxes(FieldId id, const TRect& bounds, std::vector<std::string> items);
    // A heading or a unit.
    void Text(const TRect& bounds, std::string text);
    // "~O~k" (cmOK, the default button) and "Zrus" (cmCancel).
    void Buttons(const TRect& ok, const TRect& cancel);
    // The one-line hint below the buttons.
    void Hint(const TRect& bounds, std::string text = kFieldHint);

    // Focuses the first field and runs the dialog modally on the desktop with the record's
    // values. After OK the shown values are stored and the answer is true; after Cancel, Esc
    // or the close box nothing is stored and the answer is false. A dialog that the program
    // refuses to open changes nothing and answers true, so its caller goes on as after OK.
    // A given first view takes the focus instead of the first field.
    bool Run(TProgram& program, TView* first = nullptr);

    TDialog& Dialog() { return *dialog_; }
    const TDataRecord& Record() const { return record_; }

  private:
    Input& input_;
    std::unique_ptr<TDialog> dialog_;
    TDataRecord record_;
};

} // namespace dvor
