#pragma once

// A print server of the test's own: Debian's cupsd in a temporary ServerRoot, listening on
// a Unix-domain socket only, running its jobs as lp, with one backend, "capture", that
// writes each job's bytes to a file. CUPS_SERVER points the spooler's commands at it.

#include "support/TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dvor::test {

class CupsServer {
  public:
    // Starts cupsd and waits until it answers; null with the reason when it cannot run.
    static std::unique_ptr<CupsServer> Start(std::string& reason) {
        if (::geteuid() != 0) {
            reason = "cupsd runs its jobs as lp and needs root to start";
            return nullptr;
        }
        if (::access(kCupsd, X_OK) != 0) {
            reason = std::string(kCupsd) + " is not installed (Debian cups-daemon)";
            return nullptr;
        }
        std::unique_ptr<CupsServer> server(new CupsServer);
        if (!server->Launch(reason)) return nullptr;
        return server;
    }

    ~CupsServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            for (int i = 0; i < 100 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        ::unsetenv("CUPS_SERVER");
        if (home_) ::setenv("HOME", home_->c_str(), 1);
    }

    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    const std::string& Socket() const { return socket_; }

    // Runs an administration command against this server; true when it succeeded.
    bool Admin(const std::string& command) const {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }

    // A queue on the capture backend, enabled and accepting; the default when asked.
    bool AddQueue(const std::string& name, bool makeDefault) const {
        return Admin("lpadmin -p " + name + " -E -v capture:/") &&
               (!makeDefault || Admin("lpadmin -d " + name));
    }

    // The bytes of the n-th job (from 1), once the backend has written them.
    std::optional<std::string> Job(int n, double seconds = 15.0) const {
        const std::string path = dir_.File("jobs/job-" + std::to_string(n));
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(path)) return TempDir::Read(path);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // How many jobs the backend has written.
    int JobCount() const {
        int n = 0;
        while (std::filesystem::exists(dir_.File("jobs/job-" + std::to_string(n + 1))))
            ++n;
        return n;
    }

  private:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";

    CupsServer() : dir_("dvor35-cups-") { socket_ = dir_.File("cups.sock"); }

    bool Launch(std::string& reason) {
        const std::string d = dir_.Path().string();
        ::chmod(d.c_str(), 0755); // cupsd and its lp jobs walk through it
        for (const char* sub : {"etc", "lib/backend", "spool", "cache", "state", "log"})
            std::filesystem::create_directories(dir_.File(sub));
        std::filesystem::create_directories(dir_.File("tmp"));
        std::filesystem::create_directories(dir_.File("jobs"));
        ::chmod(dir_.File("tmp").c_str(), 01777);
        ::chmod(dir_.File("jobs").c_str(), 0777);
        for (const char* sub : {"daemon", "notifier", "filter"})
            if (std::filesystem::exists(std::string("/usr/lib/cups/") + sub))
                std::filesystem::create_symlink(std::string("/usr/lib/cups/") + sub,
                                                dir_.File(std::string("lib/") + sub));
        // The capture backend: without arguments it names its device; a job's bytes come as
        // the file of argument 6 or on standard input.
        const std::string backend = dir_.File("lib/backend/capture");
        TempDir::Write(backend,
                       "#!/bin/sh\n"
                       "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; "
                       "exit 0; fi\n"
                       "out=" +
                           dir_.File("jobs") +
                           "/job-$1\n"
                           "if [ $# -ge 6 ]; then cat \"$6\" > \"$out.part\"; "
                           "else cat > \"$out.part\"; fi\n"
                           "mv \"$out.part\" \"$out\"\n");
        ::chmod(backend.c_str(), 0755); // not 0700: cupsd would run it as root
        TempDir::Write(dir_.File("etc/cups-files.conf"),
                       "User lp\nGroup lp\nSystemGroup root\n"
                       "ServerBin " +
                           dir_.File("lib") + "\nServerRoot " + dir_.File("etc") +
                           "\nDataDir /usr/share/cups\nRequestRoot " + dir_.File("spool") +
                           "\nTempDir " + dir_.File("tmp") + "\nCacheDir " + dir_.File("cache") +
                           "\nStateDir " + dir_.File("state") + "\nAccessLog " +
                           dir_.File("log/access_log") + "\nErrorLog " +
                           dir_.File("log/error_log") + "\nPageLog " + dir_.File("log/page_log") +
                           "\nFileDevice No\n");
        TempDir::Write(dir_.File("etc/cupsd.conf"),
                       "Listen " + socket_ +
                           "\nLogLevel info\nBrowsing No\nWebInterface No\n"
                           "DefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "    Allow all\n  </Limit>\n</Policy>\n");

        pid_ = ::fork();
        if (pid_ == 0) {
            // The server goes with the test process, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const std::string out = dir_.File("log/stdout");
            std::freopen(out.c_str(), "w", stdout);
            std::freopen(out.c_str(), "a", stderr);
            ::execl(kCupsd, kCupsd, "-f", "-c", dir_.File("etc/cupsd.conf").c_str(), "-s",
                    dir_.File("etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid_ < 0) {
            reason = "fork failed";
            return false;
        }
        ::setenv("CUPS_SERVER", socket_.c_str(), 1);
        // The default destination comes from the server alone.
        ::unsetenv("LPDEST");
        ::unsetenv("PRINTER");
        if (const char* home = std::getenv("HOME")) home_ = home;
        ::setenv("HOME", d.c_str(), 1);
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                reason = "cupsd ended at once: " + TempDir::Read(dir_.File("log/stdout")) +
                         TempDir::Read(dir_.File("log/error_log"));
                return false;
            }
            if (std::system("lpstat -r 2>/dev/null | grep -q 'scheduler is running'") == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        reason = "cupsd did not answer within 10 s";
        return false;
    }

    TempDir dir_;
    std::string socket_;
    pid_t pid_ = -1;
    std::optional<std::string> home_;
};

} // namespace dvor::test
