#pragma once

#include "screen/AppUi.h"
#include "screen/ExplainScreens.h"
#include "screen/FileCommands.h"
#include "screen/ProjectScreens.h"
#include "screen/RoomScreens.h"
#include "screen/Session.h"
#include "screen/VariantScreens.h"
#include "screen/ShowHelp.h"
#include "screen/Workflow.h"
#include "tv/Application.h"

#include <functional>
#include <string>
#include <vector>

namespace dvor {

class FileSystem;
class Printer;
class Shell;

// What the application reaches outside itself: the printer, the file system, the command
// interpreter, and handing the terminal over to another program and back (empty functions
// where there is no terminal to hand over).
struct AppServices {
    Printer& printer;
    FileSystem& fs;
    Shell& shell;
    std::function<void()> suspendTerminal;
    std::function<void()> resumeTerminal;
};

// The application: menus, status line, the program's commands and their dispatch, the
// start-up and the shut-down.
class TLoadApp : public TApplication {
  public:
    TLoadApp(Screen& screen, TermInput& input, Session& session, AppServices services,
             const std::vector<std::string>& args);

    // The shut-down: the automatic save of the input when its option is on; after a hang-up
    // an unsaved project is saved into its file. Answers why that save failed (the changes
    // are lost), or "".
    std::string Done();

    void GetEvent(TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    TPaletteRef GetPalette() const override;

    Session& GetSession() { return s_; }
    bool HelpOpen() const { return help_.HelpOpen; }

  protected:
    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override;
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override;

  private:
    // The program's own commands and those of its screens; false: not one of them.
    bool RunCommand(const TEvent& event);
    void TellOutOfMemory();
    void AboutBox();
    void DosShell();
    void EditParametersCommand();

    Session& s_;
    AppServices services_;
    AppUi ui_;
    Workflow workflow_;
    RoomScreens screens_;
    ProjectScreens projects_;
    VariantScreens variants_;
    ExplainScreens explain_;
    FileCommands files_;
    HelpService help_;
};

} // namespace dvor
