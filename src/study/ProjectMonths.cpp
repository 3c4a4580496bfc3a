#include "study/ProjectMonths.h"

#include "calc/OrderedParallel.h"

namespace dvor {

namespace {

// Few tables repeat among a few dozen rooms, and each one kept is memory touched afresh where
// a room working it out again reuses its own: a run shares them from about 40 rooms over the
// year on.
constexpr std::size_t kSharedFromRoomMonths = 480;

// What a worker hands on for one room: its piece of the output and its months.
struct RoomPiece {
    std::string text;
    std::vector<RoomMonth> months;
};

RoomPiece CalculateRoom(const Project& project, std::size_t index, const TParameters& parameters,
                        const ProjectMonthsRun& run, const RoomPieceHooks& hooks,
                        SharedTables* shared) {
    const ProjectRoom& room = project.Rooms[index];
    RoomPiece piece;
    const std::vector<int> own{room.Room.Month};
    const std::vector<int>& months = run.months ? *run.months : own;
    piece.months.reserve(months.size());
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
            taker->Done(piece.text, result);
            continue;
        }
        const RoomResult result = CalculateRoomForMonth(room, parameters, month, run.keep, shared);
        piece.months.push_back(SummariseRoomMonth(result));
        if (hooks.month) hooks.month(piece.text, index, result);
    }
    if (hooks.room) hooks.room(piece.text, index, piece.months);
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
    // "All cores" are as many as the work needs, up to the cores: a project of a few rooms is
    // calculated on the calling thread alone.
    std::size_t elementMonths = 0;
    for (std::size_t i = first; i < end; ++i)
        elementMonths += rooms[i].Elements.size() * (run.months ? run.months->size() : 1);
    OrderedParallel(
        end - first, run.threads == 0 ? ThreadsForWork(elementMonths, AllCores()) : run.threads,
        [&](std::size_t k) {
            return CalculateRoom(project, first + k, parameters, run, hooks, shared);
        },
        [&](std::size_t k, RoomPiece&& piece) {
            result.sums.AddRoom(first + k, rooms[first + k].Room.RoomName, piece.months);
            result.rooms[k] = std::move(piece.months);
            return !hooks.write || hooks.write(first + k, piece.text);
        },
        run.ahead);
    result.building = result.sums.Load();
    return result;
}

} // namespace dvor
