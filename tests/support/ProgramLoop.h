#pragma once

#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/Commands.h"

#include <gtest/gtest.h>

#include <vector>

namespace dvor {

// An application on an in-memory screen of 80 by 25 that reads scripted keys. Run() ends the
// script, runs the application's loop over it and answers the commands the application
// recorded in its `commands` list, without the final shut-down.
template <class App> class ProgramLoop : public ::testing::Test {
  protected:
    MemoryScreen screen{80, 25};
    ScriptedInput input;
    App app{screen, input};

    std::vector<TCommand> Run() {
        input.Terminate();
        app.Run();
        std::vector<TCommand> commands = app.commands;
        if (!commands.empty() && commands.back() == cmShutdown) commands.pop_back();
        return commands;
    }
};

} // namespace dvor
