/*
 * Writes the blocks that frame a report's own tables, through the caller's ReportWriter, which
 * counts the lines. Header and job lines open the first page; a later page starts with a form feed
 * and the job lines again. NeedsSecondPage writes nothing and must be asked before the table,
 * since it depends on the line count at that moment.
 */
#include "reports/ReportParts.h"

#include "model/Version.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <cstddef>
#include <string>

namespace dvor {

void WriteReportHeader(ReportWriter& out) {
    out.Line("");
    out.Line(std::string("VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548              Ver. ") +
             kProgramVersion);
    out.Line("");
}

void WriteJobLines(ReportWriter& out, const TJobData& job, const TRoomData& room) {
    out.Line("Akce:" + job.JobName);

    // Both texts land on one line, the second with an indent of its own.
    std::string numberAndRoom;
    if (!job.JobNumber.empty()) numberAndRoom += "Zakazkove cislo:" + job.JobNumber;
    if (!room.RoomName.empty()) {
        if (!numberAndRoom.empty()) numberAndRoom += kIndent;
        numberAndRoom += "mistnost: " + room.RoomName;
    }
    out.Line(numberAndRoom);

    out.Line(HeadingRule());
}

bool NeedsSecondPage(const TRoomData& room, std::int32_t pageLength, std::uint8_t pageLines) {
    // Taken in 64 bits so that extreme hours cannot overflow. Hours 8 to 18 give 11 rows and need
    // 17 lines: on a 60-line page with 43 used they just fit, with 44 they move on.
    const std::int64_t hours = std::int64_t{room.OperTo} - room.OperFrom + 1;
    return hours + 6 > std::int64_t{pageLength} - pageLines;
}

void WriteSecondPageStart(ReportWriter& out, const TJobData& job, const TRoomData& room) {
    WritePageStart(out, job, room, 2);
}

void WritePageStart(ReportWriter& out, const TJobData& job, const TRoomData& room, int page) {
    // Raw adds no line end and no count, so the page number shares the form feed's line; PageLines
    // runs on and is not reset.
    out.Raw(std::string(1, kFormFeed));
    out.Line(std::string(57, ' ') + "list c." + std::to_string(page));
    WriteJobLines(out, job, room);
}

void WriteReportEnd(ReportWriter& out) {
    out.Raw(std::string(1, kFormFeed));
}

double PollutionOfMonth(const TParameters& parameters, std::int32_t month) {
    if (month < 1 || month > 12) return 0.0;
    return parameters.Pollution[static_cast<std::size_t>(month - 1)];
}

void WriteRoomInputValues(ReportWriter& out, const TRoomData& room) {
    out.Line("ZADANE HODNOTY:");
    out.Line(Underscores(15));
    // A rise of exactly 0 selects the fixed indoor temperature; any other value is printed in its
    // place.
    if (room.IndoorRise == 0.0)
        out.Line("Vnitrni teplota vzduchu " + FixedField(room.IndoorTemp, 4, 1) +
                 std::string(kDegreeSign) + "C");
    else
        out.Line("Zvyseni ti proti te " + FixedField(room.IndoorRise, 4, 1) + " K");
    out.Line("Provozni doba od " + IntField(room.OperFrom, 4) + "   do " +
             IntField(room.OperTo, 4) + " hod");
    out.Line("Korekce na cistotu atmosfery " + FixedField(room.CleanCorr, 4, 2));
    out.Line("Nadmorska vyska " + FixedField(room.Altitude, 4, 0) + " m n.m.");
}

} // namespace dvor
