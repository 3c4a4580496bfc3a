/*
 * Turns the program's comma-separated CSV into one with semicolons, Czech headings and decimal
 * commas. Convert takes the text in pieces and splits it into lines; ConvertLine treats the first
 * line as the header and remembers which columns hold numbers, and later lines rely on that. The
 * object therefore serves one CSV, with its pieces given in order.
 */
#include "reports/CzechCsv.h"

#include <array>
#include <utility>

namespace dvor {

namespace {

struct Column {
    std::string_view key;
    std::string_view header;
    bool numeric;
};

// Every column the program's CSV writes.
constexpr std::array<Column, 24> kColumns = {{
    {"room", "Mistnost", false},
    {"floor_area", "Plocha podlahy [m2]", true},
    {"governing_month", "Rozhodujici mesic", true},
    {"max_load", "Max. zatez [W]", true},
    {"max_hour", "Hodina max. [h]", true},
    {"design_load", "Zatez pro dimenzovani [W]", true},
    {"design_hour", "Hodina dimenzovani [h]", true},
    {"load_per_area", "Zatez na plochu [W/m2]", true},
    {"month", "Mesic", true},
    {"hour", "Hodina [h]", true},
    {"Qor", "Qor [W]", true},
    {"Qok", "Qok [W]", true},
    {"Qsk", "Qsk [W]", true},
    {"Qvnitr", "Qvnitr [W]", true},
    {"Qcelk", "Qcelk [W]", true},
    {"variant", "Varianta", false},
    {"kind", "Druh", false},
    {"load", "Zatez [W]", true},
    {"difference", "Rozdil [W]", true},
    {"percent", "Rozdil [%]", true},
    {"lever", "Opatreni", false},
    {"element", "Prvek", true},
    {"element_name", "Nazev prvku", false},
    {"reduction", "Snizeni [W]", true},
}};

// Null for an unknown key; such a column keeps its own name as heading and its values are left as
// text.
const Column* ColumnOf(std::string_view key) {
    for (const Column& c : kColumns)
        if (c.key == key) return &c;
    return nullptr;
}

// The fields of a line of the program's CSV, unquoted.
std::vector<std::string> Fields(std::string_view line) {
    // Starts with one empty field, so an empty line gives one field and not none.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Within quotes a doubled quote is one literal quote, and a comma is plain text:
            // "a,""b""" reads as a,"b".
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Quotes are added just where the new separator, a quote or a line break needs them; a comma alone
// does not.
std::string Quoted(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string CzechCsvHeader(std::string_view key, std::string_view before) {
    // The key "percent" occurs with two meanings, and the column before it tells them apart.
    if (key == "percent" && before == "reduction") return "Snizeni [%]";
    const Column* c = ColumnOf(key);
    return c != nullptr ? std::string(c->header) : std::string(key);
}

std::string CzechCsv::ConvertLine(std::string_view line) {
    const std::vector<std::string> fields = Fields(line);
    std::string out;
    // Empty means the header is still to come. Fields returns at least one field, so this branch
    // runs once.
    if (numeric_.empty()) {
        // The header: each column's Czech name, and whether it holds numbers.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Column* c = ColumnOf(fields[i]);
            numeric_.push_back(c != nullptr && c->numeric);
            out += (i == 0 ? "" : ";") +
                   Quoted(CzechCsvHeader(fields[i], i == 0 ? std::string_view() : fields[i - 1]));
        }
        return out;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string field = fields[i];
        // 12.5 becomes 12,5 in a number column, while a room named "1.05" keeps its dot.
        if (i < numeric_.size() && numeric_[i])
            for (char& c : field)
                if (c == '.') c = ',';
        out += (i == 0 ? "" : ";") + Quoted(field);
    }
    return out;
}

std::string CzechCsv::Convert(std::string_view piece) {
    std::string out;
    if (!started_) {
        out = "\xEF\xBB\xBF"; // the byte order mark: the spreadsheet then reads UTF-8
        // The mark belongs at the very start of the output, so it goes before the first piece
        // alone.
        started_ = true;
    }
    std::size_t start = 0;
    while (start < piece.size()) {
        std::size_t end = piece.find('\n', start);
        // A last line without a line break is converted and gets none. Pieces must end at line
        // ends: a line cut in two would be converted as two separate lines.
        if (end == std::string_view::npos) end = piece.size();
        std::string_view line = piece.substr(start, end - start);
        // The carriage return is taken off before conversion, or it would end up in the last
        // field, and is put back with the line break.
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        out += ConvertLine(line);
        if (end < piece.size()) out += crlf ? "\r\n" : "\n";
        start = end + 1;
    }
    return out;
}

} // namespace dvor
