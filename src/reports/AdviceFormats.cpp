/*
 * Turns a finished Advice into a paged text report, a JSON document or CSV rows. Each form takes
 * the rooms in the order given, then the building when there is one, and hands each list of levers
 * to a helper shared by both. Nothing is sorted or recalculated here, so largest-first holds only
 * if the caller filled the lists that way. The text report cuts each list at kAdviceListed
 * entries, while JSON and CSV write it whole.
 */
#include "reports/AdviceFormats.h"

#include "reports/JsonWriter.h"
#include "reports/ProjectFormats.h"
#include "reports/ReportPager.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

using namespace report;

namespace {

// The element as the list names it: its number and name; nothing for a room's lever.
std::string ElementText(const LeverEffect& e) {
    return e.element > 0 ? std::to_string(e.element) + " " + e.elementName : std::string();
}

// A text cut at its end to the width, padded with blanks.
std::string LeftPart(const std::string& text, int width) {
    // Width is counted in decoded characters, not bytes, so a letter of two bytes takes one column
    // and is copied whole. At width 14 a name of four letters gets 10 blanks. The loop ends with
    // count no greater than width, so the unsigned subtraction below cannot wrap.
    std::string out;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count < static_cast<std::size_t>(width);
         ++count) {
        const std::size_t start = pos;
        (void)CodePage::DecodeUtf8(text, pos);
        out.append(text, start, pos - start);
    }
    return out + std::string(static_cast<std::size_t>(width) - count, ' ');
}

// monthBefore is the month that governs with no lever applied; entries are compared with it. An
// empty list prints a sentence in place of the table.
void WriteList(ReportPager& out, const std::vector<LeverEffect>& levers, int monthBefore) {
    if (levers.empty()) {
        out.Line("  (zadna paka se zde neuplatni)");
        out.Line("");
        return;
    }
    out.Line("poradi paka                          prvek             [W]    [%]");
    out.Line(Underscores(65));
    // A list of 3 levers prints 3 rows and one of 25 prints 10; the rest are left out without a
    // note.
    const std::size_t shown = std::min(levers.size(), kAdviceListed);
    for (std::size_t i = 0; i < shown; ++i) {
        const LeverEffect& e = levers[i];
        // The column widths 4 + 2 + 29 + 1 + 14 + 8 + 7 add up to the 65 of the rule above, so a
        // changed width needs the rule and the heading changed with it.
        out.Line(Int(static_cast<std::int64_t>(i + 1), 4) + "  " +
                 LeftPart(LeverText(e.lever), 29) + " " + LeftPart(ElementText(e), 14) +
                 Fix(e.reduction, 8, 0) + Fix(e.percent, 7, 1));
        // The extra line appears only when the lever moves the month, for instance from 7 to 8.
        if (e.month != monthBefore) out.Line("      rozhodujici mesic pak: " + MonthName(e.month));
    }
    out.Line("");
}

} // namespace

FileResult WriteAdviceReport(ReportFile& file, const Advice& advice, std::int32_t pageLength) {
    {
        // The inner block destroys the pager and the writer before the file's result is read, so
        // the result is taken after all they do.
        ReportWriter writer(file);
        WriteReportHeader(writer);
        // The report covers many rooms, so the job lines get an empty room.
        WriteJobLines(writer, advice.job, TRoomData{});
        ReportPager out(writer, advice.job, pageLength);
        out.Line(std::string(kAdviceTitle));
        out.Line(HeadingRule());
        out.Line("");
        for (const RoomAdvice& r : advice.rooms) {
            // Six lines are the room's name, its load, a blank, the two lines of the table's
            // heading and the first lever.
            out.Keep(6);
            out.Line("MISTNOST: " + r.name);
            out.Line("zatez pro dimenzovani" + Fix(r.designValue, 9, 0) + " W, rozhodujici mesic " +
                     MonthName(r.governingMonth));
            out.Line("");
            WriteList(out, r.levers, r.governingMonth);
        }
        if (advice.building) {
            const BuildingAdvice& b = *advice.building;
            out.Keep(6);
            out.Line("BUDOVA: kazda paka ve vsech mistnostech najednou");
            out.Line("soucasna max. zatez" + Fix(b.peakLoad, 11, 0) + " W  v" + Int(b.peakHour, 3) +
                     " hod, " + MonthName(b.peakMonth));
            out.Line("");
            WriteList(out, b.levers, b.peakMonth);
        }
        WriteReportEnd(writer);
    }
    return file.Result();
}

namespace {

// building chooses the names of the keys: the month is peak_month for the building and
// governing_month for a room, and only the building's entries carry an hour.
void WriteLevers(JsonWriter& w, const std::vector<LeverEffect>& levers, bool building) {
    w.Key("levers").Begin('[');
    for (const LeverEffect& e : levers) {
        w.Begin('{');
        w.Key("lever").String(LeverKey(e.lever));
        if (e.element > 0) {
            w.Key("element").Integer(e.element);
            w.Key("element_name").String(e.elementName);
        } else {
            // A room's own lever has element 0. Both keys are still written, as null, so every
            // entry of a list has the same keys.
            w.Key("element").Null();
            w.Key("element_name").Null();
        }
        w.Key("reduction").Number(e.reduction);
        w.Key("percent").Number(e.percent);
        w.Key(building ? "peak_month" : "governing_month").Integer(e.month);
        if (building) w.Key("peak_hour").Integer(e.hour);
        w.End('}');
    }
    w.End(']');
}

} // namespace

std::string AdviceJson(const Advice& advice) {
    std::string out;
    JsonWriter w(out);
    w.Begin('{');
    w.Key("rooms").Begin('[');
    for (const RoomAdvice& r : advice.rooms) {
        w.Begin('{');
        w.Key("name").String(r.name);
        w.Key("governing_month").Integer(r.governingMonth);
        w.Key("design_value").Number(r.designValue);
        WriteLevers(w, r.levers, false);
        w.End('}');
    }
    w.End(']');
    // Without a building the key is left out altogether, not written as null.
    if (advice.building) {
        const BuildingAdvice& b = *advice.building;
        w.Key("building").Begin('{');
        w.Key("peak_load").Number(b.peakLoad);
        w.Key("peak_month").Integer(b.peakMonth);
        w.Key("peak_hour").Integer(b.peakHour);
        WriteLevers(w, b.levers, true);
        w.End('}');
    }
    w.End('}');
    return out + "\n";
}

std::string AdviceCsv(const Advice& advice) {
    std::string out = "room,lever,element,element_name,reduction,percent,month\n";
    // The element's column stays empty for a room's own lever. The hour after the change is not
    // among the columns, also for the building.
    const auto rows = [&](const std::string& room, const std::vector<LeverEffect>& levers) {
        for (const LeverEffect& e : levers)
            out += CsvText(room) + "," + LeverKey(e.lever) + "," +
                   (e.element > 0 ? std::to_string(e.element) : std::string()) + "," +
                   CsvText(e.elementName) + "," + FixedText(e.reduction, 3) + "," +
                   FixedText(e.percent, 3) + "," + std::to_string(e.month) + "\n";
    };
    for (const RoomAdvice& r : advice.rooms)
        rows(r.name, r.levers);
    if (advice.building) rows("", advice.building->levers);
    return out;
}

} // namespace dvor
