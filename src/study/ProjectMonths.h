#pragma once

#include "calc/BuildingSums.h"
#include "calc/ProjectCalculation.h"
#include "calc/RoomAir.h"
#include "calc/SystemSums.h"
#include "model/Project.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

// The one way rooms are calculated over months, for the screen, the charts, the documents,
// the variants, the advisor and the batch mode alike: every room calculated for its months on
// a pool of threads, handed on in the rooms' order, and the building's coincident load over
// them.

// What a front end makes of each room while it is calculated: a piece of text built in the
// worker, then written on the calling thread in the project's order. Any hook may be empty;
// a room is told by its index in the project.
// A month of a room that takes its elements as they are calculated, then writes its piece.
class MonthPiece {
  public:
    virtual ~MonthPiece() = default;
    // input holds the element's records, room the room's inputs.
    virtual void Element(const Input& input, const RoomInputs& room,
                         const ElementResult& element) = 0;
    virtual void Done(std::string& piece, const RoomResult& month) = 0;
};

struct RoomPieceHooks {
    // In the worker, after each month of the room, in the order of the months.
    std::function<void(std::string& piece, std::size_t room, const RoomResult& month)> month;
    // In the worker, after the room's last month, with what is kept of each month.
    std::function<void(std::string& piece, std::size_t room, const std::vector<RoomMonth>& months)>
        room;
    // In the worker, after the room's last month, with the whole result of the month that
    // governs it (GoverningMonth of its months): what a document shows of the room, taken
    // without calculating that month again.
    std::function<void(std::string& piece, std::size_t room, const RoomResult& governing)>
        governing;
    // In the worker, before each month of the room, when set: what takes each element of the
    // month as it is done, and then the month's piece in place of `month`. The month then
    // keeps no copy of its elements' whole calculation state.
    std::function<std::unique_ptr<MonthPiece>(std::size_t room)> monthPiece;
    // On the calling thread, room by room in the project's order; false stops the run (the
    // rooms not yet started are then not calculated).
    std::function<bool(std::size_t index, const std::string& piece)> write;
    // In the worker, after the room's last month, with the room's air of each month (when the
    // run works out the air).
    std::function<void(std::string& piece, std::size_t room,
                       const std::vector<RoomAirMonth>& months)>
        air;
};

// Whether a run works out the rooms' outdoor air and moisture beside the method: not at all,
// for the systems' sums alone, or keeping each room's months too.
enum class AirWork { None, Sums, Kept };

// Each room's months, in the project's order, and the building's exact sums of them.
struct KnownMonths {
    std::vector<std::vector<RoomMonth>> rooms;
    BuildingSums sums;
};

struct ProjectMonthsRun {
    std::optional<std::vector<int>> months; // nothing: each room for its own month
    unsigned threads = 0;                   // 0: all cores
    KeepElements keep = KeepElements::No;   // the elements' results, for the month hook
    // Only the rooms of these indexes, from first to before end: a shard of the project.
    std::optional<std::pair<std::size_t, std::size_t>> rooms = std::nullopt;
    // How many rooms per thread the workers may run ahead of the writer: few when each
    // piece is a large text, many when the pieces are small.
    std::size_t ahead = 16;
    AirWork air = AirWork::None;
    // Whether the building's sums are gathered: a run of the systems alone needs none.
    bool buildingSums = true;
    // The month tables and lagged days the rooms share; nothing: a run of many rooms keeps its
    // own, a small one none.
    SharedTables* shared = nullptr;
    // The rooms' months and the building's sums, already worked out for these months (as the
    // project was read), for a run of the whole project without pieces or air: handed on, and
    // moved from.
    KnownMonths* known = nullptr;
};

struct ProjectMonths {
    std::size_t first = 0;                     // the index of the first room calculated
    std::vector<std::vector<RoomMonth>> rooms; // each room's months, in the project's order
    BuildingSums sums;                         // the building's exact sums of those rooms
    BuildingLoad building;                     // the rooms added at the same clock hour
    // With the air: each room's air of its months (AirWork::Kept), and the systems' exact sums
    // (the project's systems, the rooms in none last).
    std::vector<std::vector<RoomAirMonth>> air;
    SystemSums systems;
};

ProjectMonths CalculateProjectMonths(const Project& project, const TParameters& parameters,
                                     const ProjectMonthsRun& run, const RoomPieceHooks& hooks = {});

// The rooms a run calculates, by their index from 0: a project's own, a single room, or rooms
// gathered from several projects (a variant's changed rooms) into one pool without copying
// them. A room is asked for on the worker that calculates it, each once.
class RoomSource {
  public:
    virtual ~RoomSource() = default;
    virtual std::size_t Count() const = 0;
    virtual const ProjectRoom& Room(std::size_t index) const = 0;
};

// One room, or rooms by pointer.
class OneRoom final : public RoomSource {
  public:
    explicit OneRoom(const ProjectRoom& room) : room_(room) {}
    std::size_t Count() const override { return 1; }
    const ProjectRoom& Room(std::size_t) const override { return room_; }

  private:
    const ProjectRoom& room_;
};
class RoomsByPointer final : public RoomSource {
  public:
    explicit RoomsByPointer(std::span<const ProjectRoom* const> rooms) : rooms_(rooms) {}
    std::size_t Count() const override { return rooms_.size(); }
    const ProjectRoom& Room(std::size_t index) const override { return *rooms_[index]; }

  private:
    std::span<const ProjectRoom* const> rooms_;
};

// The same run over rooms apart from a project: without its systems and air parameters, so
// the run works out no air (run.air is taken as AirWork::None).
ProjectMonths CalculateProjectMonths(const RoomSource& rooms, const TParameters& parameters,
                                     const ProjectMonthsRun& run, const RoomPieceHooks& hooks = {});

// The months of a study or a project's document: those asked, or all twelve when none were,
// since such a document compares months and adds rooms.
std::vector<int> StudyMonths(const std::optional<std::vector<int>>& asked);

} // namespace dvor
