/*
 * Runs the context help as a modal window, from finding the help file to clearing the event that
 * asked for it. A guard object holds HelpOpen true meanwhile, so the caller's event loop can tell
 * that help is already running.
 */
#include "screen/ShowHelp.h"

#include "screen/HelpWindow.h"
#include "help/HelpFile.h"
#include "sys/HelpFileName.h"
#include "tv/MessageBox.h"
#include "tv/Program.h"

#include <memory>

namespace dvor {

namespace {

// HelpOpen is true for exactly as long as ShowHelp runs, however it is left.
class OpenWhileAlive {
  public:
    explicit OpenWhileAlive(bool& flag) : flag_(flag) { flag_ = true; }
    ~OpenWhileAlive() { flag_ = false; }
    // A copy would reset the flag at its own end, while the help is still shown.
    OpenWhileAlive(const OpenWhileAlive&) = delete;
    OpenWhileAlive& operator=(const OpenWhileAlive&) = delete;

  private:
    bool& flag_;
};

} // namespace

bool HelpService::ShowHelp(TProgram& program, TEvent& event) {
    OpenWhileAlive open(HelpOpen);
    const std::string name = HelpFileName(fs_, helpName_);
    std::optional<THelpFile> file;
    if (!name.empty()) file = THelpFile::Open(name);
    if (!file) {
        MessageBox(program, "\x03NEMOHU OTEVRIT SOUBOR HELPU.", mfError | mfOKButton);
        return false;
    }
    // The window takes over the opened file; `file` must not be read after this.
    auto window = std::make_unique<THelpWindow>(std::move(*file), program.GetHelpCtx());
    bool shown = false;
    if (program.ValidView(*window)) {
        program.ExecView(*window);
        shown = true;
    }
    // Reached also when the window was not valid: the event is then cleared although the answer is
    // false.
    program.ClearEvent(event);
    return shown;
}

} // namespace dvor
