/*
 * Supplies the reports with Czech month names, the head over governing months, and texts brought
 * to a fixed column width. The functions keep no state and return a new string. Both fitting
 * functions step through UTF-8 with CodePage::DecodeUtf8, so a cut falls between characters and
 * not inside one.
 */
#include "reports/ReportText.h"

#include "text/CodePage.h"

#include <algorithm>
#include <array>

namespace dvor {

std::string MonthName(std::int32_t month) {
    static constexpr std::array<const char*, 12> kNames = {
        "Leden",    "Unor",  "Brezen", "Duben", "Kveten",   "Cerven",
        "Cervenec", "Srpen", "Zari",   "Rijen", "Listopad", "Prosinec"};
    if (month < 1 || month > 12) return "Neznamy mesic";
    return kNames[static_cast<std::size_t>(month - 1)];
}

std::string GoverningMonthHead(std::span<const int> months) {
    if (months.size() == 1) return "mesic";
    if (months.size() == 12) return "rozhodujici mesic";
    std::string list;
    for (std::size_t i = 0; i < months.size();) {
        // Months 1,7,8,9 give "1" in the first pass, then last moves from 7 on to 9 and ",7-9"
        // follows. A run of two is also written with a dash, as "7-8".
        std::size_t last = i; // the run of consecutive months from i
        while (last + 1 < months.size() && months[last + 1] == months[last] + 1)
            ++last;
        if (!list.empty()) list += ',';
        list += std::to_string(months[i]);
        if (last > i) list += '-' + std::to_string(months[last]);
        i = last + 1;
    }
    return "rozhodujici mesic (" + list + ")";
}

std::string MonthAbbreviation(std::int32_t month) {
    static constexpr std::array<const char*, 12> kNames = {
        "Led", "Uno", "Bre", "Dub", "Kve", "Cvn", "Cvc", "Srp", "Zar", "Rij", "Lis", "Pro"};
    if (month < 1 || month > 12) return "???";
    return kNames[static_cast<std::size_t>(month - 1)];
}

namespace {

// The last `count` characters of a UTF-8 text of `length` characters.
std::string_view LastCharacters(std::string_view text, std::size_t length, std::size_t count) {
    // Needs length >= count: both are unsigned, so the difference would otherwise wrap round.
    // FitText calls it only for a text longer than the width.
    std::size_t pos = 0;
    for (std::size_t skipped = 0; skipped < length - count; ++skipped)
        CodePage::DecodeUtf8(text, pos);
    return text.substr(pos);
}

} // namespace

std::string FitText(std::string_view text, int width) {
    // Clamped before use as a size, so a negative width counts as 0.
    const auto w = static_cast<std::size_t>(std::clamp(width, 0, 255));
    const std::size_t length = CodePage::Length(text);
    if (length <= w) return std::string(text) + std::string(w - length, ' ');
    // "Kancelar 12" has 11 characters; at width 8 it becomes "...ar 12".
    if (w > 3) return "..." + std::string(LastCharacters(text, length, w - 3));
    return std::string(LastCharacters(text, length, w));
}

std::string FitTextStart(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(std::clamp(width, 0, 255));
    std::string out;
    std::size_t pos = 0;
    std::size_t count = 0;
    // Ends at the width or at the end of the text, so count never exceeds w and the padding below
    // cannot wrap.
    for (; count < w && pos < text.size(); ++count) {
        const std::size_t start = pos;
        CodePage::DecodeUtf8(text, pos);
        out.append(text.substr(start, pos - start));
    }
    return out + std::string(w - count, ' ');
}

} // namespace dvor
