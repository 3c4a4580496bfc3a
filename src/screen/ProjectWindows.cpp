#include "screen/ProjectWindows.h"

#include "calc/OrderedParallel.h"
#include "reports/ReportText.h"
#include "screen/RoomWindows.h"
#include "study/ProjectRooms.h"
#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

namespace {

std::string Watts(double w, int width) {
    return FixedField(w, width, 0) + " W";
}

} // namespace

TListContent ProjectRoomsContent(const Project& project, const TParameters& parameters,
                                 std::optional<std::size_t> opened) {
    TListContent c;
    c.header = {"   Mistnost              Prvku  Mesic      Navrh. zatez  Rozhoduje"};
    // Each row is its room over twelve months: the rooms on every core, before the first frame.
    c.rows.resize(project.Rooms.size());
    OrderedParallel(
        project.Rooms.size(), AllCores(),
        [&](std::size_t i) {
            const ProjectRoom& room = project.Rooms[i];
            const std::vector<RoomMonth> months = RoomMonths(room, parameters);
            const RoomMonth& own =
                months[static_cast<std::size_t>(std::clamp(room.Room.Month, 1, 12) - 1)];
            const RoomMonth& governing = months[GoverningMonth(months)];
            const std::string name =
                room.Room.RoomName.empty() ? "(bez oznaceni)" : room.Room.RoomName;
            return std::string(opened == i ? " > " : "   ") + PadText(name, 20) +
                   IntField(static_cast<std::int64_t>(room.Elements.size()), 7) + "  " +
                   PadText(MonthName(room.Room.Month), 9) + Watts(own.designValue, 10) + "   " +
                   MonthName(governing.month);
        },
        [&](std::size_t i, std::string&& row) {
            c.rows[i] = std::move(row);
            return true;
        });
    c.footer = "Enter otevrit mistnost  Del odstranit  Esc zavrit";
    return c;
}

TListContent BuildingContent(const BuildingLoad& building) {
    TListContent c;
    c.header = {"   Mesic       Spicka budovy  hod   Soucet mistnosti  Soucasnost"};
    for (const BuildingMonth& m : building.months) {
        const double diversity = m.sumOfRoomLoads != 0.0 ? m.peakLoad / m.sumOfRoomLoads : 0.0;
        c.rows.push_back(std::string(m.month == building.peakMonth ? "*  " : "   ") +
                         PadText(MonthName(m.month), 9) + Watts(m.peakLoad, 12) + " " +
                         IntField(m.peakHour, 4) + "   " + Watts(m.sumOfRoomLoads, 14) + "  " +
                         FixedField(diversity, 10, 2));
    }
    // Below the months, the hourly load of the peak month (scrolled to with the arrows).
    for (const BuildingMonth& m : building.months) {
        if (m.month != building.peakMonth) continue;
        c.rows.push_back("");
        c.rows.push_back("   Zatez budovy v mesici " + MonthName(m.month) + ":");
        for (std::size_t h = 1; h < m.load.size(); ++h)
            if (m.operating[h])
                c.rows.push_back("   " + IntField(static_cast<std::int64_t>(h), 4) + " hod" +
                                 Watts(m.load[h], 14) +
                                 (static_cast<int>(h) == m.peakHour ? "  *" : ""));
    }
    c.footer = "* spicka " + FixedText(building.peakLoad, 0) + " W, soucet spicek mistnosti " +
               FixedText(building.sumOfRoomPeaks, 0) + " W, soucasnost " +
               FixedText(building.diversity, 2);
    return c;
}

} // namespace dvor
