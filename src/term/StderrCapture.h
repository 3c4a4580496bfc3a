#pragma once

#include <atomic>

namespace dvor {

// Keeps what the program writes to stderr while it owns the screen, where it would scribble
// over the views: the descriptor is pointed at an unnamed temporary file, and End puts it
// back and copies the captured text out, after the screen was left.
class StderrCapture {
  public:
    explicit StderrCapture(int fd = 2) : fd_(fd) {}
    ~StderrCapture() { End(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Starts capturing. When onlyTerminal is set and the descriptor is not a terminal (stderr
    // redirected to a file), nothing needs hiding and nothing happens. Returns whether it
    // captures.
    bool Begin(bool onlyTerminal = true);
    // Restores the descriptor and copies out what was captured. Safe in a signal handler.
    void End();
    bool Active() const { return file_.load() >= 0; }

  private:
    int fd_;
    std::atomic<int> file_{-1};
    int saved_ = -1;
};

} // namespace dvor
