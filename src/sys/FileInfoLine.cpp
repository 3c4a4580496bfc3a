#include "sys/FileInfoLine.h"

#include "text/CodePage.h"

#include <array>
#include <cstdio>
#include <vector>

namespace dvor {

namespace {

// The name padded with blanks to 12 characters, counted as characters, not bytes, so the
// columns after a name with accented letters stay in place.
std::string PaddedName(const std::string& name) {
    const std::size_t characters = CodePage::Length(name);
    return characters >= 12 ? name : name + std::string(12 - characters, ' ');
}

} // namespace

std::string FileInfoLine(const DirEntry& entry) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const FileTime& t = entry.modified;
    const char* month = t.month >= 1 && t.month <= 12 ? kMonths[t.month - 1] : "???";
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    const char half = t.hour < 12 ? 'a' : 'p';
    const std::string size = entry.IsDirectory() ? "Directory" : std::to_string(entry.size);

    std::vector<char> buffer(entry.name.size() + size.size() + 64);
    const int n = std::snprintf(buffer.data(), buffer.size(), " %s %-9s %3s %2d, %4d  %2d:%02d%cm",
                                PaddedName(entry.name).c_str(), size.c_str(), month, t.day, t.year,
                                hour12, t.minute, half);
    return n < 0 ? std::string() : std::string(buffer.data(), static_cast<std::size_t>(n));
}

} // namespace dvor
