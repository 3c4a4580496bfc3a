#pragma once

#include "calc/BuildingSums.h"
#include "calc/ProjectCalculation.h"
#include "model/Project.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dvor {

// The project's rooms over the twelve months and the building, as a front end keeps them
// between its commands: calculated once when the project comes, and after an edit only the
// rooms whose records changed, the building then added again from all of them.
class KeptProjectMonths {
  public:
    // The results for the project as it is now. A room is calculated again when its room
    // records, internal loads or elements differ from those it was calculated with; every
    // room when the parameters differ. Rooms added or taken away between rooms that stayed
    // are found as such, so the rooms after them are not calculated again.
    void Follow(const Project& project, const TParameters& parameters);

    // Each room's months, January to December, in the project's order (as last followed).
    const std::vector<std::vector<RoomMonth>>& Rooms() const { return months_; }
    const BuildingLoad& Building() const { return building_; }
    // Changes whenever the results change: what a reader of them compares to see whether
    // what it made of them is still current.
    std::uint64_t Generation() const { return generation_; }

  private:
    // What a room's months depend on, as it was calculated.
    struct Calculated {
        TRoomData room;
        TInternalLoadsData loads;
        std::vector<RoomElement> elements;
    };
    static bool Same(const Calculated& kept, const ProjectRoom& room);
    // The building's sums of block b's rooms added again, and the sums above it in the tree.
    void SumBlock(std::size_t b);
    void SumAbove(std::size_t b);

    // The building's exact sums are kept for blocks of this many rooms in a row, and for pairs
    // of blocks, pairs of pairs and so on up to the whole project: an edit adds up its block's
    // rooms again and then a sum of two at each level, not every room.
    static constexpr std::size_t kBlockRooms = 32;

    std::optional<TParameters> parameters_;
    std::vector<Calculated> rooms_;
    std::vector<std::vector<RoomMonth>> months_;
    // The tree of sums: node 1 the whole project, node n the sum of nodes 2n and 2n + 1, the
    // blocks from node leaves_ on.
    std::size_t leaves_ = 0;
    std::vector<BuildingSums> sums_;
    BuildingLoad building_;
    std::uint64_t generation_ = 0;
};

} // namespace dvor
