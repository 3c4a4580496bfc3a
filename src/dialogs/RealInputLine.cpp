/*
 * Shows a Real6 as fixed-point text and reads typed text back, keeping the exact value beside the
 * rounded text. SetData stores both and clears the edit mark. GetData and Accepts both go through
 * Value, so the number checked is the number stored.
 */
#include "dialogs/RealInputLine.h"

#include "dialogs/NumberSyntax.h"
#include "text/NumberFormat.h"

namespace dvor {

namespace {

// Czech users write the decimal point as a comma: "26,5" is read as "26.5".
std::optional<Real6> ParseTypedReal(std::string_view text) {
    std::string withPoint(text);
    // Only the first comma is changed: "1,2,3" becomes "1.2,3", which ParseRealText refuses.
    if (const std::size_t comma = withPoint.find(','); comma != std::string::npos)
        withPoint[comma] = '.';
    return ParseRealText(withPoint);
}

} // namespace

TRealInputLine::TRealInputLine(const TRect& bounds, int maxLen, Real6 min, Real6 max,
                               std::int16_t width, std::int16_t decimals)
    : TNumberInputLine(bounds, maxLen), min_(min), max_(max), width_(width), decimals_(decimals) {}

TRealInputLine::TRealInputLine(const TRect& bounds, FieldId field)
    : TRealInputLine(bounds, Describe(field).maxLen, Describe(field).min, Describe(field).max,
                     static_cast<std::int16_t>(Describe(field).width),
                     static_cast<std::int16_t>(Describe(field).decimals)) {}

std::string TRealInputLine::Format(double value) const {
    return FixedField(value, width_, decimals_);
}

void TRealInputLine::SetData(TDataSlice data) {
    given_ = data[0].As<Real6>();
    SetText(Format(given_));
    SelectAll(true);
    // Last, so that the line counts as unedited after the text has been set, and Value answers
    // given_.
    ForgetEdits();
}

std::optional<Real6> TRealInputLine::Value(std::string_view text) const {
    // With one decimal, 26.54 is shown as "26.5"; left alone, the line still gives 26.54.
    if (!Edited()) return given_;
    return ParseTypedReal(text);
}

void TRealInputLine::GetData(TDataSlice data) {
    // The dialog asks only after Valid accepted the text; a text that is no number leaves the
    // field alone.
    if (const std::optional<Real6> value = Value(Text())) data[0].As<Real6>() = *value;
}

bool TRealInputLine::Accepts(std::string_view text) const {
    const std::optional<Real6> value = Value(text);
    // Both limits are allowed values. A given value outside them is refused even when the user did
    // not touch it.
    return value && *value >= min_ && *value <= max_;
}

std::string TRealInputLine::RangeMessage() const {
    return "Musi to byt cislo od " + Format(min_) + " do " + Format(max_);
}

} // namespace dvor
