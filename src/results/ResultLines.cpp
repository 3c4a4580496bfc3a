/*
 * Lays out the result screens of a facade and of a room as text lines. Both builders start from
 * the same frame of nine fixed lines followed by one line per calculated hour, fill the summary
 * and the table heading by index, then write the hours. The small text helpers limit the width of
 * each number so that the columns stay aligned.
 */
#include "results/ResultLines.h"

#include "calc/FacadeCalculation.h"
#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

namespace {

std::string Cut(std::string text, std::size_t n) {
    if (text.size() > n) text.resize(n);
    return text;
}

std::string HourText(const CalcState& calc, int hour) {
    return Cut(IntField(ClockHour(calc, static_cast<std::uint8_t>(hour)), 2), 2);
}

// Lines that a builder does not fill stay empty and serve as spacing.
TResultLines FixedLines(std::size_t hours) {
    TResultLines lines(9 + hours);
    lines[0] = " Vysledne hodnoty:";
    return lines;
}

} // namespace

std::string LoadText(double watts) {
    return Cut(FixedField(watts, 8, 0), 8);
}
std::string ReductionText(double watts) {
    return Cut(FixedField(watts, 6, 0), 8);
}
std::string MaxHourText(int hour) {
    return Cut(IntField(hour, 3), 8);
}

TResultLines BuildFacadeResultLines(const CalcState& c) {
    const int hours = c.inputs.hourTo - c.inputs.hourFrom + 1;
    // A range that ends before it starts gives no hour lines; without the max a negative count
    // would turn into a huge size.
    TResultLines lines = FixedLines(static_cast<std::size_t>(std::max(hours, 0)));
    lines[2] = " Maximalni celkova zatez teto fasady je" + LoadText(c.element.maxLoad) + " W  v" +
               MaxHourText(c.element.maxHour) + " hod";
    lines[6] = " hodina      Qor [W]    Qok [W]    Qsk [W]    Qcelk [W]";
    lines[7] = " " + std::string(54, '_');
    // The loop stays within hours 0 to 24, while the index counts from hourFrom: for 7 to 18 there
    // are 21 lines, hour 7 at index 9 and hour 18 at index 20.
    for (int h = std::max(c.inputs.hourFrom, 0); h <= std::min(c.inputs.hourTo, 24); ++h) {
        lines[static_cast<std::size_t>(9 + h - c.inputs.hourFrom)] =
            "  " + HourText(c, h) + "       " + LoadText(c.element.qor[h]) + "   " +
            LoadText(c.element.qok[h]) + "   " + LoadText(c.element.qsk[h]) + "     " +
            LoadText(c.element.qcelk[h]);
    }
    return lines;
}

// The summary has three forms: without accumulation the maximum is itself the design value; with
// it the maximum and the reduction are shown, and a reduction other than zero adds the design load
// with its own hour.
TResultLines BuildRoomResultLines(const CalcState& c) {
    const int hours = c.inputs.hourTo - c.inputs.hourFrom + 1;
    TResultLines lines = FixedLines(static_cast<std::size_t>(std::max(hours, 0)));
    if (!c.room.accumulationOn) {
        lines[2] = " Celkova max. zatez mistnosti pro dimenzovani je" + LoadText(c.room.maxLoad) +
                   " W  v" + MaxHourText(c.room.maxHour) + " hod";
        lines[3] = " S akumulaci neni pocitano";
    } else {
        lines[2] = " Celkova max. zatez mistnosti je" + LoadText(c.room.maxLoad) + " W";
        lines[3] = " Snizeni vlivem akumulace je" + ReductionText(c.room.accumReduction) + " W";
        if (c.room.accumReduction.Value() != 0.0)
            lines[4] = " Celkova max. zatez mistnosti pro dimenzovani je" +
                       LoadText(c.room.designLoad) + " W  v" + MaxHourText(c.room.designHour) +
                       " hod";
    }
    lines[6] = " hodina     Qor [W]    Qok [W]    Qsk [W]   Qvnitr [W]    Qcelk [W]";
    lines[7] = " " + std::string(66, '_');
    // Same indexing as in the facade's table, with the Qvnitr column added.
    for (int h = std::max(c.inputs.hourFrom, 0); h <= std::min(c.inputs.hourTo, 24); ++h) {
        lines[static_cast<std::size_t>(9 + h - c.inputs.hourFrom)] =
            "  " + HourText(c, h) + "     " + LoadText(c.room.qor[h]) + "   " +
            LoadText(c.room.qok[h]) + "   " + LoadText(c.room.qsk[h]) + "     " +
            LoadText(c.room.qvnitr[h]) + "     " + LoadText(c.room.qcelk[h]);
    }
    return lines;
}

} // namespace dvor
