#include "study/Advisor.h"

#include "calc/OrderedParallel.h"
#include "model/VariantEdit.h"
#include "reports/VariantFormats.h"
#include "study/ProjectMonths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dvor {

namespace {

const std::string& NameOf(const RoomElement& e) {
    return e.IsFacade() ? e.Facade.FacadeName : e.Inner.FacadeName;
}

// A lever whose effect shows as 0 W changes nothing the designer sizes with: it is not listed.
bool ChangesNothing(const LeverEffect& e) {
    return std::abs(e.reduction) < 0.5; // W, rounds to 0 W in every output
}

void Rank(std::vector<LeverEffect>& levers) {
    std::erase_if(levers, ChangesNothing);
    std::stable_sort(levers.begin(), levers.end(), [](const LeverEffect& a, const LeverEffect& b) {
        return a.reduction > b.reduction;
    });
}

// A room with its levers, and for the building each lever pulled on all its elements.
struct RoomStudy {
    RoomAdvice advice;
    std::vector<RoomMonth> base;
    std::array<std::optional<std::vector<RoomMonth>>, kLevers.size()> everywhere;
};

// The room over the months on the calling thread (the advisor's pool runs rooms, not months),
// with the run's shared tables when given.
std::vector<RoomMonth> MonthsOfRoom(const ProjectRoom& room, const TParameters& parameters,
                                    const std::vector<int>& months, SharedTables* shared) {
    ProjectMonthsRun run{months, 1};
    run.buildingSums = false;
    run.shared = shared;
    return std::move(CalculateProjectMonths(OneRoom(room), parameters, run).rooms.front());
}

LeverEffect Effect(Lever lever, int element, const std::string& name, const RoomMonth& before,
                   const RoomMonth& after) {
    const double reduction = before.designValue - after.designValue;
    return {lever,       element,         name, reduction, PercentOf(reduction, before.designValue),
            after.month, after.designHour};
}

RoomStudy StudyRoom(const ProjectRoom& room, const TParameters& parameters,
                    const std::vector<int>& months, bool everywhere,
                    SharedTables* shared = nullptr) {
    RoomStudy s;
    s.base = MonthsOfRoom(room, parameters, months, shared);
    const RoomMonth& before = GoverningOf(s.base);
    s.advice.name = room.Room.RoomName;
    s.advice.governingMonth = before.month;
    s.advice.designValue = before.designValue;
    // How many elements each lever was pulled on, and the months after the one pull.
    std::array<int, kLevers.size()> pulls{};
    for (std::size_t i = 0; i < room.Elements.size(); ++i)
        for (std::size_t l = 0; l < kLevers.size(); ++l) {
            if (!IsElementLever(kLevers[l])) continue;
            ProjectRoom changed = room;
            if (!PullLever(changed, kLevers[l], i)) continue;
            std::vector<RoomMonth> after = MonthsOfRoom(changed, parameters, months, shared);
            s.advice.levers.push_back(Effect(kLevers[l], static_cast<int>(i + 1),
                                             NameOf(room.Elements[i]), before, GoverningOf(after)));
            if (everywhere && ++pulls[l] == 1) s.everywhere[l] = std::move(after);
        }
    for (std::size_t l = 0; l < kLevers.size(); ++l) {
        if (IsElementLever(kLevers[l])) continue;
        ProjectRoom changed = room;
        if (!PullRoomLever(changed, kLevers[l])) continue;
        std::vector<RoomMonth> after = MonthsOfRoom(changed, parameters, months, shared);
        s.advice.levers.push_back(Effect(kLevers[l], 0, {}, before, GoverningOf(after)));
        if (everywhere && kLevers[l] != Lever::Mass) s.everywhere[l] = std::move(after);
    }
    // A lever pulled on several elements is calculated once more with all of them.
    if (everywhere)
        for (std::size_t l = 0; l < kLevers.size(); ++l)
            if (pulls[l] > 1) {
                ProjectRoom changed = room;
                PullLeverEverywhere(changed, kLevers[l]);
                s.everywhere[l] = MonthsOfRoom(changed, parameters, months, shared);
            }
    Rank(s.advice.levers);
    return s;
}

} // namespace

RoomAdvice AdviseRoom(const ProjectRoom& room, const TParameters& parameters,
                      const std::optional<std::vector<int>>& months) {
    return StudyRoom(room, parameters, StudyMonths(months), false).advice;
}

