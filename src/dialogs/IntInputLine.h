#pragma once

#include "dialogs/NumberInputLine.h"
#include "model/FieldTable.h"

#include <cstdint>
#include <string>

namespace dvor {

// The input line of an int32 field. Its record slot is a std::int32_t, shown in plain
// decimal.
class TIntInputLine : public TNumberInputLine {
  public:
    TIntInputLine(const TRect& bounds, int maxLen, std::int32_t min, std::int32_t max);
    // The line of a field of the field table, with its typing limit and range.
    TIntInputLine(const TRect& bounds, FieldId field);

    void GetData(TDataSlice data) override;
    void SetData(TDataSlice data) override;

    std::int32_t Min() const { return min_; }
    std::int32_t Max() const { return max_; }

  protected:
    bool Accepts(std::string_view text) const override;
    std::string RangeMessage() const override;

  private:
    std::int32_t min_;
    std::int32_t max_;
};

} // namespace dvor
