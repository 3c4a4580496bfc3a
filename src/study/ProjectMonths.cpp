#include "study/ProjectMonths.h"

#include "calc/OrderedParallel.h"

#include <algorithm>
#include <memory>
#include <span>

namespace dvor {

namespace {

// Few tables repeat among a few dozen rooms, and each one kept is memory touched afresh where
// a room working it out again reuses its own: a run shares them from about 40 rooms over the
// year on.
constexpr std::size_t kSharedFromRoomMonths = 480;

// What a worker hands on for one room: its piece of the output, its months, and with the air
// what it adds to its system.
struct RoomPiece {
    std::string text;
    std::vector<RoomMonth> months;
    std::vector<RoomAirMonth> air;
    RoomSystemTerms systemTerms;
};

RoomPiece CalculateRoom(const Project& project, std::size_t index, const TParameters& parameters,
                        const ProjectMonthsRun& run, const RoomPieceHooks& hooks,
                        SharedTables* shared) {
    const ProjectRoom& room = project.Rooms[index];
    RoomPiece piece;
    const std::vector<int> own{room.Room.Month};
    const std::vector<int>& months = run.months ? *run.months : own;
    piece.months.reserve(months.size());
    const bool air = run.air != AirWork::None;
    // The room's air of each month goes into what the room adds to its system as it is worked
    // out; the months themselves, a few kilobytes each, are kept only for whom they are.
    const bool keepAir = air && (run.air == AirWork::Kept || hooks.air);
    if (keepAir) piece.air.reserve(months.size());
    if (air) piece.systemTerms = RoomSystemTerms(months.size());
    const auto addAir = [&](const RoomResult& result) {
        if (!air) return;
        const RoomAirMonth month =
            CalculateRoomAir(result, room.Air, project.AirParameters, room.FloorArea);
        piece.systemTerms.AddMonth(month);
        if (keepAir) piece.air.push_back(month);
    };
    for (const int month : months) {
        if (hooks.monthPiece) {
            const std::unique_ptr<MonthPiece> taker = hooks.monthPiece(index);
            const RoomResult result = CalculateRoomForMonth(
                room, parameters, month,
                [&](const Input& input, const CalcState& calc, ElementKind kind) {
                    taker->Element(input, calc, kind);
                },
                shared);
            piece.months.push_back(SummariseRoomMonth(result));
            addAir(result);
            taker->Done(piece.text, result);
            continue;
        }
        const RoomResult result = CalculateRoomForMonth(room, parameters, month, run.keep, shared);
        piece.months.push_back(SummariseRoomMonth(result));
        addAir(result);
        if (hooks.month) hooks.month(piece.text, index, result);
    }
    if (hooks.room) hooks.room(piece.text, index, piece.months);
    if (air && hooks.air) hooks.air(piece.text, index, piece.air);
    // The room's air goes on to the caller only when it is kept.
    if (run.air != AirWork::Kept) piece.air = {};
    return piece;
}

} // namespace

std::vector<int> AllMonths() {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        months.push_back(m);
    return months;
}

std::vector<int> StudyMonths(const std::optional<std::vector<int>>& asked) {
    return asked ? *asked : AllMonths();
}

ProjectMonths CalculateProjectMonths(const Project& project, const TParameters& parameters,
                                     const ProjectMonthsRun& run, const RoomPieceHooks& hooks) {
    // The rooms are independent: on every core, handed on in the project's order.
    const std::vector<ProjectRoom>& rooms = project.Rooms;
    const auto [first, end] = run.rooms.value_or(std::make_pair(std::size_t{0}, rooms.size()));
    ProjectMonths result;
    result.first = first;
    const std::size_t roomMonths = (end - first) * (run.months ? run.months->size() : 1);
    std::optional<SharedTables> own;
    if (!run.shared && roomMonths >= kSharedFromRoomMonths) own.emplace(roomMonths);
    SharedTables* shared = run.shared ? run.shared : own ? &*own : nullptr;
    result.rooms.resize(end - first);
    const bool air = run.air != AirWork::None;
    // "All cores" are as many as the work needs, up to the cores: a project of a few rooms is
    // calculated on the calling thread alone.
    std::size_t elementMonths = 0;
    for (std::size_t i = first; i < end; ++i)
        elementMonths += rooms[i].Elements.size() * (run.months ? run.months->size() : 1);
    const unsigned threads =
        run.threads == 0 ? ThreadsForWork(elementMonths, AllCores()) : run.threads;
    // The systems' sums are added on the calling thread, room by room in the project's order,
    // as the building's are: one table, warm in one core's cache, no lock for the workers to
    // wait at, and partials that do not depend on how the rooms were scheduled.
    const std::size_t systems = project.Systems.size() + 1;
    std::vector<std::size_t> systemOf;
    SystemSums systemSums(air ? systems : 0);
    if (air) {
        systemOf = SystemOfRooms(project);
        if (run.air == AirWork::Kept) result.air.resize(end - first);
    }
    OrderedParallel(
        end - first, threads,
        [&](std::size_t k) {
            return CalculateRoom(project, first + k, parameters, run, hooks, shared);
        },
        [&](std::size_t k, RoomPiece&& piece) {
            if (run.buildingSums)
                result.sums.AddRoom(first + k, rooms[first + k].Room.RoomName, piece.months);
            if (air) systemSums.AddRoom(systemOf[first + k], piece.systemTerms);
            result.rooms[k] = std::move(piece.months);
            if (run.air == AirWork::Kept) result.air[k] = std::move(piece.air);
            return !hooks.write || hooks.write(first + k, piece.text);
        },
        run.ahead);
    result.building = result.sums.Load();
    if (air) {
        // Gathered into a table of their own, as the sums of parts are.
        result.systems = SystemSums(systems);
        result.systems.Add(systemSums);
    }
    return result;
}

} // namespace dvor
