/*
 * Tests a single value against its field's description and gives the first fault found as data,
 * with the numbers or the character code its message names.
 */
#include "model/FieldCheck.h"

#include "text/CodePage.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dvor {

// The longest shortest form of a double has 24 characters, so 32 suffice and the error code is not
// looked at.
std::string FaultNumber(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::optional<Fault> NumberFault(FieldId id, double number) {
    const FieldDesc& d = Describe(id);
    if (d.kind == FieldKind::Text) return MakeFault(FaultKind::TextExpected);
    // Finiteness comes first: NaN differs from its own floor and would be told as not whole in an
    // integer field.
    if (!std::isfinite(number)) return MakeFault(FaultKind::NotFinite);
    if (d.kind != FieldKind::Real && number != std::floor(number))
        return MakeFault(FaultKind::NotWhole, {FaultNumber(number)});
    if (!InRange(id, number))
        return MakeFault(FaultKind::Outside,
                         {FaultNumber(number), FaultNumber(d.min), FaultNumber(d.max)});
    return std::nullopt;
}

std::optional<Fault> TextFault(FieldId id, const std::string& text) {
    const FieldDesc& d = Describe(id);
    if (d.kind != FieldKind::Text) return MakeFault(FaultKind::NumberExpected);
    return TextFault(text, d.maxLen);
}

// No control characters and no character the page lacks, as a typed text; the common
// character costs no formatting, as the project reader checks every text of a file with it.
std::optional<Fault> TextFault(std::string_view text, int maxChars) {
    if (CodePage::Length(text) > static_cast<std::size_t>(maxChars))
        return MakeFault(FaultKind::LongerThan, {std::to_string(maxChars)});
    // DecodeUtf8 moves pos past the character it reads, so the loop has no step of its own; a tab
    // ends it with U+0009.
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = CodePage::DecodeUtf8(text, pos);
        const bool control = ch < 0x20 || ch == 0x7F;
        if (!control && CodePage::Holds(ch)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        return MakeFault(control ? FaultKind::ControlCharacter : FaultKind::NotInCodePage, {code});
    }
    return std::nullopt;
}

} // namespace dvor
