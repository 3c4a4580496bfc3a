// The screen over the generated project of 1000 rooms (5 facades and 1 inner wall each), on
// an 80 by 25 memory screen:
//   - the open: the program started with the project file up to its first frame, the window
//     "Mistnosti projektu" drawn (the file read, the rooms over the twelve months and the
//     building);
//   - an edit: a room opened from the list has its first wall changed, the room goes back into
//     the project, the list and the building's overview follow it, and the screen is drawn.
// The whole process to its first frame on a terminal is timed by first_frame.py.
#include "GeneratedProject.h"
#include "files/ProjectFile.h"
#include "screen/Commands.h"
#include "screen/LoadApp.h"
#include "screen/Session.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Screen.h"
#include "term/TermEvent.h"
#include "tv/Event.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace dvor;

namespace {

class ReadyPrinter : public Printer {
  public:
    std::uint8_t Status() override { return PrinterStatusCode::Ready; }
    SpoolResult Spool(std::string_view) override { return {true, ""}; }
};

class NoShell : public Shell {
  public:
    ShellResult Run() override { return {}; }
};

std::string ProjectPath() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "dvor35-screen-bench.JSON").string();
        std::ofstream(file, std::ios::binary) << ProjectJson(bench::GeneratedProject(1000));
        return file;
    }();
    return path;
}

// A terminal at which nobody types: every wait times out.
class QuietInput : public TermInput {
  public:
    TermEvent Next(int) override { return {TermEventKind::Nothing, 0, 0, 0, 0}; }
};

// The program started over the project, up to its first frame: the start reads the project
// and posts the command of its rooms' window, which is then handled and drawn.
struct OpenedProgram {
    MemoryScreen screen{80, 25};
    QuietInput keys;
    ReadyPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    TLoadApp app;

    OpenedProgram()
        : app(screen, keys, session, AppServices{printer, fs, shell, {}, {}}, {ProjectPath()}) {
        TEvent first;
        app.GetEvent(first);
        app.HandleEvent(first);
        app.Redraw();
    }
};

void BM_ScreenOpenProject(benchmark::State& state) {
    ProjectPath();
    if (OpenedProgram().session.project.project.Rooms.size() != 1000) {
        state.SkipWithError("the project did not open");
        return;
    }
    std::optional<OpenedProgram> program;
    for (auto _ : state) {
        state.PauseTiming(); // the last program's teardown is not the open's
        program.reset();
        state.ResumeTiming();
        program.emplace();
        benchmark::DoNotOptimize(program->screen.At(40, 12));
    }
}
BENCHMARK(BM_ScreenOpenProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScreenRoomEdit(benchmark::State& state) {
    OpenedProgram program;
    Session& s = program.session;
    constexpr int kRoom = 500;
    TEvent open = TEvent::Command(cmProjectRoomOpen);
    open.message.infoInt = kRoom;
    program.app.HandleEvent(open);
    if (s.memory.projectRoom != static_cast<std::size_t>(kRoom) || s.memory.elements.empty()) {
        state.SkipWithError("the room did not open");
        return;
    }
    bool thick = false;
    for (auto _ : state) {
        // The first wall 30 or 35 cm thick, as its dialog leaves it.
        thick = !thick;
        s.memory.elements.front().Wall.Thickness = thick ? 0.35 : 0.3;
        s.memory.edited = true;
        TEvent list = TEvent::Command(cmProjectRooms);
        program.app.HandleEvent(list);
        program.app.Redraw();
        benchmark::DoNotOptimize(program.screen.At(40, 12));
    }
    if (double(s.project.project.Rooms[kRoom].Elements.front().Wall.Thickness) !=
        double(Real6(thick ? 0.35 : 0.3)))
        state.SkipWithError("the edit did not reach the project");
}
BENCHMARK(BM_ScreenRoomEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
