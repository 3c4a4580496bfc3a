#include "screen/ProjectWindows.h"

#include "reports/ReportText.h"
#include "screen/RoomWindows.h"
#include "study/ProjectMonths.h"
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
    c.header = {"   Mistnost            Prvku  Mesic    Navrh. [W]  Rozhoduje    m2  W/m2"};
    const ProjectMonths all = CalculateProjectMonths(project, parameters, {AllMonths()});
    for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
        const ProjectRoom& room = project.Rooms[i];
        const std::vector<RoomMonth>& months = all.rooms[i];
        const RoomMonth& own =
            months[static_cast<std::size_t>(std::clamp(room.Room.Month, 1, 12) - 1)];
        const RoomMonth& governing = months[GoverningMonth(months)];
        const std::string name = room.Room.RoomName.empty() ? "(bez oznaceni)" : room.Room.RoomName;
        // The floor area and the design load per m2 of it, when the area is known.
        const std::optional<double> perArea = LoadPerArea(own.designValue, room.FloorArea);
        c.rows.push_back(std::string(opened == i ? " > " : "   ") + PadText(name, 20) +
                         IntField(static_cast<std::int64_t>(room.Elements.size()), 5) + "  " +
                         PadText(MonthName(room.Room.Month), 9) +
                         FixedField(own.designValue, 10, 0) + "  " +
                         PadText(MonthName(governing.month), 9) +
                         (perArea ? FixedField(*room.FloorArea, 6, 1) + FixedField(*perArea, 6, 1)
                                  : std::string()));
    }
    c.footer = "Enter otevrit mistnost  Del odstranit  F4 plocha podlahy  Esc zavrit";
    return c;
}

TListContent BuildingContent(const BuildingLoad& building) {
    TListContent c;
    // The diversity compares the peak with the sum of the rooms' maxima, both before the
    // reduction for accumulation; the design loads stand beside them under their own name.
    c.header = {"   Mesic    "
                " Spicka budovy"
                " hod"
                "  Soucet maxim"
                " Soucasnost"
                "  Soucet navrh."};
    for (const BuildingMonth& m : building.months) {
        const double diversity = m.sumOfRoomMaxima > 0.0 ? m.peakLoad / m.sumOfRoomMaxima : 0.0;
        c.rows.push_back(std::string(m.month == building.peakMonth ? "*  " : "   ") +
                         PadText(MonthName(m.month), 9) + Watts(m.peakLoad, 12) +
                         IntField(m.peakHour, 4) + Watts(m.sumOfRoomMaxima, 12) +
                         FixedField(diversity, 11, 2) + Watts(m.sumOfRoomDesignLoads, 13));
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
    c.footer = "* spicka " + FixedText(building.peakLoad, 0) + " W, soucet maxim " +
               FixedText(building.sumOfRoomMaxima, 0) + " W, soucasnost " +
               FixedText(building.diversity, 2) + "; navrh. " +
               FixedText(building.sumOfRoomDesignLoads, 0) + " W";
    return c;
}

} // namespace dvor
