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

// The project's rooms as a run's source.
class RoomsOfProject final : public RoomSource {
  public:
    explicit RoomsOfProject(const Project& project) : project_(project) {}
    std::size_t Count() const override { return project_.Rooms.size(); }
    const ProjectRoom& Room(std::size_t index) const override { return project_.Rooms[index]; }

  private:
    const Project& project_;
};

// The room's result of each month, when the governing month's is wanted: the months are all
// calculated before it is known which governs.
class GoverningResult {
  public:
    explicit GoverningResult(bool wanted) : wanted_(wanted) {}
    void Keep(RoomResult&& result) {
        if (wanted_) results_.push_back(std::move(result));
    }
    void Hand(const RoomPieceHooks& hooks, std::string& piece, std::size_t room,
              const std::vector<RoomMonth>& months) const {
        if (wanted_ && !months.empty())
            hooks.governing(piece, room, results_[GoverningMonth(months)]);
    }

  private:
    bool wanted_;
    std::vector<RoomResult> results_;
};

// The project's air beside its rooms, for a run that works it out.
struct AirOfRooms {
    const TAirParameters& parameters;
};

RoomPiece CalculateRoomPiece(const ProjectRoom& room, std::size_t index, const TParameters& parameters,
                        const ProjectMonthsRun& run, const RoomPieceHooks& hooks,
                        SharedTables* shared, const AirOfRooms* airOf) {
    RoomPiece piece;
    const std::vector<int> own{room.Room.Month};
    const std::vector<int>& months = run.months ? *run.months : own;
    piece.months.reserve(months.size());
    // The room's air of each month goes into what the room adds to its system as it is worked
    // out; the months themselves, a few kilobytes each, are kept only for whom they are.
    const bool keepAir = airOf && (run.air == AirWork::Kept || hooks.air);
    if (keepAir) piece.air.reserve(months.size());
    if (airOf) piece.systemTerms = RoomSystemTerms(months.size());
    const auto addAir = [&](const RoomResult& result) {
        if (!airOf) return;
        const RoomAirMonth month =
            CalculateRoomAir(result, room.Air, airOf->parameters, room.FloorArea);
        piece.systemTerms.AddMonth(month);
        if (keepAir) piece.air.push_back(month);
    };
    GoverningResult governing(static_cast<bool>(hooks.governing));
    for (const int month : months) {
        if (hooks.monthPiece) {
            const std::unique_ptr<MonthPiece> taker = hooks.monthPiece(index);
            RoomResult result = CalculateRoom(
                room, parameters, month,
                [&](const Input& input, const RoomInputs& inputs, const ElementResult& element) {
                    taker->Element(input, inputs, element);
                },
                shared);
            piece.months.push_back(SummariseRoomMonth(result));
            addAir(result);
            taker->Done(piece.text, result);
            governing.Keep(std::move(result));
            continue;
        }
        RoomResult result = CalculateRoom(room, parameters, month, run.keep, shared);
        piece.months.push_back(SummariseRoomMonth(result));
        addAir(result);
        if (hooks.month) hooks.month(piece.text, index, result);
        governing.Keep(std::move(result));
    }
    if (hooks.room) hooks.room(piece.text, index, piece.months);
    governing.Hand(hooks, piece.text, index, piece.months);
    if (airOf && hooks.air) hooks.air(piece.text, index, piece.air);
    // The room's air goes on to the caller only when it is kept.
    if (run.air != AirWork::Kept) piece.air = {};
    return piece;
}

