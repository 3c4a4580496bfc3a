/*
 * Writes the report of one element: its input values, then the hour table with the maximum, then
 * the explanation when it is asked for. The three WriteFacadeReport overloads all end in the first
 * one, which sends each part through a single ReportWriter. Their order matters: the lines put out
 * by the input page decide whether the table moves to a second page, and the page number the table
 * answers is where the explanation goes on numbering. The loads are read from ElementValues by
 * calculation hour.
 */
#include "reports/FacadeReport.h"

#include "calc/FacadeCalculation.h"
#include "model/RoomRecords.h"
#include "reports/ExplanationReport.h"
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

void WriteFacadeHeading(ReportWriter& out, const TFacadeData& facade) {
    out.Line("VYSLEDKY PRO JEDNU FASADU:   " + facade.FacadeName);
    out.Line(HeadingRule());
}

void WriteWindowValues(ReportWriter& out, const TWindowData& w) {
    out.Line("PARAMETRY OKNA:");
    out.Line("");
    // A count of zero means the facade has no window; the window record's other fields are then
    // not printed.
    if (w.WindowCount == 0) {
        out.Line("Zadne okno");
        out.Line("");
        return;
    }
    out.Line("Pocet oken " + Int(w.WindowCount, 4) + " ks");
    out.Line("Stinici soucinitel zaskleni " + Fix(w.ShadingCoef, 4, 2));
    out.Line("Soucinitel prostupu tepla oknem " + Fix(w.WindowU, 5, 2) + " W/m2K");
    out.Line("Rozmery skla (sirka * vyska)" + Fix(w.GlassWidth, 6, 2) + " *" +
             Fix(w.GlassHeight, 6, 2) + " m");
    out.Line("Vzdal. vodor. stineni  " + Fix(w.ShadeDistH, 5, 2) + " m, vzdal. svis. stineni  " +
             Fix(w.ShadeDistV, 5, 2) + " m");
    out.Line("Hloubka vodor. stineni " + Fix(w.ShadeDepthH, 5, 2) + " m, hloubka svis. stineni " +
             Fix(w.ShadeDepthV, 5, 2) + " m");
    out.Line("Sirka vodor. ramu okna  " + Fix(w.FrameWidthH, 4, 2) + " m, sirka svis. ramu okna  " +
             Fix(w.FrameWidthV, 4, 2) + " m");
    out.Line("");
}

void WriteOuterWallValues(ReportWriter& out, const TWallData& wall) {
    // A thickness of exactly 0 marks an outer wall that is left out of the calculation, so one
    // line stands in place of its values. The caller still writes the closing rule.
    if (wall.Thickness == 0.0) {
        out.Line("Vnejsi stena neni pocitana");
        return;
    }
    out.Line("Tloustka vnejsi steny  " + Fix(wall.Thickness, 4, 2) + " m");
    out.Line("Soucinitel pomerne tepelne pohltivosti steny " + Fix(wall.Absorptivity, 4, 2));
    out.Line("Soucinitel prostupu tepla stenou  " + Fix(wall.WallU, 5, 2) + " W/m2K");
    out.Line("Rozmery steny (sirka * vyska)" + Fix(wall.WallWidth, 6, 2) + " *" +
             Fix(wall.WallHeight, 6, 2) + " m");
}

// The inner wall has a record of its own, with the temperature behind it where the outer wall has
// thickness and absorptivity. There is no test for a missing wall, as the inner wall is the
// element itself.
void WriteInnerWallValues(ReportWriter& out, const TInnerWallData& inner) {
    out.Line("Teplota za stenou  " + Fix(inner.TempBehind, 4, 1) + F(kDegreeSign) + "C");
    out.Line("Soucinitel prostupu tepla stenou  " + Fix(inner.WallU, 5, 2) + " W/m2K");
    out.Line("Rozmery steny (sirka * vyska)" + Fix(inner.WallWidth, 6, 2) + " *" +
             Fix(inner.WallHeight, 6, 2) + " m");
}

// The first page: the job, the room and every input value of the element.
void WriteFacadeInputPage(ReportWriter& out, const Input& input, ElementKind kind) {
    // kind alone decides which records are read: Window and Wall for an outer facade, InnerWall
    // for an inner wall. The name and number come from the facade record in both cases.
    const bool outerFacade = kind == ElementKind::Facade;
    const TFacadeData& facade = input.Facade;
    WriteReportHeader(out);
    WriteJobLines(out, input.Job, input.Room);
    WriteFacadeHeading(out, facade);
    // The pollution value is looked up in the parameters by the room's month, so it is printed for
    // the same month as the name beside it.
    out.Line("Vypocet cislo " + Int(facade.CalcNumber, 3) + "        " +
             MonthName(input.Room.Month) + "      (znecisteni atmosfery=" +
             Fix(PollutionOfMonth(input.Parameters, input.Room.Month), 3, 1) + ")");
    out.Line("");
    WriteRoomInputValues(out, input.Room);
    // An inner wall has no azimuth or slope to show. It gets an empty line instead, so the lines
    // that follow keep their place on the page.
    if (outerFacade)
        out.Line("Azimut normaly steny " + Fix(facade.Azimuth, 3, 0) + F(kDegreeSign) +
                 " sklon steny (okna) " + Fix(facade.Slope, 4, 0) + F(kDegreeSign));
    else
        out.Line("");
    out.Line("");

    if (outerFacade) WriteWindowValues(out, input.Window);
    out.Line(F("PARAMETRY STENY - ") + (outerFacade ? "Vnejsi stena:" : "Vnitrni stena:"));
    out.Line("");
    if (outerFacade)
        WriteOuterWallValues(out, input.Wall);
    else
        WriteInnerWallValues(out, input.InnerWall);
    out.Line(HeadingRule());
    out.Line("");
}

