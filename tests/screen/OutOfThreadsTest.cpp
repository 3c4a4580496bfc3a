#include "calc/OrderedParallel.h"
#include "screen/LoadApp.h"
#include "sys/PosixFileSystem.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/NullServices.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <pthread.h>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace dvor;

namespace {

using namespace Keys;

// While it lives, no thread of the process can start: each new thread asks for a stack larger
// than the address space, which the system refuses as it does when the memory or the processes
// allowed ran out (EAGAIN).
class ThreadsRefused {
  public:
    ThreadsRefused() {
        ::pthread_getattr_default_np(&attr_);
        ::pthread_attr_getstacksize(&attr_, &stack_);
        ::pthread_attr_setstacksize(&attr_, std::size_t{1} << 47);
        ::pthread_setattr_default_np(&attr_);
    }
    ~ThreadsRefused() {
        ::pthread_attr_setstacksize(&attr_, stack_);
        ::pthread_setattr_default_np(&attr_);
        ::pthread_attr_destroy(&attr_);
    }
    ThreadsRefused(const ThreadsRefused&) = delete;
    ThreadsRefused& operator=(const ThreadsRefused&) = delete;

  private:
    pthread_attr_t attr_{};
    std::size_t stack_ = 0;
};

bool ThreadStarts() {
    try {
        std::jthread([] {});
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Sixty rooms of two facades each: 1440 element-months, enough for the pool to start a thread
// of its own beside the calling one.
std::string ProjectOfSixtyRooms(const std::string& prefix = "R") {
    std::string rooms;
    for (int i = 1; i <= 60; ++i) {
        if (!rooms.empty()) rooms += ",\n";
        rooms += R"({ "RoomName": ")" + prefix + std::to_string(i) + R"(", "Month": 7, "Elements": [
            { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2 },
            { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 270, "WindowCount": 1 } ] })";
    }
    return R"({ "format": "dvor35-project", "version": 1, "rooms": [)" + rooms + "] }";
}

struct RefusedCommand {
    const char* name;
    // The keys that give the command, once the box of the start is closed; none: the rooms'
    // window the start opens is the command.
    std::function<void(ScriptedInput&)> keys;
};

void PrintTo(const RefusedCommand& c, std::ostream* out) {
    *out << c.name;
}

class OutOfThreadsTest : public ::testing::TestWithParam<RefusedCommand> {
  protected:
    void SetUp() override {
        if (AllCores() < 2) GTEST_SKIP() << "one core: the pool starts no thread";
        std::ofstream("BUDOVA.JSON") << ProjectOfSixtyRooms();
    }
    void Run() {
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, {"BUDOVA.JSON"});
        app.Run();
        app.Done();
    }
    void Capture(std::string& into) {
        keys.Then([this, &into] { into = screen.Text(); });
    }

    TempDir dir_{"dvor35-t-"};
    WorkingDir here_{dir_.Path()};
    MemoryScreen screen{100, 40};
    ScriptedInput keys;
    NoPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
};

// Each command that calculates the project's rooms on threads, with no thread to be had:
// the box says the memory ran out, the program goes on with the project as it was read, and
// once threads can start again the rooms' window shows the rooms.
TEST_P(OutOfThreadsTest, TellsTheMemoryRanOutAndKeepsTheProject) {
    std::optional<ThreadsRefused> refused;
    refused.emplace();
    ASSERT_FALSE(ThreadStarts()) << "threads still start: the case shows nothing";
    std::string atStart, refusedBox, afterwards;
    Capture(atStart);
    keys.Enter();
    if (GetParam().keys) {
        GetParam().keys(keys);
        Capture(refusedBox);
        keys.Enter();
    }
    keys.Then([&] { refused.reset(); });
    keys.Key(Alt('J')).Key('m', U'm');
    Capture(afterwards);
    keys.Key(kbEsc).Key(kbAltX);

    Run();

    const std::string& box = GetParam().keys ? refusedBox : atStart;
    EXPECT_NE(box.find("NEDOSTATEK PAMETI"), std::string::npos) << box;
    EXPECT_NE(box.find("(out of memory)"), std::string::npos) << box;
    ASSERT_EQ(session.project.project.Rooms.size(), 60u);
    EXPECT_EQ(session.project.project.Rooms[59].Room.RoomName, "R60");
    EXPECT_FALSE(session.project.changed);
    EXPECT_FALSE(std::filesystem::exists("B.PDF"));
    EXPECT_NE(afterwards.find("Mistnosti projektu"), std::string::npos) << afterwards;
    EXPECT_NE(afterwards.find("R1 "), std::string::npos) << afterwards;
    EXPECT_EQ(afterwards.find("NEDOSTATEK PAMETI"), std::string::npos) << afterwards;
}

// A project opened that the rooms' window cannot follow, for want of threads: the project
// read is held, the box says the memory ran out, and the window goes rather than show the
// rooms of the project before.
TEST_F(OutOfThreadsTest, ClosesTheRoomsWindowThatCannotFollowTheProject) {
    std::ofstream("DRUHA.JSON") << ProjectOfSixtyRooms("S");
    std::optional<ThreadsRefused> refused;
    std::string opened, boxClosed, reopened;
    keys.Then([&] { refused.emplace(); });
    keys.Key(Alt('J')).Key('o', U'o').Type("DRUHA.JSON").Enter();
    Capture(opened);
    keys.Enter();
    Capture(boxClosed);
    keys.Then([&] { refused.reset(); });
    keys.Key(Alt('J')).Key('m', U'm');
    Capture(reopened);
    keys.Key(kbEsc).Key(kbAltX);

    Run();

    EXPECT_NE(opened.find("NEDOSTATEK PAMETI"), std::string::npos) << opened;
    EXPECT_EQ(boxClosed.find("Mistnosti projektu"), std::string::npos) << boxClosed;
    ASSERT_EQ(session.project.project.Rooms.size(), 60u);
    EXPECT_EQ(session.project.project.Rooms.front().Room.RoomName, "S1");
    EXPECT_EQ(reopened.find("R1 "), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("S1 "), std::string::npos) << reopened;
}

INSTANTIATE_TEST_SUITE_P(
    ProjectCommands, OutOfThreadsTest,
    ::testing::Values(
        RefusedCommand{"RoomsAtTheStart", {}},
        RefusedCommand{"ProjectRooms", [](ScriptedInput& k) { k.Key(Alt('J')).Key('m', U'm'); }},
        RefusedCommand{"BuildingOverview",
                       [](ScriptedInput& k) { k.Key(Alt('J')).Key('b', U'b'); }},
        RefusedCommand{"Variants", [](ScriptedInput& k) { k.Key(Alt('J')).Key('v', U'v'); }},
        RefusedCommand{"Advice", [](ScriptedInput& k) { k.Key(Alt('J')).Key('d', U'd'); }},
        RefusedCommand{
            "ProjectPdf",
            [](ScriptedInput& k) { k.Key(Alt('J')).Key('t', U't').Type("B.PDF").Enter(); }}),
    [](const ::testing::TestParamInfo<RefusedCommand>& info) { return info.param.name; });

} // namespace