// The run over the rooms of source; with the project's air when project is given.
ProjectMonths RunRooms(const RoomSource& source, const Project* project,
                       const TParameters& parameters, const ProjectMonthsRun& run,
                       const RoomPieceHooks& hooks) {
    // The rooms are independent: on every core, handed on in the rooms' order.
    // Plain variables, not a structured binding: the lambdas below capture them, which not
    // every compiler accepts of a binding.
    const std::pair<std::size_t, std::size_t> span =
        run.rooms.value_or(std::make_pair(std::size_t{0}, source.Count()));
    const std::size_t first = span.first;
    const std::size_t end = span.second;
    ProjectMonths result;
    result.first = first;
    // The months and sums worked out already, as the project was read: only handed on.
    if (run.known && first == 0 && end == source.Count() && run.known->rooms.size() == end &&
        run.air == AirWork::None && !hooks.month && !hooks.room && !hooks.monthPiece &&
        !hooks.governing) {
        result.rooms = std::move(run.known->rooms);
        if (run.buildingSums) result.sums = std::move(run.known->sums);
        for (std::size_t i = 0; i < end && hooks.write; ++i)
            if (!hooks.write(i, std::string())) break;
        result.building = result.sums.Load();
        return result;
    }
    const std::size_t roomMonths = (end - first) * (run.months ? run.months->size() : 1);
    std::optional<SharedTables> own;
    if (!run.shared && roomMonths >= kSharedFromRoomMonths) own.emplace(roomMonths);
    SharedTables* shared = run.shared ? run.shared : own ? &*own : nullptr;
    result.rooms.resize(end - first);
    const bool air = project != nullptr && run.air != AirWork::None;
    const bool keepAir = air && run.air == AirWork::Kept;
    // "All cores" are as many as the work needs, up to the cores: a project of a few rooms is
    // calculated on the calling thread alone.
    std::size_t elementMonths = 0;
    for (std::size_t i = first; i < end; ++i)
        elementMonths += source.Room(i).Elements.size() * (run.months ? run.months->size() : 1);
    const unsigned threads =
        run.threads == 0 ? ThreadsForWork(elementMonths, AllCores()) : run.threads;
    // The systems' sums are added on the calling thread, room by room in the project's order,
    // as the building's are: one table, warm in one core's cache, no lock for the workers to
    // wait at, and partials that do not depend on how the rooms were scheduled.
    const std::size_t systems = project ? project->Systems.size() + 1 : 1;
    std::vector<std::size_t> systemOf;
    SystemSums systemSums(air ? systems : 0);
    std::optional<AirOfRooms> airOf;
    if (air) {
        systemOf = SystemOfRooms(*project);
        airOf.emplace(AirOfRooms{project->AirParameters});
        if (keepAir) result.air.resize(end - first);
    }
    ProjectMonthsRun roomRun = run;
    if (!air) roomRun.air = AirWork::None;
    OrderedParallel(
        end - first, threads,
        [&](std::size_t k) {
            return CalculateRoomPiece(source.Room(first + k), first + k, parameters, roomRun, hooks,
                                      shared, airOf ? &*airOf : nullptr);
        },
        [&](std::size_t k, RoomPiece&& piece) {
            if (run.buildingSums)
                result.sums.AddRoom(first + k, source.Room(first + k).Room.RoomName, piece.months);
            if (air) systemSums.AddRoom(systemOf[first + k], piece.systemTerms);
            result.rooms[k] = std::move(piece.months);
            if (keepAir) result.air[k] = std::move(piece.air);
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

} // namespace

std::vector<int> StudyMonths(const std::optional<std::vector<int>>& asked) {
    if (asked) return *asked;
    std::vector<int> all;
    for (int m = 1; m <= 12; ++m)
        all.push_back(m);
    return all;
}

ProjectMonths CalculateProjectMonths(const Project& project, const TParameters& parameters,
                                     const ProjectMonthsRun& run, const RoomPieceHooks& hooks) {
    return RunRooms(RoomsOfProject(project), &project, parameters, run, hooks);
}

ProjectMonths CalculateProjectMonths(const RoomSource& rooms, const TParameters& parameters,
                                     const ProjectMonthsRun& run, const RoomPieceHooks& hooks) {
    return RunRooms(rooms, nullptr, parameters, run, hooks);
}

} // namespace dvor
