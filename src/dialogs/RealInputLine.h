#pragma once

#include "dialogs/NumberInputLine.h"
#include "model/FieldTable.h"
#include "model/Real6.h"

#include <cstdint>
#include <string>

namespace dvor {

// The input line of a Real6 field. Its record slot is a Real6. A comma may stand for the
// decimal point ("26,5" is 26.5). The value is shown in
// fixed-point with Decimals decimals, padded on the left with blanks to at least Width
// characters, even where that is longer than the typing limit. The value stored is always
// the one read from the text, so an untouched line stores the value as shown.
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
    bool Accepts(std::string_view text) const override;
    std::string RangeMessage() const override;

  private:
    Real6 min_;
    Real6 max_;
    std::int16_t width_;
    std::int16_t decimals_;
};

} // namespace dvor
