#include "files/ProjectFingerprint.h"

#include "files/ProjectFile.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

namespace dvor {

namespace {

struct StateDeleter {
    void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

} // namespace

std::string ProjectFingerprint(const Project& project, const TParameters& parameters,
                               const std::optional<std::vector<int>>& months) {
    const std::unique_ptr<XXH3_state_t, StateDeleter> state(XXH3_createState());
    if (!state) throw std::bad_alloc();
    XXH3_128bits_reset(state.get());
    const auto add = [&](std::string_view bytes) {
        XXH3_128bits_update(state.get(), bytes.data(), bytes.size());
    };
    // Each room in its own document, so that no copy of the whole project is made; the
    // parameters in one of their own, with the outdoor air and the systems (written only when
    // the project has them, so a project without them keeps its fingerprint).
    Project one;
    one.Parameters = parameters;
    one.AirParameters = project.AirParameters;
    one.Systems = project.Systems;
    add(ProjectJson(one));
    one.Parameters.reset();
    one.AirParameters = {};
    one.Systems.clear();
    one.Rooms.resize(1);
    for (const ProjectRoom& room : project.Rooms) {
        one.Rooms.front() = room;
        add(ProjectJson(one));
    }
    std::string sweep = "months:";
    if (months)
        for (const int m : *months)
            sweep += std::to_string(m) + ",";
    else
        sweep += "own";
    add(sweep);
    const XXH128_hash_t hash = XXH3_128bits_digest(state.get());
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return hex;
}

} // namespace dvor
