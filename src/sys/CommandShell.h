#pragma once

#include <string>

namespace dvor {

// How to leave the interpreter: "EXIT" for the COMSPEC interpreter, "exit" for a POSIX shell,
// where "EXIT" is no command.
std::string ShellReturnHint(const char* comspec);

// The command interpreter that the user works in while the program waits.
struct ShellResult {
    bool started = false;    // false: the interpreter could not be started (see error)
    int exitCode = -1;       // its exit code, -1 when it did not exit normally
    int signal = 0;          // the signal that ended it, 0 when it exited
    std::string interpreter; // the program that was run
    std::string error;       // the reason when it could not be started
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Runs the interpreter on the program's terminal and waits until the user leaves it.
    virtual ShellResult Run() = 0;
    // The line shown before the interpreter starts: how to come back.
    virtual std::string ReturnHint() const { return ShellReturnHint(nullptr); }
};

// The interpreter: COMSPEC when it is set, otherwise SHELL, otherwise /bin/sh. An empty
// variable counts as unset. The value is the interpreter's path (or a name looked up on
// PATH), not a command line.
std::string ShellInterpreter(const char* comspec, const char* shell);

// Runs the interpreter chosen from the environment at the time of the call, with no
// arguments, on the inherited terminal. While it runs, this process ignores SIGINT and SIGQUIT
// (a Ctrl-C belongs to the interpreter) and holds SIGCHLD back; the interpreter starts with
// the default handling of the signals and the signal mask the program had.
class CommandShell : public Shell {
  public:
    ShellResult Run() override;
    std::string ReturnHint() const override;
};

// The same for a given interpreter.
ShellResult RunInterpreter(const std::string& interpreter);

} // namespace dvor
