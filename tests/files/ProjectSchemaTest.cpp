/*
 * Compares the text made by ProjectSchemaJson() with the schema kept in docs, and its defaults
 * with what ParseProject fills into a nearly empty project. The second test reaches most defaults
 * through ProjectJson and takes the air's from the Rooms of the project read.
 */
#include "files/ProjectSchema.h"

#include "files/ProjectFile.h"
#include "model/FieldTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace dvor;

namespace {

const std::string kShipped = std::string(DVOR_SOURCE_DIR) + "/docs/project.schema.json";

// The shipped schema is the one the field table makes. DVOR_WRITE_SCHEMA=1 rewrites it.
TEST(ProjectSchema, ShippedSchemaFollowsTheFieldTable) {
    // The unnamed stream is closed at the end of its statement, so the file is complete before it
    // is opened again below, and a rewriting run compares the new text. Binary mode keeps line
    // ends as they are.
    if (std::getenv("DVOR_WRITE_SCHEMA") != nullptr)
        std::ofstream(kShipped, std::ios::binary) << ProjectSchemaJson();
    std::ifstream in(kShipped, std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), ProjectSchemaJson())
        << "run the test with DVOR_WRITE_SCHEMA=1 to rewrite " << kShipped;
}

// The schema's defaults are the values the reader gives an omitted field.
TEST(ProjectSchema, DefaultsAreTheReadersDefaults) {
    const nlohmann::json schema = nlohmann::json::parse(ProjectSchemaJson());
    const ProjectReadResult r = ParseProject(
        R"({"format":"dvor35-project","version":1,"rooms":[{"Elements":[{"Kind":"facade"}]}]})");
    ASSERT_TRUE(r.project);
    const nlohmann::json written = nlohmann::json::parse(ProjectJson(*r.project));
    const nlohmann::json& room = written["rooms"][0];
    for (const auto& [key, property] : schema["$defs"]["room"]["properties"].items()) {
        if (!property.contains("default")) continue;
        // The air's fields are written only when they differ from their defaults.
        if (const auto air = FindField(RecordKind::Air, key)) {
            EXPECT_FALSE(room.contains(key)) << key;
            // NumberOf takes an Input, so the room's air is set into a default one to reach the
            // value the reader gave.
            Input in;
            in.Air = r.project->Rooms[0].Air;
            EXPECT_EQ(nlohmann::json(NumberOf(in, *air)), property["default"]) << key;
            continue;
        }
        EXPECT_EQ(room[key], property["default"]) << key;
    }
    for (const auto& [key, property] : schema["$defs"]["facade"]["properties"].items()) {
        if (property.contains("default")) {
            EXPECT_EQ(room["Elements"][0][key], property["default"]) << key;
        }
    }
}

} // namespace
