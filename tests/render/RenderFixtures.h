#pragma once

#include "reports/LoadChart.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dvor::test {

// A room from 8 to 18 clock hours with round loads: Qor 1000 W, Qok -200 W, Qsk +100 W at
// even hours and -100 W at odd ones, Qvnitr 300 W. The stacks reach 1400 W and -300 W, so
// the axis runs from -500 to 1500 W in steps of 250 W.
inline LoadChart RoundChart() {
    Input input;
    input.Job.JobName = "Zkouska";
    input.Room.RoomName = "Mistnost";
    input.Room.Month = 7;
    CalcState calc;
    calc.inputs.hourFrom = 7;
    calc.inputs.hourTo = 17;
    calc.inputs.summerTime = true;
    for (std::size_t h = 7; h <= 17; ++h) {
        const double qsk = (h + 1) % 2 == 0 ? 100.0 : -100.0;
        calc.room.qor[h] = 1000.0;
        calc.room.qok[h] = -200.0;
        calc.room.qsk[h] = qsk;
        calc.room.qvnitr[h] = 300.0;
        calc.room.qcelk[h] = 1100.0 + qsk;
    }
    calc.room.maxLoad = 1200.0;
    calc.room.maxHour = 8;
    return RoomHourChart(input, calc);
}

// The standard output of a shell command, and its exit status.
struct CommandResult {
    int status = -1;
    std::string out;
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.out.append(buffer.data(), n);
    r.status = ::pclose(pipe);
    return r;
}

inline bool HaveTool(const std::string& name) {
    return RunCommand("command -v " + name + " >/dev/null 2>&1").status == 0;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    TempDir::Write(path, {bytes.begin(), bytes.end()});
}

// Lines of a text, without their line ends and trailing blanks.
inline std::vector<std::string> TrimmedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A word as poppler places it, in points from the page's top left corner.
struct PlacedWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of every page of the PDF (written to path) from `pdftotext -bbox`.
inline std::vector<std::vector<PlacedWord>> PlacedWords(const std::string& path,
                                                        const std::string& pdf) {
    WriteFile(path, pdf);
    const std::string html = RunCommand("pdftotext -bbox " + path + " -").out;
    std::vector<std::vector<PlacedWord>> pages;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        if (html.compare(at, 6, "<page ") == 0) {
            pages.emplace_back();
        } else if (html.compare(at, 6, "<word ") == 0 && !pages.empty()) {
            PlacedWord w{};
            const auto number = [&](const char* key) {
                const std::size_t k = html.find(key, at);
                return std::stod(html.substr(k + std::strlen(key)));
            };
            w.xMin = number("xMin=\"");
            w.yMin = number("yMin=\"");
            w.xMax = number("xMax=\"");
            w.yMax = number("yMax=\"");
            const std::size_t open = html.find('>', at) + 1;
            w.text = html.substr(open, html.find("</word>", open) - open);
            pages.back().push_back(w);
        }
        ++at;
    }
    return pages;
}

constexpr double kDocumentPageWidth = 595.276;
constexpr double kDocumentPageHeight = 841.89;
constexpr double kDocumentMargin = 48.0;
constexpr double kBoxSlack = 0.5; // pt: rounding of poppler's boxes

// Every word of every page within the margins and clear of every other word on its line.
inline void ExpectLaidOutClean(const std::vector<std::vector<PlacedWord>>& pages) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<PlacedWord>& words = pages[p];
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PlacedWord& a = words[i];
            EXPECT_GE(a.xMin, kDocumentMargin - kBoxSlack) << "page " << p + 1 << ": " << a.text;
            EXPECT_LE(a.xMax, kDocumentPageWidth - kDocumentMargin + kBoxSlack)
                << "page " << p + 1 << ": " << a.text;
            EXPECT_GE(a.yMin, 0.0) << a.text;
            EXPECT_LE(a.yMax, kDocumentPageHeight - 20.0) << "page " << p + 1 << ": " << a.text;
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const PlacedWord& b = words[j];
                const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                EXPECT_FALSE(across > kBoxSlack && down > 2.0)
                    << "page " << p + 1 << ": \"" << a.text << "\" over \"" << b.text << "\"";
            }
        }
    }
}

} // namespace dvor::test
