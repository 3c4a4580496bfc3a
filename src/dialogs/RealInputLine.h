#pragma once

#include "dialogs/NumberInputLine.h"
#include "model/FieldTable.h"
#include "model/Real6.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dvor {

// The input line of a Real6 field. Its record slot is a Real6. A comma may stand for the
// decimal point ("26,5" is 26.5). The value is shown in
// fixed-point with Decimals decimals, padded on the left with blanks to at least Width
// characters, even where that is longer than the typing limit. A line the user did not edit
// stores the exact value it was given, however many more decimals that holds than it shows;
// an edited line stores the value read from its text.
class TRealInputLine : public TNumberInputLine {
  public:
    TRealInputLine(const TRect& bounds, int maxLen, Real6 min, Real6 max, std::int16_t width,
                   std::int16_t decimals);
    // The line of a field of the field table, with its typing limit, range and format.
    TRealInputLine(const TRect& bounds, FieldId field);

    void GetData(TDataSlice data) override;
    void SetData(TDataSlice data) override;

    Real6 Min() const { return min_; }
    Real6 Max() const { return max_; }
    std::int16_t Width() const { return width_; }
    std::int16_t Decimals() const { return decimals_; }
    // A value in the line's format.
    std::string Format(double value) const;

  protected:
    // The value the line stands for: the given one while it is not edited, else its text's.
    std::optional<Real6> Value(std::string_view text) const;
    bool Accepts(std::string_view text) const override;
    std::string RangeMessage() const override;

  private:
    Real6 min_;
    Real6 max_;
    std::int16_t width_;
    std::int16_t decimals_;
    // The value SetData gave, kept while the user leaves the line alone.
    Real6 given_;
};

} // namespace dvor
