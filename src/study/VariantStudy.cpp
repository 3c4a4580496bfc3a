/*
 * Applies design variants to copies of a project and compares their loads with the base project's.
 * CompareVariants resolves the names to indices, gets the base's months, then works through the
 * variants in batches, calculating again just the rooms that a change selects. The other rooms
 * reuse the base's results, so base and variants must cover the same months.
 */
#include "study/VariantStudy.h"

#include "study/ProjectMonths.h"

#include <algorithm>
#include <deque>

namespace dvor {

// The index must exist, since at() throws std::out_of_range otherwise. The result holds either the
// changed project or the faults, not both: one fault is enough to withhold the project.
AppliedVariant ApplyVariant(const Project& project, std::size_t variant) {
    AppliedVariant out;
    EditedProject edited = ApplyVariantChanges(project, project.Variants.at(variant));
    const std::string at = "/variants/" + std::to_string(variant);
    for (const VariantFault& f : edited.faults)
        out.faults.push_back(at + f.pointer + ": " + f.what);
    if (out.faults.empty()) out.project = std::move(edited.project);
    return out;
}

std::variant<VariantComparison, std::vector<std::string>>
CompareVariants(const Project& project, const TParameters& parameters,
                const std::vector<std::string>& names,
                const std::optional<std::vector<int>>& months, unsigned threads,
                const std::vector<std::vector<RoomMonth>>* base) {
    if (project.Variants.empty()) return std::vector<std::string>{"PROJEKT NEMA ZADNE VARIANTY"};
    std::vector<std::size_t> chosen;
    // The outcomes follow the order of the names asked, and a name given twice is compared twice.
    // The first unknown name ends the comparison before anything is calculated.
    for (const std::string& name : names) {
        const auto v = std::find_if(project.Variants.begin(), project.Variants.end(),
                                    [&](const Variant& x) { return x.name == name; });
        if (v == project.Variants.end())
            return std::vector<std::string>{"NEZNAMA VARIANTA \"" + name + "\""};
        chosen.push_back(static_cast<std::size_t>(v - project.Variants.begin()));
    }
    if (names.empty())
        for (std::size_t i = 0; i < project.Variants.size(); ++i)
            chosen.push_back(i);

    const std::vector<int> studied = StudyMonths(months);
    VariantComparison c;
    c.job = project.Rooms.empty() ? TJobData{} : project.Rooms.front().Job;
    for (const ProjectRoom& r : project.Rooms)
        c.roomNames.push_back(r.Room.RoomName);
    // The rooms' months alone: the buildings are added from them below.
    ProjectMonthsRun run{studied, threads};
    run.buildingSums = false;
    c.base.rooms = base ? *base : CalculateProjectMonths(project, parameters, run).rooms;
    c.base.building = CoincidentLoad(c.base.rooms);

    // The variants in batches of about kBatchRooms changed rooms: a variant keeps the rooms a
    // change touches while its batch is calculated, and then each room's governing month
    // alone, so that memory grows with the number of variants, not with their square.
    constexpr std::size_t kBatchRooms = 512;
    const std::size_t roomCount = project.Rooms.size();
    c.variants.reserve(chosen.size());
    for (std::size_t first = 0; first < chosen.size();) {
        // A deque, because rooms keeps pointers to its elements: emplace_back at the end leaves
        // them valid, where a growing vector would move the rooms away.
        std::deque<ProjectRoom> changed;
        std::vector<const ProjectRoom*> rooms;
        // Per variant of the batch, each room's place in rooms, or none for the base's.
        std::vector<std::vector<std::optional<std::size_t>>> slot;
        std::size_t last = first;
        // The size is tested before a variant joins, so a batch can pass the limit by one
        // variant's rooms. With 300 changed rooms in each of three variants, the second still
        // joins at 300 and makes 600; the third waits for the next batch.
        for (; last < chosen.size() && (last == first || rooms.size() < kBatchRooms); ++last) {
            AppliedVariant applied = ApplyVariant(project, chosen[last]);
            if (!applied.project) return std::move(applied.faults);
            const Variant& variant = project.Variants[chosen[last]];
            std::vector<std::optional<std::size_t>>& places = slot.emplace_back(roomCount);
            // Selection looks at the base project's room, while the changed one is taken from the
            // same index, so applying a variant must keep the rooms' number and order.
            for (std::size_t r = 0; r < roomCount; ++r)
                if (std::any_of(
                        variant.changes.begin(), variant.changes.end(),
                        [&](const VariantChange& x) { return SelectsRoom(x, project.Rooms[r]); })) {
                    // The place is noted before the push, when the size is still the index the
                    // room is about to get.
                    places[r] = rooms.size();
                    rooms.push_back(&changed.emplace_back(std::move(applied.project->Rooms[r])));
                }
        }
        const std::vector<std::vector<RoomMonth>> results =
            CalculateProjectMonths(RoomsByPointer(rooms), parameters, run).rooms;
        for (std::size_t v = first; v < last; ++v) {
            const std::vector<std::optional<std::size_t>>& places = slot[v - first];
            VariantOutcome o;
            o.name = project.Variants[chosen[v]].name;
            // The building from every month; the rooms keep their governing month.
            std::vector<std::vector<RoomMonth>> all(roomCount);
            // With places {none, 0}, room 0 takes the base's months and room 1 takes results[0].
            for (std::size_t r = 0; r < roomCount; ++r)
                all[r] = places[r] ? results[*places[r]] : c.base.rooms[r];
            // This has to come before the rooms are cut down to their governing month, as the
            // building's load is found from all the studied months.
            o.outcome.building = CoincidentLoad(all);
            for (const std::vector<RoomMonth>& m : all)
                o.outcome.rooms.push_back({GoverningOf(m)});
            c.variants.push_back(std::move(o));
        }
        first = last;
    }
    return c;
}

} // namespace dvor
