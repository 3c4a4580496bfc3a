/*
 * Builds the header, rows and footer of the room's element list and of its month list. Both work
 * from data handed in and keep no state. Rows are joined from fields of fixed width so that they
 * stand under the header.
 */
#include "screen/RoomWindows.h"

#include "calc/ProjectCalculation.h"
#include "model/FieldTable.h"
#include "reports/FacadeListText.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

#include <cmath>

namespace dvor {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx): a letter stored as C5
// A0 counts as one.
int CharCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The width is that of the number alone; the unit adds two more characters.
std::string WattsField(double watts, int width) {
    return FixedField(watts, width, 0) + " W";
}

} // namespace

// The text is cut first, then filled up: "fasada" at width 7 gets one space. The lower limit of 0
// keeps a negative difference from becoming a huge count.
std::string PadText(const std::string& text, int width) {
    std::string cut = CutText(text, width);
    cut.append(static_cast<std::size_t>(std::max(0, width - CharCount(cut))), ' ');
    return cut;
}

TListContent ElementsContent(const Input& input, const std::vector<RoomElement>& elements) {
    TListContent c;
    c.header = {"    c. " + PadText("Nazev", 22) + " " + PadText("Druh", 7) +
                    " Azimut  Sklon    Maximum  hod",
                std::string(67, '-')};
    for (const RoomElement& e : elements) {
        // The number is set in a copy, so the remembered element keeps its own.
        TFacadeData listed = e.Facade;
        listed.CalcNumber = ElementNumber(e);
        const TFacadeListTexts entry = FacadeListTexts(MakeFacadeListEntry(listed, e.Kind));
        const ElementPeak peak = PeakOfElement(input, e);
        c.rows.push_back(" " + entry.Number + " " + PadText(ElementName(e), 22) + " " +
                         PadText(e.IsFacade() ? "fasada" : "vnitrni", 7) + " " + entry.Azimuth +
                         " " + entry.Slope + " " + WattsField(peak.load, 8) + " " +
                         IntField(peak.hour, 4));
    }
    c.footer = "Enter oprava  Del odstranit  F4 data mistnosti  G graf  Esc zavrit";
    return c;
}

TListContent MonthsContent(const MonthSweep& sweep, int currentMonth,
                           std::optional<double> floorArea) {
    TListContent c;
    // With a floor area, the design value per m2 of it ends each month's line.
    const bool perArea = LoadPerArea(1.0, floorArea).has_value();
    c.header = {std::string("   Mesic        Maximum  hod   Navrh. zatez  hod") +
                (perArea ? "    W/m2" : "")};
    for (const RoomMonth& r : sweep.months) {
        std::string row = r.month == sweep.governing ? "*" : " ";
        row += r.month == currentMonth ? ">" : " ";
        row += " " + PadText(MonthName(r.month), 9) + WattsField(r.maxLoad, 10) + " " +
               IntField(r.maxHour, 4);
        if (r.accumulation)
            row += "   " + WattsField(r.designValue, 10) + " " + IntField(r.designHour, 4);
        else if (perArea)
            row += std::string(20, ' ');
        if (perArea) row += FixedField(*LoadPerArea(r.designValue, floorArea), 8, 1);
        c.rows.push_back(row);
    }
    // The governing month must be a valid number from 1 up, as it is used as an index less one.
    const RoomMonth& g = sweep.months[static_cast<std::size_t>(sweep.governing - 1)];
    c.footer = "* rozhoduje " + MonthName(g.month) + ": " + FixedText(g.designValue, 0) +
               " W   Enter ukazat  M mesic mistnosti  Esc zavrit";
    return c;
}

} // namespace dvor
