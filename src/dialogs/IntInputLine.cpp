/*
 * Puts a 32-bit record slot on screen as decimal text, reads it back, and tests typed text against
 * inclusive bounds. The inherited Valid calls Accepts and, on a refusal, shows RangeMessage.
 */
#include "dialogs/IntInputLine.h"

#include "dialogs/NumberSyntax.h"

namespace dvor {

TIntInputLine::TIntInputLine(const TRect& bounds, int maxLen, std::int32_t min, std::int32_t max)
    : TNumberInputLine(bounds, maxLen), min_(min), max_(max) {}

TIntInputLine::TIntInputLine(const TRect& bounds, FieldId field)
    : TIntInputLine(bounds, Describe(field).maxLen, static_cast<std::int32_t>(Describe(field).min),
                    static_cast<std::int32_t>(Describe(field).max)) {}

void TIntInputLine::SetData(TDataSlice data) {
    SetText(std::to_string(data[0].As<std::int32_t>()));
    SelectAll(true);
}

void TIntInputLine::GetData(TDataSlice data) {
    // Text that does not parse leaves the slot as it was, and the range is not tested here. Typing
    // "$1F" stores 31, which SetData later shows as "31".
    if (const std::optional<std::int32_t> value = ParseIntText(Text()))
        data[0].As<std::int32_t>() = *value;
}

bool TIntInputLine::Accepts(std::string_view text) const {
    const std::optional<std::int32_t> value = ParseIntText(text);
    return value && *value >= min_ && *value <= max_;
}

std::string TIntInputLine::RangeMessage() const {
    return "Musi to byt CELE cislo od " + std::to_string(min_) + " do " + std::to_string(max_) +
           ".";
}

} // namespace dvor
