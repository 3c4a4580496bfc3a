/*
 * Writes one room's results as lines of text, in page order, through a single ReportWriter. The
 * input page comes first, because the number of lines it leaves on the page decides whether the
 * hour table starts a second page. The results step hands the number of its last page on to the
 * explanation section, which continues from there. Input supplies what was entered, CalcState what
 * was calculated, and both are only read.
 */
#include "reports/RoomReport.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "calc/ProjectCalculation.h"
#include "reports/ExplanationReport.h"
#include "reports/FacadeListText.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

#include <cstddef>
#include <vector>

namespace dvor {

namespace {

using report::F;
using report::Fix;
using report::Int;

// " W  od  8 do 18 hod": the period of an internal load.
F Period(std::int32_t from, std::int32_t to) {
    return " W  od " + Int(from, 2) + " do " + Int(to, 2) + " hod";
}

void WriteRoomHeading(ReportWriter& out) {
    out.Line("VYSLEDKY PRO CELOU MISTNOST");
    out.Line(HeadingRule());
}

// The month comes from the room and the pollution from the parameters for that same month, so the
// heading line shows the pair that belongs together.
void WriteRoomValues(ReportWriter& out, const Input& input) {
    const TRoomData& room = input.Room;
    out.Line(MonthName(room.Month) + "      (znecisteni atmosfery=" +
             Fix(PollutionOfMonth(input.Parameters, room.Month), 3, 1) + ")");
    out.Line("");
    WriteRoomInputValues(out, room);
}

void WriteAccumulationValues(ReportWriter& out, const TRoomData& room, const CalcState& calc) {
    // The calculation's own flag decides here, the same one WriteRoomMaxima reads, so these data
    // and the reduction line appear together or not at all. With the flag off the page is shorter
    // by two lines, which PageLines() then reflects.
    if (!calc.room.accumulationOn) return;
    out.Line("Akumulace:");
    out.Line("Max. prekroc. ti " + Int(room.Overshoot, 4) + F(kDegreeSign) +
             "C, hmotnost obklop. konstrukci je" + Fix(room.SurroundMass, 7, 0) + " kg");
}

void WriteFacadeList(ReportWriter& out, const RoomFacades& room) {
    out.Line("");
    out.Line("ZAPOCITANE FASADY:");
    out.Line(Underscores(18));
    out.Line("Cislo vypoctu  Nazev fasady                     Orientace   Sklon");
    out.Line(Underscores(65));
    for (const TFacadeListEntry& entry : room.FacadeList) {
        // The entry's number, azimuth and slope arrive as ready texts; the name is fitted to 30
        // characters here, so that a long one does not push the columns after it out of line.
        const TFacadeListTexts e = FacadeListTexts(entry);
        out.Line(e.Number + "          " + FitText(e.Name, 30) + "    " + e.Azimuth + "    " +
                 e.Slope);
    }
    out.Line("");
}

void WriteInternalLoads(ReportWriter& out, const Input& input, const CalcState& calc) {
    const TInternalLoadsData& l = input.Loads;
    // With the option off, each of the four loads is reported as absent, whatever value was
    // entered for it. With it on, only a load of exactly 0 is.
    const bool computed = input.Parameters.ComputeInternalLoads();
    out.Line("VNITRNI ZATEZE:");
    out.Line(Underscores(15));

    // The products are the constant hourly loads the calculation puts into its tables.
    if (!computed || l.Persons == 0.0) {
        out.Line("Zadne osoby");
    } else {
        // For example, 2 persons at 62.0 W each give 124.0 W. The line shows both factors and the
        // product, so a reader can check it.
        const Real6 persons = l.Persons * calc.room.personHeat;
        out.Line("Osoby:" + Fix(l.Persons, 6, 1) + " *" + Fix(calc.room.personHeat, 4, 1) +
                 " W =" + Fix(persons, 8, 1) + Period(l.PersonsFrom, l.PersonsTo));
    }

    if (!computed || l.LightPower == 0.0) {
        out.Line("Zadna zatez osvetlenim");
    } else {
        // 1000 W installed, used at 0.80 simultaneity with a residual factor of 0.50, gives 400.0
        // W. Floating-point products round at each step, so another grouping could change the last
        // digits.
        const Real6 light = (l.LightPower * l.LightSimult) * l.LightResidual;
        out.Line("Osvetleni:");
        out.Line(Fix(l.LightPower, 8, 1) + " W instal.prikon, soucasnost " +
                 Fix(l.LightSimult, 4, 2) + ", zbytkovy souc. " + Fix(l.LightResidual, 4, 2));
        out.Line("  Zatez osvetlenim =" + Fix(light, 8, 1) + Period(l.LightFrom, l.LightTo));
    }

    if (!computed || l.TechLoad == 0.0)
        out.Line("Zadna technologicka zatez");
    else
        out.Line("Technologicka zatez:" + Fix(l.TechLoad, 8, 1) + Period(l.TechFrom, l.TechTo));

    // The label is the user's own text, set at its full length, so this line has no fixed width.
    if (!computed || l.OtherLoad == 0.0)
        out.Line("Zadna jina vnitrni zatez");
    else
        out.Line(l.OtherText + ":" + Fix(l.OtherLoad, 8, 1) + Period(l.OtherFrom, l.OtherTo));

    out.Line(HeadingRule());
    out.Line("");
}

// The first page: the job, the room's input values, the list of elements and the internal
// loads.
void WriteRoomInputPage(ReportWriter& out, const Input& input, const CalcState& calc,
                        const RoomFacades& room) {
    // The order of these calls is the order on the page. WriteRoomResultsPage relies on all of
    // them being done, since it measures how full the page is.
    WriteReportHeader(out);
    WriteJobLines(out, input.Job, input.Room);
    WriteRoomHeading(out);
    WriteRoomValues(out, input);
    WriteAccumulationValues(out, input.Room, calc);
    WriteFacadeList(out, room);
    WriteInternalLoads(out, input, calc);
}

void WriteRoomHourHeader(ReportWriter& out) {
    out.Line("hodina    Qor [W]     Qok [W]    Qsk [W]   Qvnitr[W]    Qcelk [W]");
    out.Line(Underscores(65));
}

// Without accumulation the maximum itself is the value for dimensioning and is given with its
// hour. With accumulation the maximum stands without an hour beside the reduction, and the design
// load follows with its own hour, which can be another one.
void WriteRoomMaxima(ReportWriter& out, const CalcState& calc) {
    if (!calc.room.accumulationOn) {
        out.Line("celk. max. zatez pro dimenzovani je" + Fix(calc.room.maxLoad, 8, 0) + " W  v" +
                 Int(calc.room.maxHour, 3) + " hod");
        out.Line("S akumulaci neni pocitano");
        return;
    }
    out.Line("celk. max. zatez je" + Fix(calc.room.maxLoad, 8, 0) +
             " W, snizeni vlivem akumulace je" + Fix(calc.room.accumReduction, 6, 0) + " W");
    // A reduction of exactly 0 leaves the maximum as it was, so the line with the reduced load is
    // left out.
    if (calc.room.accumReduction != 0.0)
        out.Line("cel. max. zatez pro dimenzovani je" + Fix(calc.room.designLoad, 8, 0) + " W  v" +
                 Int(calc.room.designHour, 3) + " hod");
}

// The room's hour table and its maxima, on a second page when it does not fit on the first.
// Answers the number of the last page.
int WriteRoomResultsPage(ReportWriter& out, const Input& input, const CalcState& calc) {
    // Must be asked before the table's first line goes out: PageLines() counts what the input page
    // has used so far, and a later call would count part of the table too.
    const bool second = NeedsSecondPage(input.Room, input.Parameters.PageLength, out.PageLines());
    // The second page repeats the job lines and the room heading so that it can be read alone, and
    // points back to the first page for the entered values.
    if (second) {
        WriteSecondPageStart(out, input.Job, input.Room);
        WriteRoomHeading(out);
        out.Line("ZADANE HODNOTY jsou na predchozim listu");
        out.Line("");
    }
    WriteRoomHourHeader(out);
    // Both ends are included. The loop runs over calculation hours, which index the load tables;
    // ClockHour turns each into the hour that is printed. The two must not be swapped.
    for (int hour = FirstHour(calc); hour <= LastHour(calc); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        // The widths add up to 3 + 4 x 12 + 13 = 64 characters, within the rule of 65 under the
        // column heads. A change of width here needs the same change in WriteRoomHourHeader.
        out.Line(Int(ClockHour(calc, static_cast<std::uint8_t>(hour)), 3) +
                 Fix(calc.room.qor[h], 12, 0) + Fix(calc.room.qok[h], 12, 0) +
                 Fix(calc.room.qsk[h], 12, 0) + Fix(calc.room.qvnitr[h], 12, 0) +
                 Fix(calc.room.qcelk[h], 13, 0));
    }
    out.Line("");
    WriteRoomMaxima(out, calc);
    return second ? 2 : 1;
}

// The design value per m2 of floor, after the lines of the maxima, when the floor area is
// known.
void WriteLoadPerArea(ReportWriter& out, const CalcState& calc, std::optional<double> floorArea) {
    // Divides the value from RoomDesignValue, not calc.room.designLoad, which WriteRoomMaxima
    // prints; RoomSheet's designLoadDiffers tests for the case where the two part. For example,
    // 1800 W over 20.0 m2 gives 90.0 W/m2.
    const std::optional<double> perArea = LoadPerArea(RoomDesignValue(calc).value, floorArea);
    // Also guards the use of *floorArea below, which is read only once a load per area has come
    // back.
    if (!perArea) return;
    out.Line("zatez pro dimenzovani na plochu podlahy je" + Fix(*perArea, 8, 1) + " W/m2 (" +
             FixedText(*floorArea, 1) + " m2)");
}

void WriteRoomExplanation(ReportWriter& out, const Input& input,
                          std::span<const TExplanation> hours, int lastPage) {
    WriteExplanationSection(out, input.Job, input.Room, input.Parameters.PageLength, lastPage,
                            "VYSLEDKY PRO CELOU MISTNOST", hours);
}

} // namespace

FileResult WriteRoomReport(ReportFile& file, const Input& input, const CalcState& calc,
                           const RoomFacades& room, std::optional<double> floorArea,
                           std::span<const TExplanation> explained) {
    ReportWriter out(file);
    WriteRoomInputPage(out, input, calc, room);
    // The page number has to be taken here, since the explanation section needs it to go on
    // numbering.
    const int lastPage = WriteRoomResultsPage(out, input, calc);
    WriteLoadPerArea(out, calc, floorArea);
    if (!explained.empty()) WriteRoomExplanation(out, input, explained, lastPage);
    WriteReportEnd(out);
    return file.Result();
}

} // namespace dvor
