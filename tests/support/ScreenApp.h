#pragma once

#include "screen/LoadApp.h"
#include "sys/PosixFileSystem.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/ScreenCases.h"

#include "support/NullServices.h"
#include "support/ScreenSnapshot.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <string>

namespace dvor {

// The whole program over ROOM.DAT on the in-memory screen of one case, in a fresh current
// directory, with a ready printer and a shell that returns at once.
class ScreenApp {
  protected:
    explicit ScreenApp(ScreenCase screenCase)
        : case_(screenCase), screen{screenCase.width, screenCase.height} {}

    // The screen's text and colours, taken when the keys come to this point.
    void Capture(std::string& into) {
        keys.Then([this, &into] { into = ScreenSnapshot(screen); });
    }
    // Runs the program through the scripted keys; `app_` is the program while it runs.
    void RunProgram() {
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, {"ROOM.DAT"});
        app.SetScreenMode(case_.mode);
        app_ = &app;
        app.Run();
        app.Done();
        app_ = nullptr;
    }

    TempDir dir_;
    WorkingDir here_{dir_.Path()};
    ScreenCase case_;
    MemoryScreen screen;
    ScriptedInput keys;
    NoPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    TLoadApp* app_ = nullptr;
};

} // namespace dvor
