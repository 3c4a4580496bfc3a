/*
 * Gathers the settings that shaped a project's loads into printable Czech text for the report. The
 * outdoor air is tabulated for every pairing of a distinct altitude with a month some room was
 * calculated for, while the rooms' inputs are turned into text one condition at a time and grouped
 * by Distinct. Two rules in words close the result. No load is worked out here: roomMonths serves
 * only to tell which months were used.
 */
#include "reports/DesignConditions.h"

#include "calc/AirTemperature.h"
#include "calc/DesignRules.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <functional>
#include <set>

namespace dvor {

namespace {

std::string RoomName(const ProjectRoom& room) {
    return room.Room.RoomName.empty() ? "(bez názvu)" : room.Room.RoomName;
}

// The distinct values of a room's text in the order they first appear, each with its rooms;
// a value every room shares names none.
Condition Distinct(const std::string& label, std::span<const ProjectRoom> rooms,
                   const std::function<std::string(const ProjectRoom&)>& valueOf) {
    // Grouping goes by the finished text, so inputs that print alike share one entry even if they
    // differ in digits not shown.
    Condition c{label, {}};
    for (const ProjectRoom& room : rooms) {
        const std::string value = valueOf(room);
        auto it = std::find_if(c.values.begin(), c.values.end(),
                               [&](const ConditionValue& v) { return v.value == value; });
        if (it == c.values.end()) {
            c.values.push_back({value, {}});
            // The push may have moved the elements, so the iterator is taken anew.
            it = c.values.end() - 1;
        }
        it->rooms.push_back(RoomName(room));
    }
    // The most common value first (the earliest of a tie), standing for the rest.
    std::stable_sort(c.values.begin(), c.values.end(),
                     [](const ConditionValue& a, const ConditionValue& b) {
                         return a.rooms.size() > b.rooms.size();
                     });
    // Has to follow the sort, which counts these rooms. With rooms A, B and C at 200, 300 and 300
    // m, "300 m" comes first without names and "200 m" names A. Without rooms there is no front to
    // clear.
    if (!c.values.empty()) c.values.front().rooms.clear();
    return c;
}

std::string Degrees(double value) {
    return FixedText(value, 1) + " °C";
}

} // namespace

DesignConditions MakeDesignConditions(const Project& project, const TParameters& parameters,
                                      std::span<const std::vector<RoomMonth>> roomMonths) {
    DesignConditions d;
    d.sunLatitude = kSunLatitude;
    // One step of 100 m in July stands for the gradient; the higher place is subtracted, so cooler
    // air higher up gives a positive number.
    d.altitudeGradient = TeMaxOf(7, 300.0) - TeMaxOf(7, 400.0);
    // The set merges the months the rooms have in common and hands them out in ascending order.
    std::set<int> months;
    for (const std::vector<RoomMonth>& list : roomMonths)
        for (const RoomMonth& m : list)
            months.insert(m.month);
    std::vector<double> altitudes;
    for (const ProjectRoom& room : project.Rooms)
        if (std::find(altitudes.begin(), altitudes.end(), double(room.Room.Altitude)) ==
            altitudes.end())
            altitudes.push_back(room.Room.Altitude);
    std::sort(altitudes.begin(), altitudes.end());
    for (const double altitude : altitudes) {
        ClimateAtAltitude a{altitude, {}};
        for (const int month : months) {
            // degrees C: the daily curve swings TeAmplitude about its mean below the maximum
            const double teMax = TeMaxOf(month, altitude);
            // The mean lies one amplitude below the maximum: 30 with an amplitude of 7 gives 23.
            a.months.push_back({month, teMax, teMax - TeAmplitudeOf(month)});
        }
        d.climate.push_back(std::move(a));
    }

    const std::span<const ProjectRoom> rooms = project.Rooms;
    d.conditions.push_back(Distinct("Nadmořská výška", rooms, [](const ProjectRoom& r) {
        return FixedText(r.Room.Altitude, 0) + " m";
    }));
    d.conditions.push_back(
        Distinct("Korekce na čistotu atmosféry", rooms,
                 [](const ProjectRoom& r) { return FixedText(r.Room.CleanCorr, 2); }));
    d.conditions.push_back(Distinct("Vnitřní teplota", rooms, [](const ProjectRoom& r) {
        // Only an exact zero means a constant indoor temperature. Otherwise the room follows the
        // outdoor air, and IndoorTemp is still printed because the heat of persons is worked out
        // from it.
        if (r.Room.IndoorRise == 0.0) return Degrees(r.Room.IndoorTemp) + ", stálá";
        return "venkovní + " + FixedText(r.Room.IndoorRise, 1) + " K (" +
               Degrees(r.Room.IndoorTemp) + " pro teplo osob)";
    }));
    d.conditions.push_back(Distinct("Provozní doba", rooms, [](const ProjectRoom& r) {
        return std::to_string(r.Room.OperFrom) + " – " + std::to_string(r.Room.OperTo) + " h";
    }));
    if (parameters.ComputeInternalLoads()) {
        d.conditions.push_back(Distinct("Citelné teplo osoby", rooms, [](const ProjectRoom& r) {
            return "(" + FixedText(kPersonHeatTop, 0) + " − " + FixedText(r.Room.IndoorTemp, 1) +
                   ") × " + FixedText(kPersonHeatSlope, 1) + " = " +
                   FixedText(PersonHeatAt(r.Room.IndoorTemp), 1) + " W";
        }));
    } else {
        // A single value without rooms reads as valid for every room, the same form Distinct gives
        // a shared value.
        d.conditions.push_back({"Vnitřní zátěže", {{"nepočítají se", {}}}});
    }
    d.conditions.push_back(
        Distinct("Hmotnost obklopujících konstrukcí", rooms, [](const ProjectRoom& r) {
            // Written as a negated comparison so that a NaN also lands here. The overshoot is left
            // out, so rooms without mass form one group whatever overshoot they hold.
            if (!(r.Room.SurroundMass > 0.0)) return std::string("0 kg, bez akumulace");
            return FixedText(r.Room.SurroundMass, 0) + " kg, dovolené překročení " +
                   std::to_string(r.Room.Overshoot) + " K";
        }));

    // Both rules are added whatever the rooms' masses are. Only the storage constant is filled in;
    // the rest is fixed wording that has to be kept in step with the calculation by hand.
    d.rules.push_back(
        "Akumulace (hmotnost m > 0): hmota obklopujících konstrukcí pojme R = min(P − Qor,stř; " +
        FixedText(kMassStorage, 2) +
        " W/(kg·K) × m × Δt), kde P je špička slunečního záření okny v provozní době, Qor,stř "
        "jeho průměr v provozní době a Δt dovolené překročení vnitřní teploty.");
    d.rules.push_back(
        "Zátěž pro dimenzování: bez akumulace největší hodinový součet Qcelk = Qor + Qok + Qsk + "
        "Qvnitr v provozní době; s akumulací součet v hodině špičky P, kde sluneční záření okny "
        "je sníženo o R: Qok + (P − R) + Qsk + Qvnitr.");
    return d;
}

} // namespace dvor