void WriteFacadeHourHeader(ReportWriter& out) {
    out.Line("hodina   Qor [W]     Qok [W]     Qsk [W]     Qcelk [W]");
    out.Line(Underscores(65));
}

// The element's hour table and its maximum, on a second page when it does not fit on the
// first.
// Answers the number of the last page.
int WriteFacadeResultsPage(ReportWriter& out, const Input& input, const RoomInputs& room,
                           const ElementValues& element) {
    // PageLines() is read after the input page is complete; asked earlier, it would not cover all
    // the lines the table has to share the page with.
    const bool second = NeedsSecondPage(input.Room, input.Parameters.PageLength, out.PageLines());
    if (second) {
        WriteSecondPageStart(out, input.Job, input.Room);
        WriteFacadeHeading(out, input.Facade);
        out.Line("ZADANE HODNOTY jsou na predchozim listu");
        out.Line("");
        // The calculation number is repeated because the second page shows none of the inputs and
        // has to be matched with the first.
        out.Line("Vypocet cislo " + Int(input.Facade.CalcNumber, 3));
    }
    WriteFacadeHourHeader(out);
    // Both ends are included. The counter is an int and is narrowed only for the call to
    // ClockHour.
    for (int hour = FirstHour(room); hour <= LastHour(room); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        // The tables are indexed by calculation hour, while the first column shows the clock hour
        // belonging to it. The loads are printed without decimals, in columns meant to stand under
        // the fixed header, so widths and header change together.
        out.Line(Int(ClockHour(room, static_cast<std::uint8_t>(hour)), 3) +
                 Fix(element.qor[h], 12, 0) + Fix(element.qok[h], 12, 0) +
                 Fix(element.qsk[h], 12, 0) + Fix(element.qcelk[h], 14, 0));
    }
    out.Line("");
    // The maximum and its hour are taken as the calculation stored them, not searched for in the
    // rows above.
    out.Line("Celkova maximalni zatez fasady je" + Fix(element.maxLoad, 8, 0) + " W  v" +
             Int(element.maxHour, 3) + " hod");
    return second ? 2 : 1;
}

void WriteFacadeExplanation(ReportWriter& out, const Input& input, const RoomInputs& room,
                            const ElementValues& element, int lastPage) {
    // Runs over the same hours as the table, so each printed row gets its chain. All chains are
    // built first because the section takes them as one span.
    std::vector<TExplanation> hours;
    for (int hour = FirstHour(room); hour <= LastHour(room); ++hour)
        hours.push_back(ExplainElementHour(input, room, element, static_cast<CalcHour>(hour)));
    // The subject is a temporary string that lives until this call returns, which is as long as
    // the section's pages refer to it.
    WriteExplanationSection(out, input.Job, input.Room, input.Parameters.PageLength, lastPage,
                            "Vypocet cislo " + Int(input.Facade.CalcNumber, 3) + "   " +
                                input.Facade.FacadeName,
                            hours);
}

} // namespace

// The other two overloads only choose the arguments for this one.
FileResult WriteFacadeReport(ReportFile& file, const Input& input, const RoomInputs& room,
                             const ElementValues& element, ElementKind kind, Explain explain) {
    ReportWriter out(file);
    WriteFacadeInputPage(out, input, kind);
    const int lastPage = WriteFacadeResultsPage(out, input, room, element);
    if (explain == Explain::Yes) WriteFacadeExplanation(out, input, room, element, lastPage);
    // The end is written after the optional explanation, so it closes the last page whether or not
    // the section is there.
    WriteReportEnd(out);
    // Write failures are not checked between the parts; the file keeps its result, and it is read
    // once here.
    return file.Result();
}

// Takes the room's inputs and the element's values from the same CalcState; input and kind must
// describe the element calculated last.
FileResult WriteFacadeReport(ReportFile& file, const Input& input, const CalcState& calc,
                             ElementKind kind, Explain explain) {
    return WriteFacadeReport(file, input, calc.inputs, calc.element, kind, explain);
}

// The records are picked from the room's input by the element and its number, so the report does
// not depend on which element is current. The kind comes from the element as well.
FileResult WriteFacadeReport(ReportFile& file, const RoomResult& room, const ElementResult& element,
                             Explain explain) {
    return WriteFacadeReport(file, InputOfElement(room.input, element.element, element.number),
                             room.calc.inputs, element.values, element.Kind(), explain);
}

} // namespace dvor
