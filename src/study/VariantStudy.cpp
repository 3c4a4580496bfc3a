#include "study/VariantStudy.h"

#include "study/RoomsByMonths.h"

#include <algorithm>

namespace dvor {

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
                const std::optional<std::vector<int>>& months, unsigned threads) {
    if (project.Variants.empty()) return std::vector<std::string>{"PROJEKT NEMA ZADNE VARIANTY"};
    std::vector<std::size_t> chosen;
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

    std::vector<Project> edited;
    edited.reserve(chosen.size());
    for (const std::size_t v : chosen) {
        AppliedVariant applied = ApplyVariant(project, v);
        if (!applied.project) return std::move(applied.faults);
        edited.push_back(std::move(*applied.project));
    }

    // Every room of the base, then each variant's rooms that a change touches: the others
    // are the base's, calculated once.
    const std::size_t roomCount = project.Rooms.size();
    std::vector<const ProjectRoom*> rooms;
    for (const ProjectRoom& r : project.Rooms)
        rooms.push_back(&r);
    std::vector<std::vector<std::size_t>> slot(chosen.size(), std::vector<std::size_t>(roomCount));
    for (std::size_t v = 0; v < chosen.size(); ++v) {
        const Variant& variant = project.Variants[chosen[v]];
        for (std::size_t r = 0; r < roomCount; ++r) {
            const bool touched = std::any_of(
                variant.changes.begin(), variant.changes.end(),
                [&](const VariantChange& c) { return SelectsRoom(c, project.Rooms[r]); });
            slot[v][r] = r;
            if (touched) {
                slot[v][r] = rooms.size();
                rooms.push_back(&edited[v].Rooms[r]);
            }
        }
    }
    const std::vector<int> studied = StudyMonths(months);
    std::vector<std::vector<RoomMonth>> results =
        RoomsByMonths(rooms, parameters, studied, threads);

    VariantComparison c;
    c.job = project.Rooms.empty() ? TJobData{} : project.Rooms.front().Job;
    for (const ProjectRoom& r : project.Rooms)
        c.roomNames.push_back(r.Room.RoomName);
    c.base.rooms.assign(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(roomCount));
    c.base.building = CoincidentLoad(c.base.rooms);
    for (std::size_t v = 0; v < chosen.size(); ++v) {
        VariantOutcome o;
        o.name = project.Variants[chosen[v]].name;
        for (std::size_t r = 0; r < roomCount; ++r)
            o.outcome.rooms.push_back(results[slot[v][r]]);
        o.outcome.building = CoincidentLoad(o.outcome.rooms);
        c.variants.push_back(std::move(o));
    }
    return c;
}

} // namespace dvor
