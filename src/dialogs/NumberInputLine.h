#pragma once

#include "tv/InputLine.h"

#include <string>
#include <string_view>

namespace dvor {

// What the real and the integer input lines share: the check before their dialog closes.
// On any command but cmCancel and cmValid an empty text becomes "0"; a text that is not a
// number within the line's range is refused: the line takes the focus, an error box shows
// the range, and afterwards the whole text is selected.
class TNumberInputLine : public TInputLine {
  public:
    bool Valid(TCommand command) override;

  protected:
    using TInputLine::TInputLine;

    // Whether the text is a number of the line's syntax within its range.
    virtual bool Accepts(std::string_view text) const = 0;
    // The message of a refusal.
    virtual std::string RangeMessage() const = 0;
};

} // namespace dvor
