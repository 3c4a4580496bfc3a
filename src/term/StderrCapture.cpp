/*
 * Swaps a descriptor for a temporary file and later swaps it back, replaying what the file
 * gathered. Begin sets the members only once its calls have succeeded, so a failed start leaves
 * Active false. End claims the file by an atomic exchange, so a second call returns at once.
 */
#include "term/StderrCapture.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace dvor {

bool StderrCapture::Begin(bool onlyTerminal) {
    if (Active()) return true;
    if (onlyTerminal && !isatty(fd_)) return false;
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/dvor35-stderr-XXXXXX";
    const int file = mkostemp(path.data(), O_CLOEXEC);
    if (file < 0) return false;
    unlink(path.c_str());
    const int saved = fcntl(fd_, F_DUPFD_CLOEXEC, 3);
    if (saved < 0) {
        close(file);
        return false;
    }
    // Text buffered before the capture still goes to the old target.
    std::fflush(stderr);
    if (dup2(file, fd_) < 0) {
        close(saved);
        close(file);
        return false;
    }
    saved_ = saved;
    file_.store(file);
    return true;
}

void StderrCapture::End() {
    const int file = file_.exchange(-1);
    if (file < 0) return;
    dup2(saved_, fd_);
    close(saved_);
    saved_ = -1;
    // Only calls that are safe in a signal handler from here on.
    char buffer[4096];
    // Writes through the duplicated descriptor moved the shared file offset, so reading must start
    // over at 0.
    if (lseek(file, 0, SEEK_SET) == 0) {
        ssize_t n;
        while ((n = read(file, buffer, sizeof buffer)) > 0) {
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = write(fd_, buffer + done, static_cast<std::size_t>(n - done));
                if (w <= 0) break;
                done += w;
            }
        }
    }
    close(file);
}

} // namespace dvor
