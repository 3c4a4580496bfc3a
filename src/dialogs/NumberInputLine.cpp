/*
 * Makes a numeric line pass its derived class's Accepts before TInputLine::Valid is asked.
 */
#include "dialogs/NumberInputLine.h"

#include "tv/MessageBox.h"
#include "tv/Program.h"

namespace dvor {

bool TNumberInputLine::Valid(TCommand command) {
    if (command == cmCancel || command == cmValid) return TInputLine::Valid(command);
    // Must precede Accepts, because the parsers reject an empty text; a range without 0 still
    // refuses it.
    if (Text().empty()) SetText("0");
    if (!Accepts(Text())) {
        Select();
        if (TProgram* program = Program())
            MessageBox(*program, RangeMessage(), mfError | mfOKButton);
        SelectAll(true);
        return false;
    }
    return TInputLine::Valid(command);
}

} // namespace dvor
