#include "reports/DocumentText.h"

#include "reports/ReportText.h"

#include <array>

namespace dvor {

namespace {

// The text with `plain` at its end replaced by `accented`; unchanged when it does not end so.
std::string ReplaceEnd(std::string text, const std::string& plain, const std::string& accented) {
    if (text.size() >= plain.size() &&
        text.compare(text.size() - plain.size(), plain.size(), plain) == 0)
        text.replace(text.size() - plain.size(), plain.size(), accented);
    return text;
}

} // namespace

std::string DocumentMonthName(std::int32_t month) {
    static constexpr std::array<const char*, 12> kNames = {
        "Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
        "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
    if (month < 1 || month > 12) return "Neznámý měsíc";
    return kNames[static_cast<std::size_t>(month - 1)];
}

std::string DocumentGoverningMonthHead(std::span<const int> months) {
    std::string head = GoverningMonthHead(months);
    for (const auto& [plain, accented] :
         {std::pair<std::string, std::string>{"rozhodujici mesic", "rozhodující měsíc"},
          {"mesic", "měsíc"}})
        if (head.starts_with(plain)) return accented + head.substr(plain.size());
    return head;
}

std::vector<int> SweptMonths(std::span<const std::vector<RoomMonth>> rooms) {
    std::vector<int> months;
    if (!rooms.empty())
        for (const RoomMonth& m : rooms.front())
            months.push_back(m.month);
    return months;
}

LoadChart DocumentChart(LoadChart chart) {
    // The shared titles end in a month's name or in "maxima mesicu"; what comes before is the
    // job's and the room's names as typed.
    chart.title = ReplaceEnd(chart.title, "maxima mesicu", "maxima měsíců");
    for (std::int32_t month = 1; month <= 12; ++month) {
        if (chart.title == MonthName(month)) chart.title = DocumentMonthName(month);
        chart.title =
            ReplaceEnd(chart.title, " - " + MonthName(month), " - " + DocumentMonthName(month));
        chart.maxText = ReplaceEnd(chart.maxText, "v mesici " + MonthName(month),
                                   "v měsíci " + DocumentMonthName(month));
    }
    if (chart.xTitle == "mesic") chart.xTitle = "měsíc";
    return chart;
}

} // namespace dvor