Advice AdviseProject(const Project& project, const TParameters& parameters,
                     const std::optional<std::vector<int>>& months, unsigned threads) {
    const std::vector<int> studied = StudyMonths(months);
    const std::size_t count = project.Rooms.size();
    Advice advice;
    if (count == 0) return advice;
    advice.job = project.Rooms.front().Job;
    std::vector<std::vector<RoomMonth>> base(count);
    std::array<std::vector<std::optional<std::vector<RoomMonth>>>, kLevers.size()> pulled;
    for (auto& p : pulled)
        p.resize(count);
    // "All cores" are as many as the work needs, up to the cores: each room is calculated
    // once as it is and once for each lever.
    std::size_t elementMonths = 0;
    for (const ProjectRoom& room : project.Rooms)
        elementMonths += room.Elements.size() * studied.size() * (1 + kLevers.size());
    // A lever changes a room's elements, mostly not its month or site: the levers share the
    // month tables and most lagged days.
    SharedTables shared(count * studied.size());
    OrderedParallel(
        count, threads == 0 ? ThreadsForWork(elementMonths, AllCores()) : threads,
        [&](std::size_t i) {
            return StudyRoom(project.Rooms[i], parameters, studied, true, &shared);
        },
        [&](std::size_t i, RoomStudy&& s) {
            advice.rooms.push_back(std::move(s.advice));
            base[i] = std::move(s.base);
            for (std::size_t l = 0; l < kLevers.size(); ++l)
                pulled[l][i] = std::move(s.everywhere[l]);
            return true;
        });

    BuildingAdvice b;
    const BuildingLoad before = CoincidentLoad(base);
    b.peakLoad = before.peakLoad;
    b.peakMonth = before.peakMonth;
    b.peakHour = before.peakHour;
    for (std::size_t l = 0; l < kLevers.size(); ++l) {
        // The coincident peak adds the rooms' hourly totals before the reduction for
        // accumulation: more mass cannot lower it.
        if (kLevers[l] == Lever::Mass) continue;
        if (std::none_of(pulled[l].begin(), pulled[l].end(),
                         [](const auto& m) { return m.has_value(); }))
            continue;
        std::vector<std::vector<RoomMonth>> rooms(count);
        for (std::size_t i = 0; i < count; ++i)
            rooms[i] = pulled[l][i] ? *pulled[l][i] : base[i];
        const BuildingLoad after = CoincidentLoad(rooms);
        const double reduction = before.peakLoad - after.peakLoad;
        b.levers.push_back({kLevers[l],
                            0,
                            {},
                            reduction,
                            PercentOf(reduction, before.peakLoad),
                            after.peakMonth,
                            after.peakHour});
    }
    Rank(b.levers);
    advice.building = std::move(b);
    return advice;
}

namespace {

// The elements of the room that the lever changes (their numbers, from 1), or for a lever of
// the room 0 when it changes the room; empty when it changes nothing there.
std::vector<int> PulledOn(const ProjectRoom& room, Lever lever) {
    std::vector<int> pulled;
    if (!IsElementLever(lever)) {
        ProjectRoom changed = room;
        if (PullRoomLever(changed, lever)) pulled.push_back(0);
        return pulled;
    }
    for (std::size_t i = 0; i < room.Elements.size(); ++i) {
        ProjectRoom changed = room;
        if (PullLever(changed, lever, i)) pulled.push_back(static_cast<int>(i + 1));
    }
    return pulled;
}

// A change of the lever's step on the rooms named (all when none) and on the elements
// numbered (none for a lever of the room).
VariantChange LeverStepChange(Lever lever, std::vector<std::string> rooms,
                              std::vector<int> elements) {
    VariantChange c;
    c.allRooms = rooms.empty();
    c.rooms = std::move(rooms);
    c.target = IsElementLever(lever) ? ChangeTarget::Facade : ChangeTarget::Room;
    if (IsElementLever(lever)) c.elements = std::move(elements);
    c.fields.push_back(LeverChange(lever));
    return c;
}

} // namespace

std::optional<Variant> LeverVariant(const Project& project, const std::string& room, Lever lever,
                                    int element) {
    Variant v;
    if (!room.empty()) {
        const auto found =
            std::find_if(project.Rooms.begin(), project.Rooms.end(),
                         [&](const ProjectRoom& r) { return r.Room.RoomName == room; });
        if (found == project.Rooms.end()) return std::nullopt;
        // Exactly the element the advisor pulled the lever on, or the room.
        const std::vector<int> pulled = PulledOn(*found, lever);
        const int wanted = IsElementLever(lever) ? element : 0;
        if (std::find(pulled.begin(), pulled.end(), wanted) == pulled.end()) return std::nullopt;
        v.changes.push_back(LeverStepChange(lever, {room}, {wanted}));
    } else {
        // Every room where the lever changes something, on the elements it changes there; the
        // rooms alike in that share one change, in the order of their first room.
        std::vector<std::pair<std::vector<int>, std::vector<std::string>>> groups;
        std::size_t pulledRooms = 0;
        for (const ProjectRoom& r : project.Rooms) {
            std::vector<int> pulled = PulledOn(r, lever);
            if (pulled.empty()) continue;
            ++pulledRooms;
            const auto same = std::find_if(groups.begin(), groups.end(),
                                           [&](const auto& g) { return g.first == pulled; });
            if (same != groups.end())
                same->second.push_back(r.Room.RoomName);
            else
                groups.push_back({std::move(pulled), {r.Room.RoomName}});
        }
        if (groups.empty()) return std::nullopt;
        const bool everyRoom = groups.size() == 1 && pulledRooms == project.Rooms.size();
        for (auto& [elements, names] : groups)
            v.changes.push_back(
                LeverStepChange(lever, everyRoom ? std::vector<std::string>{} : std::move(names),
                                std::move(elements)));
    }
    v.name = CutText(std::string(LeverText(lever)) +
                         (room.empty() ? std::string(", vse") : ", " + room) +
                         (element > 0 ? " " + std::to_string(element) : std::string()),
                     kVariantNameLength);
    if (!ApplyVariantChanges(project, v).faults.empty()) return std::nullopt;
    return v;
}

} // namespace dvor
