#include "batch/BatchUsageText.h"

#include "batch/BatchOptionTable.h"

#include <algorithm>
#include <array>

namespace dvor {

namespace {

using enum BatchValue;

// A part of a usage template and the form whose rows give its options' values.
struct UsagePart {
    std::string_view words;
    BatchForm form;
};

// The usage of each line of --help, in its order: the option names and fixed words.
struct UsageTemplate {
    BatchForm form;
    std::array<UsagePart, 3> parts;
};

constexpr std::array kTemplates = {
    UsageTemplate{kFormRoom,
                  {{{"--batch [--config] [--report] [--format] [--csv] [--explain] [-o] ROOM.DAT "
                     "[ITEM ...]",
                     kFormRoom}}}},
    UsageTemplate{kFormRoomPdf, {{{"--batch ... --format -o ROOM.DAT [ITEM ...]", kFormRoomPdf}}}},
    UsageTemplate{
        kFormRoomChart,
        {{{"--batch ... --chart --format [--size] -o ROOM.DAT [ITEM ...]", kFormRoomChart}}}},
    UsageTemplate{kFormRoomPrint,
                  {{{"--batch ... --print [--print-format] ROOM.DAT [ITEM ...]", kFormRoomPrint}}}},
    UsageTemplate{
        kFormProject,
        {{{"--batch --project [--months] [--config] [--report] [--format] [--csv] [--explain] "
           "[--author]",
           kFormProject},
          {"[--chart --format]", kFormProjectChart},
          {"[--variants] [--advise] [--threads] [--rooms] [-o]", kFormProject}}}},
    UsageTemplate{kFormToProject,
                  {{{"--batch --to-project ROOM.DAT [ITEM ...] [-o]", kFormToProject}}}},
    UsageTemplate{kFormGbxml,
                  {{{"--batch --import-gbxml [-o=PROJECT.json] [--month] [--hours=8-18] "
                     "[--behind=28] [--plenum-temperature] [--frame=0.05] [--thickness=0.3] "
                     "[--overshoot=1] [--no-mass] "
                     "[--no-shades] [--keep-small] [--format] [--summary] [--summary-detail]",
                     kFormGbxml}}}},
    UsageTemplate{kFormGeneral, {{{"--help | --version", kFormGeneral}}}},
};

// An option word of a template with the values the form's rows give it: "--report" becomes
// "--report room|facades|all", "--config" "--config FILE".
std::string Expanded(std::string_view name, BatchForm form) {
    std::string text(name);
    char separator = ' ';
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (row.name != name || !(row.forms & form) || row.kind == None) continue;
        text += separator;
        text += row.usageValue.empty() ? row.value : row.usageValue;
        if (row.kind != Choice) break;
        separator = '|';
    }
    return text;
}

// The units of a form's usage: an option with its values, or a bracketed group, which a
// line never breaks.
std::vector<std::string> UsageUnits(BatchForm form) {
    const auto* found = std::find_if(kTemplates.begin(), kTemplates.end(),
                                     [form](const UsageTemplate& t) { return t.form == form; });
    std::vector<std::string> units;
    if (found == kTemplates.end()) return units;
    int depth = 0;
    for (const UsagePart& part : found->parts) {
        std::string_view words = part.words;
        while (!words.empty()) {
            const std::size_t blank = words.find(' ');
            std::string_view word = words.substr(0, blank);
            words = blank == std::string_view::npos ? "" : words.substr(blank + 1);
            const bool opens = word.starts_with('[');
            const bool closes = word.ends_with(']');
            const std::string_view bare =
                word.substr(opens ? 1 : 0, word.size() - (opens ? 1 : 0) - (closes ? 1 : 0));
            // "--hours=8-18": the option, shown with that value instead of its rows'.
            const std::size_t shown = bare.find('=');
            std::string text = !IsOptionName(bare) ? std::string(bare)
                               : shown == std::string_view::npos
                                   ? Expanded(bare, part.form)
                                   : std::string(bare.substr(0, shown)) + " " +
                                         std::string(bare.substr(shown + 1));
            if (opens) text.insert(0, "[");
            if (closes) text += ']';
            if (depth > 0)
                units.back() += ' ' + text;
            else
                units.push_back(std::move(text));
            depth += (opens ? 1 : 0) - (closes ? 1 : 0);
        }
    }
    return units;
}

constexpr std::size_t kHelpWidth = 80;
constexpr std::string_view kUsageIndent = "         dvor35 ";
constexpr std::string_view kWrapIndent = "                ";
constexpr std::size_t kOptionColumn = 18; // where the text of the option list begins, after "  "

} // namespace

std::string BatchUsage(BatchForm form) {
    std::string line;
    for (const std::string& unit : UsageUnits(form)) {
        if (!line.empty()) line += ' ';
        line += unit;
    }
    return line;
}

std::string BatchHelpUsage() {
    std::string text =
        "pouziti: dvor35 [SOUBOR.DAT]     program na obrazovce, se zadanim ze souboru\n";
    for (const UsageTemplate& t : kTemplates) {
        std::string line(kUsageIndent);
        bool first = true;
        for (const std::string& unit : UsageUnits(t.form)) {
            if (!first && line.size() + 1 + unit.size() > kHelpWidth) {
                text += line + '\n';
                line = kWrapIndent;
                first = true;
            }
            if (!first) line += ' ';
            // A unit longer than a whole line breaks after one of its choices' bars.
            std::string_view rest = unit;
            while (line.size() + rest.size() > kHelpWidth) {
                const std::size_t bar = rest.rfind('|', kHelpWidth - line.size() - 1);
                if (bar == std::string_view::npos) break;
                text += line + std::string(rest.substr(0, bar + 1)) + '\n';
                line = kWrapIndent;
                rest.remove_prefix(bar + 1);
            }
            line += rest;
            first = false;
        }
        text += line + '\n';
    }
    return text;
}

std::string BatchHelpOptions() {
    std::string text;
    for (const BatchOptionRow& row : BatchOptionRows()) {
        if (row.help.empty()) continue;
        std::string head(row.name);
        if (!row.value.empty()) head += ' ' + std::string(row.value);
        // A head too long for its column stands on a line of its own, its text below.
        if (head.size() >= kOptionColumn)
            head += '\n' + std::string(2 + kOptionColumn, ' ');
        else
            head.resize(kOptionColumn, ' ');
        text += "  " + head;
        for (std::string_view help = row.help;;) {
            const std::size_t end = help.find('\n');
            text += help.substr(0, end);
            text += '\n';
            if (end == std::string_view::npos) break;
            help.remove_prefix(end + 1);
            text += std::string(2 + kOptionColumn, ' ');
        }
    }
    return text;
}

} // namespace dvor
