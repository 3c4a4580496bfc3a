#include "model/FieldCheck.h"

#include "text/CodePage.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dvor {

std::string FaultNumber(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::optional<std::string> NumberFault(FieldId id, double number) {
    const FieldDesc& d = Describe(id);
    if (d.kind == FieldKind::Text) return std::string("a text expected");
    if (!std::isfinite(number)) return std::string("not a finite number");
    if (d.kind != FieldKind::Real && number != std::floor(number))
        return FaultNumber(number) + " is not a whole number";
    if (!InRange(id, number))
        return FaultNumber(number) + " is outside " + FaultNumber(d.min) + " to " +
               FaultNumber(d.max);
    return std::nullopt;
}

std::optional<std::string> TextFault(FieldId id, const std::string& text) {
    const FieldDesc& d = Describe(id);
    if (d.kind != FieldKind::Text) return std::string("a number expected");
    return TextFault(text, d.maxLen);
}

// No control characters and no character the page lacks, as a typed text; the common
// character costs no formatting, as the project reader checks every text of a file with it.
std::optional<std::string> TextFault(std::string_view text, int maxChars) {
    if (CodePage::Length(text) > static_cast<std::size_t>(maxChars))
        return "longer than " + std::to_string(maxChars) + " characters";
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = CodePage::DecodeUtf8(text, pos);
        const bool control = ch < 0x20 || ch == 0x7F;
        if (!control && CodePage::Holds(ch)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        if (control) return std::string("control character ") + code;
        return std::string("character ") + code + " is not in the code page of the files";
    }
    return std::nullopt;
}

} // namespace dvor
