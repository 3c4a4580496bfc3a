#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace dvor {

// The real program in a detached tmux session of its own server, driven by send-keys and
// read back with capture-pane.
class TmuxSession {
  public:
    TmuxSession(const std::string& command, const std::string& directory,
                const std::string& term = "xterm-256color", int width = 80, int height = 25)
        : socket_("dvor35-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)) {
        Run("tmux -L " + socket_ + " -f /dev/null new-session -d -x " + std::to_string(width) +
            " -y " + std::to_string(height) + " -c '" + directory + "' 'env TERM=" + term + " " +
            command + "; echo EXIT=$?; sleep 30'");
    }
    ~TmuxSession() { Run("tmux -L " + socket_ + " kill-server 2>/dev/null"); }

    // tmux key names, e.g. "Enter", "Escape", "M-x", "S-F3", or literal text with literal.
    void Keys(const std::string& keys, bool literal = false) {
        Run("tmux -L " + socket_ + " send-keys -t 0 " + (literal ? "-l " : "") + keys);
    }

    std::string Screen() const { return Output("tmux -L " + socket_ + " capture-pane -p -t 0"); }

    // Waits until the text appears on the screen; false when it does not within the limit.
    bool WaitFor(const std::string& text, double seconds = 10.0) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (Screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    int PanePid() const {
        return std::atoi(Output("tmux -L " + socket_ + " display -p -t 0 '#{pane_pid}'").c_str());
    }

    static std::string Output(const std::string& command) {
        std::string out;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
                out.append(buf, n);
            ::pclose(p);
        }
        return out;
    }

  private:
    static void Run(const std::string& command) { (void)std::system(command.c_str()); }
    std::string socket_;
    static inline int counter_ = 0;
};

} // namespace dvor
