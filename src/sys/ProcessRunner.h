#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

// Runs a helper program (the spooler's commands) without a shell: the program and its
// arguments are passed as a vector, so no text is ever parsed as a command line. The helper
// runs in a session of its own, away from the terminal, so it can neither draw on the screen
// nor stop to ask for a password; its standard error is discarded.
struct ProcessRequest {
    std::vector<std::string> argv; // argv[0] is looked up on PATH
    std::string input;             // written to the helper's standard input, which is then closed
    bool captureOutput = false;    // collect the standard output; otherwise it is discarded
    // Variables set (or replaced) in the helper's environment; the rest is inherited.
    std::vector<std::pair<std::string, std::string>> environment;
    // After this time the helper and everything it started is killed.
    std::chrono::milliseconds timeout{10000};
    // Asked several times a second while the helper runs; true kills it at once (the user
    // gave up waiting).
    std::function<bool()> cancelled;
};

struct ProcessResult {
    bool started = false;       // false: the program could not be started (see error)
    bool timedOut = false;      // killed at the time limit
    bool inputFailed = false;   // the helper stopped reading before it had all the input
    bool inputComplete = false; // every byte of the input was taken and the pipe closed
    bool cancelled = false;     // killed because `cancelled` answered true
    int exitCode = -1;          // the exit code, -1 when it did not exit normally
    int signal = 0;             // the signal that ended it, 0 when it exited
    std::string output;         // the standard output when captured
    std::string error;          // the reason of a failure, for the caller's own use

    // Started, given all its input, and exited with code 0 in time.
    bool Succeeded() const {
        return started && !timedOut && !cancelled && !inputFailed && exitCode == 0;
    }
};

ProcessResult RunProcess(const ProcessRequest& request);

} // namespace dvor
