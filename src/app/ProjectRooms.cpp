/*
 * Carries rooms between the working input and the project, and prepares the texts of the room and
 * building lists. RoomOfInput stores the working room and OpenRoom brings one back with its
 * elements numbered afresh. RoomMonths calculates a room for the whole year; BuildingMonths
 * collects those years and passes them to CoincidentLoad, whose result BuildingContent and
 * PeakMonthHours present.
 */
#include "app/ProjectRooms.h"

#include "app/RoomWindows.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

namespace dvor {

namespace {

std::string Watts(double w, int width) {
    return FixedField(w, width, 0) + " W";
}

std::vector<int> AllMonths() {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(m);
    return months;
}

} // namespace

ProjectRoom RoomOfInput(const Input& input, const std::vector<KeptElement>& elements) {
    ProjectRoom room;
    room.Job = input.Job;
    room.Room = input.Room;
    room.Loads = input.Loads;
    for (const KeptElement& e : elements) {
        if (e.outer) {
            room.Elements.push_back(FacadeElement(e.facade, e.window, e.wall));
        } else {
            TInnerWallData inner = e.inner;
            // The wall's name is taken from the facade record, where OpenRoom also puts it, so the
            // name survives storing and opening.
            inner.FacadeName = e.facade.FacadeName;
            room.Elements.push_back(InnerElement(inner));
        }
    }
    return room;
}

std::vector<KeptElement> OpenRoom(const ProjectRoom& room, Input& input) {
    input.Job = room.Job;
    input.Room = room.Room;
    input.Loads = room.Loads;
    std::vector<KeptElement> kept;
    // Numbers follow the order of the list from 1, whatever numbers the stored records carry.
    std::int32_t number = 0;
    for (const RoomElement& e : room.Elements) {
        KeptElement k;
        k.outer = e.IsFacade();
        ++number;
        if (k.outer) {
            k.facade = e.Facade;
            k.window = e.Window;
            k.wall = e.Wall;
            // The input keeps the latest facade's records, and an inner wall that follows copies
            // them. For facade A, inner wall, facade B, the wall's entry holds A's window and
            // wall.
            input.Facade = e.Facade;
            input.Window = e.Window;
            input.Wall = e.Wall;
        } else {
            // As after the inner-wall dialog: the facade record names the wall.
            k.facade = input.Facade;
            k.window = input.Window;
            k.wall = input.Wall;
            k.inner = e.Inner;
            k.inner.CalcNumber = number;
            k.facade.FacadeName = e.Inner.FacadeName;
        }
        // Set after both branches, because each of them has just copied a facade record with a
        // number of its own.
        k.facade.CalcNumber = number;
        kept.push_back(k);
    }
    // The running number ends as the count of elements, or 0 for a room without any.
    input.Facade.CalcNumber = number;
    return kept;
}

std::vector<RoomMonth> RoomMonths(const ProjectRoom& room, const TParameters& parameters) {
    std::vector<RoomMonth> months;
    // Months are added in calendar order, so month m is at index m - 1; the room list relies on
    // this.
    for (int m : AllMonths())
        months.push_back(
            SummariseRoomMonth(CalculateRoomForMonth(room, parameters, m, KeepElements::No)));
    return months;
}

BuildingLoad BuildingMonths(const Project& project, const TParameters& parameters) {
    std::vector<std::vector<RoomMonth>> rooms;
    for (const ProjectRoom& room : project.Rooms)
        rooms.push_back(RoomMonths(room, parameters));
    return CoincidentLoad(rooms);
}

TListContent ProjectRoomsContent(const Project& project, const TParameters& parameters,
                                 std::optional<std::size_t> opened) {
    TListContent c;
    c.header = {"   Mistnost              Prvku  Mesic      Navrh. zatez  Rozhoduje"};
    for (std::size_t i = 0; i < project.Rooms.size(); ++i) {
        const ProjectRoom& room = project.Rooms[i];
        // Building the list calculates every room twelve times, so its cost grows with the number
        // of rooms.
        const std::vector<RoomMonth> months = RoomMonths(room, parameters);
        // The clamp keeps the index within 0 to 11: a month of 0 reads January's entry and 13
        // reads December's.
        const RoomMonth& own =
            months[static_cast<std::size_t>(std::clamp(room.Room.Month, 1, 12) - 1)];
        // GoverningMonth gives an index into months, not a month number; the number shown comes
        // from the entry's own month field.
        const RoomMonth& governing = months[GoverningMonth(months)];
        const std::string name = room.Room.RoomName.empty() ? "(bez oznaceni)" : room.Room.RoomName;
        // An empty opened equals no index, so no row is marked then. Both markers are three
        // characters wide, which keeps the columns in line.
        c.rows.push_back(std::string(opened == i ? " > " : "   ") + PadText(name, 20) +
                         IntField(static_cast<std::int64_t>(room.Elements.size()), 7) + "  " +
                         PadText(MonthName(room.Room.Month), 9) + Watts(own.designValue, 10) +
                         "   " + MonthName(governing.month));
    }
    c.footer = "Enter otevrit mistnost  Del odstranit  Esc zavrit";
    return c;
}

TListContent BuildingContent(const BuildingLoad& building) {
    TListContent c;
    c.header = {"   Mesic       Spicka budovy  hod   Soucet mistnosti  Soucasnost"};
    for (const BuildingMonth& m : building.months) {
        // The share of the summed room loads that occurs at the building's peak: 8000 W of 10000 W
        // gives 0.80. A month with a zero sum shows 0 instead of dividing by it.
        const double diversity = m.sumOfRoomLoads != 0.0 ? m.peakLoad / m.sumOfRoomLoads : 0.0;
        c.rows.push_back(std::string(m.month == building.peakMonth ? "*  " : "   ") +
                         PadText(MonthName(m.month), 9) + Watts(m.peakLoad, 12) + " " +
                         IntField(m.peakHour, 4) + "   " + Watts(m.sumOfRoomLoads, 14) + "  " +
                         FixedField(diversity, 10, 2));
    }
    c.footer = "* spicka " + FixedText(building.peakLoad, 0) + " W, soucet spicek mistnosti " +
               FixedText(building.sumOfRoomPeaks, 0) + " W, soucasnost " +
               FixedText(building.diversity, 2);
    return c;
}

std::vector<double> PeakMonthHours(const BuildingLoad& building) {
    for (const BuildingMonth& m : building.months)
        if (m.month == building.peakMonth) return {m.load.begin() + 1, m.load.end()};
    return {};
}

} // namespace dvor
