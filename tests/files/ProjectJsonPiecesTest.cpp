// The project's document written as it forms: a room at a time, never the whole text held
// beside the rooms once it is too large to be indented. The bytes are those of one dump of the
// whole document (the JSON library's, read back and dumped again), in either layout.
#include "files/FaultMessages.h"
#include "files/ProjectFile.h"

#include "support/DocsExample.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace dvor;

namespace {

using Json = nlohmann::ordered_json;

// The documented example with parameters, an author, the air, variants and systems, and its
// room repeated under names of their own.
Project ExampleOfRooms(int rooms) {
    Json doc = Json::parse(DocsExampleProject());
    doc["parameters"]["Author"] = "Ing. Novak";
    doc["parameters"]["OutdoorMoisture"] = 11.2;
    const Json room = doc["rooms"][0];
    doc["rooms"] = Json::array();
    for (int i = 0; i < rooms; ++i) {
        Json named = room;
        named["RoomName"] = "R" + std::to_string(i);
        named["FloorArea"] = 20.5;
        doc["rooms"].push_back(named);
    }
    if (rooms == 0) return ParseProject(doc.dump()).project.value_or(Project{});
    doc["variants"] = Json::parse(R"([{"name": "Solarni sklo", "changes": [{"rooms": "*",
        "kind": "facade", "set": {"ShadingCoef": 0.35}}]}])");
    doc["systems"] = Json::parse(R"([{"name": "VZT 1", "rooms": ["R0"]},
        {"name": "VZT 2", "rooms": "*"}])");
    const ProjectReadResult read = ParseProject(doc.dump());
    EXPECT_TRUE(read.project) << (read.faults.empty() ? "" : FaultText(read.faults.front()));
    return read.project.value_or(Project{});
}

std::vector<std::string> Pieces(const Project& project) {
    std::vector<std::string> pieces;
    EXPECT_TRUE(WriteProjectJson(project, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces)
        all += piece;
    return all;
}

TEST(ProjectJsonPieces, ASmallProjectIsHandedOnWholeIndentedAsOneDumpWritesIt) {
    for (const int rooms : {0, 1, 3}) {
        const Project project = ExampleOfRooms(rooms);
        ASSERT_EQ(project.Rooms.size(), static_cast<std::size_t>(rooms));
        const std::vector<std::string> pieces = Pieces(project);
        ASSERT_EQ(pieces.size(), 1u) << rooms << " rooms";
        EXPECT_EQ(pieces[0], Json::parse(pieces[0]).dump(2) + "\n") << rooms << " rooms";
        EXPECT_EQ(pieces[0], ProjectJson(project));
        const ProjectReadResult again = ParseProject(pieces[0]);
        ASSERT_TRUE(again.project);
        EXPECT_EQ(again.project->Rooms.size(), project.Rooms.size());
        EXPECT_EQ(again.project->Systems.size(), rooms > 0 ? 2u : 0u);
        EXPECT_EQ(again.project->Variants.size(), rooms > 0 ? 1u : 0u);
    }
}

TEST(ProjectJsonPieces, ALargeProjectGoesCompactARoomAtATime) {
    // 4000 rooms of about 1.2 kB indented: more than the 4 MB a document is indented to.
    const Project project = ExampleOfRooms(4000);
    ASSERT_EQ(project.Rooms.size(), 4000u);
    const std::vector<std::string> pieces = Pieces(project);
    // The members before the rooms, each room, then the rest of the document.
    ASSERT_EQ(pieces.size(), 4002u);
    EXPECT_EQ(pieces.front().substr(pieces.front().size() - 10), ",\"rooms\":[");
    EXPECT_EQ(pieces.back().substr(0, 13), "],\"variants\":");
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        ASSERT_LT(pieces[i].size(), 2048u) << "piece " << i;
    const std::string all = Joined(pieces);
    EXPECT_GT(all.size(), std::size_t{2} << 20);
    EXPECT_EQ(all, Json::parse(all).dump() + "\n");
    EXPECT_EQ(all, ProjectJson(project));
    const ProjectReadResult again = ParseProject(all);
    ASSERT_TRUE(again.project);
    EXPECT_EQ(again.project->Rooms.size(), 4000u);
    EXPECT_EQ(again.project->Rooms.back().Room.RoomName, "R3999");
}

TEST(ProjectJsonPieces, AWriterThatRefusesAPieceStopsTheWriting) {
    const Project project = ExampleOfRooms(4000);
    int calls = 0;
    EXPECT_FALSE(WriteProjectJson(project, [&calls](std::string_view) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
    // A small project is refused with its one piece.
    calls = 0;
    EXPECT_FALSE(WriteProjectJson(ExampleOfRooms(1), [&calls](std::string_view) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

} // namespace
