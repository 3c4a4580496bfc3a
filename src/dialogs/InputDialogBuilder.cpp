/*
 * Assembles a dialog for editing fields of an Input and runs it. Each call to Field or CheckBoxes
 * inserts a view and adds the matching field to record_, and Run hands dialog and record to the
 * program together. The calls must therefore come before Run, and their order fixes the order of
 * both views and record.
 */
#include "dialogs/InputDialogBuilder.h"

#include "dialogs/IntInputLine.h"
#include "dialogs/RealInputLine.h"
#include "tv/Button.h"
#include "tv/CheckBoxes.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

#include <stdexcept>
#include <variant>

namespace dvor {

namespace {

// Picks the view from the field's description; check boxes throw, because they need item texts and
// are built by CheckBoxes instead.
std::unique_ptr<TView> MakeLine(const TRect& bounds, FieldId id) {
    const FieldDesc& desc = Describe(id);
    switch (desc.kind) {
    case FieldKind::Text:
        return std::make_unique<TInputLine>(bounds, desc.maxLen);
    case FieldKind::Int:
        return std::make_unique<TIntInputLine>(bounds, id);
    case FieldKind::Real:
        return std::make_unique<TRealInputLine>(bounds, id);
    case FieldKind::CheckBoxes:
        break;
    }
    throw std::logic_error("a field of check boxes has no input line");
}

} // namespace

InputDialogBuilder::InputDialogBuilder(Input& input, int width, int height, std::string title,
                                       THelpCtx helpCtx)
    : input_(input),
      dialog_(std::make_unique<TDialog>(TRect(0, 0, width, height), std::move(title))) {
    dialog_->options |= ofCentered;
    dialog_->helpCtx = helpCtx;
}

TView* InputDialogBuilder::Field(FieldId id, const TRect& line, const TRect& label,
                                 std::string labelText, int index) {
    TView* view = dialog_->Insert(MakeLine(line, id));
    // Added right after its view, so that record_ lists the fields in the order of their views.
    // The dvor:: prefix is needed because this method hides the free function of the same name.
    std::visit([this](auto* field) { record_.Add(*field); }, dvor::Field(input_, id, index));
    dialog_->Insert(std::make_unique<TLabel>(label, std::move(labelText), view));
    return view;
}

TView* InputDialogBuilder::CheckBoxes(FieldId id, const TRect& bounds,
                                      std::vector<std::string> items) {
    TView* view = dialog_->Insert(std::make_unique<TCheckBoxes>(bounds, std::move(items)));
    // std::get throws when the field is not a std::uint16_t, so an id of another kind fails here.
    record_.Add(*std::get<std::uint16_t*>(dvor::Field(input_, id)));
    return view;
}

void InputDialogBuilder::Text(const TRect& bounds, std::string text) {
    dialog_->Insert(std::make_unique<TStaticText>(bounds, std::move(text)));
}

void InputDialogBuilder::Buttons(const TRect& ok, const TRect& cancel) {
    dialog_->Insert(std::make_unique<TButton>(ok, "~O~k", cmOK, bfDefault));
    dialog_->Insert(std::make_unique<TButton>(cancel, "Zrus", cmCancel, bfNormal));
}

void InputDialogBuilder::Hint(const TRect& bounds, std::string text) {
    Text(bounds, std::move(text));
}

bool InputDialogBuilder::Run(TProgram& program, TView* first) {
    dialog_->SelectFirst();
    // Overrides the default choice of SelectFirst; with a null first that choice stands.
    if (first) first->Select();
    if (!program.ValidView(*dialog_)) return true;
    return program.ExecuteDialog(*dialog_, &record_) != cmCancel;
}

} // namespace dvor
