#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// Notes what the reader hands over, and reads each room again once the reader says it is
// done with them: a room moved or freed before then is found by the sanitizers or by its name.
class NotingTaker : public ProjectRoomTaker {
  public:
    void Room(std::size_t index, const ProjectRoom& room, const TParameters* parameters) override {
        EXPECT_EQ(finished, 0) << "a room after the end";
        indexes.push_back(index);
        rooms.push_back(&room);
        names.push_back(room.Room.RoomName);
        pageLengths.push_back(parameters ? parameters->PageLength : 0);
    }
    void Finished() override {
        ++finished;
        for (std::size_t i = 0; i < rooms.size(); ++i)
            namesAtTheEnd.push_back(rooms[i]->Room.RoomName);
    }

    std::vector<std::size_t> indexes;
    std::vector<const ProjectRoom*> rooms;
    std::vector<std::string> names;
    std::vector<int> pageLengths; // 0: no parameters of the document yet
    std::vector<std::string> namesAtTheEnd;
    int finished = 0;
};

std::string Room(const std::string& name, const std::string& more = "") {
    return R"({"RoomName":")" + name + R"(")" + more + R"(,"Elements":[{"Kind":"facade"}]})";
}

const std::string kHead = R"({"format":"dvor35-project","version":1,)";
const std::string kParameters = R"("parameters":{"PageLength":70})";
const std::string kRooms = R"("rooms":[)" + Room("A") + "," + Room("B") + "," + Room("C") + "]";

struct TakerCase {
    const char* what;
    std::string document;
    std::vector<std::string> handed; // the rooms handed over, in their order
    std::vector<int> pageLengths;    // the document's PageLength each came with (0: none yet)
    bool sound;                      // whether the project is read
};

} // namespace

// The rooms come in their order as soon as each is read, while no fault has been found, with
// the document's parameters when they came first; the reader says once that it is done with
// them, and the rooms are still where they were until then, whatever the document turns out
// to be.
TEST(ProjectRoomTaker, TakesEachSoundRoomAsItIsRead) {
    const std::vector<TakerCase> cases = {
        {"parameters first",
         kHead + kParameters + "," + kRooms + "}",
         {"A", "B", "C"},
         {70, 70, 70},
         true},
        {"no parameters", kHead + kRooms + "}", {"A", "B", "C"}, {0, 0, 0}, true},
        {"parameters after the rooms",
         kHead + kRooms + "," + kParameters + "}",
         {"A", "B", "C"},
         {0, 0, 0},
         true},
        {"a faulty second room",
         kHead + R"("rooms":[)" + Room("A") + "," + Room("B", R"(,"Month":13)") + "," + Room("C") +
             "]}",
         {"A"},
         {0},
         false},
        {"a variant of a room not in the project",
         kHead + kRooms +
             R"(,"variants":[{"name":"V","changes":[{"rooms":["X"],"kind":"room","set":{"Persons":2}}]}]})",
         {"A", "B", "C"},
         {0, 0, 0},
         false},
        {"cut short after two rooms",
         kHead + R"("rooms":[)" + Room("A") + "," + Room("B") + ",",
         {"A", "B"},
         {0, 0},
         false},
        {"no JSON at all", "not json", {}, {}, false},
    };
    for (const TakerCase& c : cases) {
        NotingTaker taker;
        const ProjectReadResult read = ParseProject(c.document, &taker);
        EXPECT_EQ(read.project.has_value(), c.sound) << c.what;
        EXPECT_EQ(taker.names, c.handed) << c.what;
        EXPECT_EQ(taker.pageLengths, c.pageLengths) << c.what;
        EXPECT_EQ(taker.finished, 1) << c.what;
        EXPECT_EQ(taker.namesAtTheEnd, c.handed) << c.what;
        for (std::size_t i = 0; i < taker.indexes.size(); ++i)
            EXPECT_EQ(taker.indexes[i], i) << c.what;
        if (read.project) {
            // The project holds the rooms that were handed over, and reads as without a taker.
            ASSERT_EQ(read.project->Rooms.size(), c.handed.size()) << c.what;
            for (std::size_t i = 0; i < c.handed.size(); ++i)
                EXPECT_EQ(read.project->Rooms[i].Room.RoomName, c.handed[i]) << c.what;
            EXPECT_EQ(ParseProject(c.document).project->Rooms.size(), c.handed.size()) << c.what;
        } else {
            EXPECT_EQ(read.faults, ParseProject(c.document).faults) << c.what;
        }
    }
}
