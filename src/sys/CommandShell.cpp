#include "sys/CommandShell.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace dvor {

namespace {

// While the interpreter runs: SIGINT and SIGQUIT ignored, SIGCHLD blocked, so that a key
// the user presses in the interpreter does not end the program and no handler of the
// program reaps the interpreter first. Everything is put back afterwards.
class WaitingSignals {
  public:
    WaitingSignals() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &oldInt_);
        ::sigaction(SIGQUIT, &ignore, &oldQuit_);
        sigset_t child;
        sigemptyset(&child);
        sigaddset(&child, SIGCHLD);
        ::pthread_sigmask(SIG_BLOCK, &child, &oldMask_);
    }
    WaitingSignals(const WaitingSignals&) = delete;
    WaitingSignals& operator=(const WaitingSignals&) = delete;
    ~WaitingSignals() {
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGQUIT, &oldQuit_, nullptr);
        ::pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }
    const sigset_t& OldMask() const { return oldMask_; }

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
    sigset_t oldMask_{};
};

} // namespace

std::string ShellInterpreter(const char* comspec, const char* shell) {
    if (comspec != nullptr && *comspec != '\0') return comspec;
    if (shell != nullptr && *shell != '\0') return shell;
    return "/bin/sh";
}

std::string ShellReturnHint(const char* comspec) {
    const bool comspecRuns = comspec != nullptr && *comspec != '\0';
    return comspecRuns ? "Pro navrat napis 'EXIT'..." : "Pro navrat napis 'exit'...";
}

std::string CommandShell::ReturnHint() const {
    return ShellReturnHint(std::getenv("COMSPEC"));
}

ShellResult CommandShell::Run() {
    return RunInterpreter(ShellInterpreter(std::getenv("COMSPEC"), std::getenv("SHELL")));
}

ShellResult RunInterpreter(const std::string& interpreter) {
    ShellResult result;
    result.interpreter = interpreter;
    if (interpreter.empty()) {
        result.error = std::strerror(ENOENT);
        return result;
    }
    // What the program wrote before must be on the terminal before the interpreter's prompt.
    std::fflush(nullptr);

    WaitingSignals waiting;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The interpreter gets the default handling of what this program ignores or handles.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig :
         {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ, SIGCHLD, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU})
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &waiting.OldMask());
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string arg0 = interpreter;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, interpreter.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    result.started = true;

    int status = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    if (got != pid) {
        result.error = std::strerror(errno);
        return result;
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

} // namespace dvor
