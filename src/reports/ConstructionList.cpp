/*
 * Collects the distinct constructions of a project by walking its rooms and their elements in
 * order. Each element goes through Use, which either finds an equal construction in the list or
 * appends it, then notes the room. A final sort groups the list by kind.
 */
#include "reports/ConstructionList.h"

#include "reports/RoomSheet.h"

#include <algorithm>

namespace dvor {

namespace {

// Numbers are compared exactly, so U values of 0.30 and 0.31 are two constructions. Values a kind
// does not have are empty on both sides and count as equal.
bool SameKind(const Construction& a, const Construction& b) {
    return a.kind == b.kind && a.u == b.u && a.thickness == b.thickness &&
           a.absorptivity == b.absorptivity && a.shading == b.shading;
}

void Use(std::vector<Construction>& list, Construction c, const std::string& room) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Construction& k) { return SameKind(k, c); });
    if (it == list.end()) {
        list.push_back(std::move(c));
        // Found anew because push_back may have moved the list's elements.
        it = list.end() - 1;
    }
    // Keeps a room with several equal walls from being listed more than once.
    if (std::find(it->rooms.begin(), it->rooms.end(), room) == it->rooms.end())
        it->rooms.push_back(room);
}

} // namespace

std::string ConstructionKindName(ConstructionKind kind) {
    switch (kind) {
    case ConstructionKind::Wall:
        return "stěna";
    case ConstructionKind::Roof:
        return "střecha";
    case ConstructionKind::InnerWall:
        return "vnitřní stěna";
    case ConstructionKind::Window:
        return "okno";
    }
    return "";
}

std::vector<Construction> ConstructionsOf(const Project& project) {
    std::vector<Construction> list;
    for (const ProjectRoom& room : project.Rooms) {
        const std::string name = room.Room.RoomName.empty() ? "(bez názvu)" : room.Room.RoomName;
        for (const RoomElement& e : room.Elements) {
            if (!e.IsFacade()) {
                Use(list, {ConstructionKind::InnerWall, e.Inner.WallU, {}, {}, {}, {}}, name);
                continue;
            }
            Use(list,
                {IsRoof(e) ? ConstructionKind::Roof : ConstructionKind::Wall,
                 e.Wall.WallU,
                 double(e.Wall.Thickness),
                 double(e.Wall.Absorptivity),
                 {},
                 {}},
                name);
            if (e.Window.WindowCount > 0)
                Use(list,
                    {ConstructionKind::Window,
                     e.Window.WindowU,
                     {},
                     {},
                     double(e.Window.ShadingCoef),
                     {}},
                    name);
        }
    }
    // The order is that of the enum's values; the sort must be stable to keep the order of first
    // use within a kind.
    std::stable_sort(list.begin(), list.end(),
                     [](const Construction& a, const Construction& b) { return a.kind < b.kind; });
    return list;
}

} // namespace dvor
