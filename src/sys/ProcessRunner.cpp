/*
 * Starts one helper program, feeds its standard input, collects its output if asked, and waits for
 * its end, all against one deadline taken at the start. RunProcess builds the pipes, spawn
 * attributes and environment, then loops on poll until both of its pipe ends are closed or the
 * wait is given up. Reap follows and either records the helper's status or kills it first. Both
 * phases share the ProcessResult, where a cancel, once seen, stays set.
 */
#include "sys/ProcessRunner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace dvor {

namespace {

using Clock = std::chrono::steady_clock;

std::string Reason(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

// A descriptor closed on every path out.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int Get() const { return fd_; }
    bool Open() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

// Writing to a helper that has already exited must give EPIPE, not end the program: SIGPIPE
// is blocked while the helper runs and a SIGPIPE raised meanwhile is taken off again.
class SigPipeBlock {
  public:
    SigPipeBlock() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        // A SIGPIPE already pending before the block was not raised by this run, so it is noted
        // here and the destructor leaves it in place.
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    SigPipeBlock(const SigPipeBlock&) = delete;
    SigPipeBlock& operator=(const SigPipeBlock&) = delete;
    ~SigPipeBlock() {
        if (!wasPending_) {
            // The zero time makes sigtimedwait return at once when no SIGPIPE is left. This has to
            // come before the old mask returns, or the pending signal would be delivered then and
            // by default end the program.
            const timespec zero{};
            while (sigtimedwait(&pipe_, nullptr, &zero) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }

  private:
    sigset_t pipe_{};
    sigset_t old_{};
    bool wasPending_ = false;
};

// The inherited environment with the request's variables replaced.
std::vector<std::string> Environment(const ProcessRequest& request) {
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        // The '=' is part of the comparison, so a request for LC does not drop LC_ALL=C from the
        // inherited entries.
        for (const auto& [name, value] : request.environment)
            replaced = replaced || entry.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [name, value] : request.environment)
        env.push_back(name + "=" + value);
    return env;
}

// The pointers lead into the strings of texts, which must therefore outlive them unchanged. The
// closing null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& t : texts)
        pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

class SpawnSetup {
  public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attr_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attr_;
};

void Record(ProcessResult& result, int status) {
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

// The poll interval while a cancel check is set, so that Esc acts at once.
constexpr int kCancelCheckMs = 50;

// A true answer is kept and the callback is not asked again, so a check that answers true just
// once still ends both the feeding loop and the wait in Reap.
bool Cancelled(const ProcessRequest& request, ProcessResult& result) {
    if (!result.cancelled && request.cancelled && request.cancelled()) result.cancelled = true;
    return result.cancelled;
}

// Waits for the helper's exit until the deadline or a cancel, then kills its session.
void Reap(pid_t pid, Clock::time_point deadline, const ProcessRequest& request,
          ProcessResult& result) {
    auto pause = std::chrono::milliseconds(1);
    bool killed = false;
    for (;;) {
        int status = 0;
        // Until the kill, WNOHANG leaves room to check the deadline and the cancel between naps.
        // After it the call may block, since SIGKILL cannot be caught or ignored, and the dead
        // process still has to be collected.
        const pid_t got = ::waitpid(pid, &status, killed ? 0 : WNOHANG);
        if (got == pid) {
            Record(result, status);
            return;
        }
        // With no status to record, exitCode stays -1 and Succeeded answers false.
        if (got < 0 && errno != EINTR) {
            result.error = Reason("wait", errno);
            return;
        }
        // A result of 0 means the helper is not yet collected, so its pid cannot belong to another
        // process. As leader of its own session it also leads a process group of the same number,
        // and the kill of -pid reaches the children that stayed in that group. Cancel is asked
        // first, so timedOut is not set as well.
        if (got == 0 && (Cancelled(request, result) || Clock::now() >= deadline)) {
            if (!result.cancelled) result.timedOut = true;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            killed = true;
            continue;
        }
        const timespec ts{
            0,
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(pause).count())};
        ::nanosleep(&ts, nullptr);
        // The naps run 1, 2, 4, 8, 16 and then 20 ms: a quick helper is noticed soon, and a slow
        // one costs few wake-ups.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

} // namespace

ProcessResult RunProcess(const ProcessRequest& request) {
    ProcessResult result;
    if (request.argv.empty() || request.argv[0].empty()) {
        result.error = "no program";
        return result;
    }
    const Clock::time_point deadline = Clock::now() + request.timeout;

    int in[2];
    // O_CLOEXEC keeps the pipe ends themselves out of the helper. If it held the write end of its
    // own input, it would never see the end of that input. The dup2 actions below make copies
    // without the flag.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        result.error = Reason("pipe", errno);
        return result;
    }
    Fd inRead(in[0]), inWrite(in[1]);
    Fd outRead, outWrite;
    if (request.captureOutput) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            result.error = Reason("pipe", errno);
            return result;
        }
        outRead.Reset(out[0]);
        outWrite.Reset(out[1]);
    }

    SpawnSetup setup;
    posix_spawn_file_actions_adddup2(&setup.actions_, inRead.Get(), STDIN_FILENO);
    if (request.captureOutput)
        posix_spawn_file_actions_adddup2(&setup.actions_, outWrite.Get(), STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&setup.actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // The helper starts with the default signal handling and an empty mask, whatever the
    // program has set for itself, in a new session without a controlling terminal.
    sigset_t defaults, empty;
    // A signal that the program ignores would stay ignored in the helper, since exec resets only
    // caught signals; hence the explicit list.
    sigemptyset(&defaults);
    for (int sig :
         {SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU})
        sigaddset(&defaults, sig);
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&setup.attr_, &defaults);
    posix_spawnattr_setsigmask(&setup.attr_, &empty);
    posix_spawnattr_setflags(&setup.attr_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    std::vector<std::string> args = request.argv;
    std::vector<std::string> env = Environment(request);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    // Blocked from before the spawn until the return. The helper does not inherit this block,
    // because the spawn attributes give it an empty mask.
    SigPipeBlock sigPipe;
    pid_t pid = 0;
    const int rc =
        ::posix_spawnp(&pid, argp[0], &setup.actions_, &setup.attr_, argp.data(), envp.data());
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        result.error = Reason(request.argv[0].c_str(), rc);
        return result;
    }
    result.started = true;
    // While this process held outWrite, reading the output would never report its end. With inRead
    // closed, a write to a helper that has exited fails with EPIPE instead of filling the pipe.
    inRead.Close();
    outWrite.Close();

    // Feed the input and collect the output together, so that neither pipe can fill up
    // while the other is waited on.
    std::size_t written = 0;
    if (request.input.empty()) {
        inWrite.Close();
        result.inputComplete = true;
    }
    // poll only promises room for some bytes. A blocking write of all the rest could hang here
    // past the deadline, with no cancel check.
    if (inWrite.Open()) ::fcntl(inWrite.Get(), F_SETFL, O_NONBLOCK);
    while (inWrite.Open() || outRead.Open()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || Cancelled(request, result)) break;
        pollfd fds[2];
        nfds_t n = 0;
        if (inWrite.Open()) fds[n++] = {inWrite.Get(), POLLOUT, 0};
        if (outRead.Open()) fds[n++] = {outRead.Get(), POLLIN, 0};
        const long long wait = request.cancelled ? kCancelCheckMs : 1000;
        // The shorter time counts: with 30 ms left and a cancel check set, poll waits 30 ms, not
        // 50.
        const int ready = ::poll(fds, n, static_cast<int>(std::min<long long>(left.count(), wait)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            result.error = Reason("poll", errno);
            ::kill(-pid, SIGKILL);
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            // Hang-ups and errors arrive here too, not only readiness. The write or read below
            // then fails or returns 0, which closes the descriptor and lets the loop end.
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == inWrite.Get()) {
                const ssize_t k = ::write(inWrite.Get(), request.input.data() + written,
                                          request.input.size() - written);
                if (k > 0) written += static_cast<std::size_t>(k);
                if (k < 0 && errno != EAGAIN && errno != EINTR) {
                    // Only the input side ends here; a helper that stopped reading may still
                    // write, so its output is collected further.
                    result.inputFailed = true;
                    result.error = Reason("write", errno);
                    inWrite.Close();
                } else if (written == request.input.size()) {
                    inWrite.Close();
                    result.inputComplete = true;
                }
            } else {
                char buffer[4096];
                const ssize_t k = ::read(outRead.Get(), buffer, sizeof buffer);
                if (k > 0) result.output.append(buffer, static_cast<std::size_t>(k));
                if (k == 0 || (k < 0 && errno != EAGAIN && errno != EINTR)) outRead.Close();
            }
        }
    }
    // Still open here means the loop was left early, with part of the input unsent.
    if (inWrite.Open()) {
        result.inputFailed = true;
        inWrite.Close();
    }
    // Closed before the wait, so that a helper still writing gets a broken pipe rather than
    // blocking on one that nobody empties.
    outRead.Close();
    Reap(pid, deadline, request, result);
    // These texts replace an earlier one, such as a write error before the limit was reached; the
    // inputFailed flag still tells of it.
    if (result.timedOut) result.error = "time limit reached";
    if (result.cancelled) result.error = "cancelled";
    return result;
}

} // namespace dvor
