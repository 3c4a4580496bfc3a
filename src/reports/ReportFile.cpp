#include "reports/ReportFile.h"

#include "files/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor or a device receives the report in pieces of about this size.
constexpr std::size_t kPieceSize = 4096;

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::string("write: ") + std::strerror(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name that stands for a device or a pipe (the printer, /dev/stdout) is written in place:
// replacing it by a renamed file would destroy it. Everything else is replaced atomically.
bool WriteReportFile(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return WriteFileAtomically(path, bytes, &error);
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("open: ") + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        error = std::string("close: ") + std::strerror(errno);
        ok = false;
    }
    return ok;
}

} // namespace

void ReportFile::Open(Target target, const std::string& name) {
    target_ = target;
    name_ = name;
    fd_ = -1;
    device_ = nullptr;
    buffer_.clear();
    failed_ = false;
    error_.clear();
}

void ReportFile::OpenFile(const std::string& path) {
    Open(Target::File, path);
}

void ReportFile::OpenDescriptor(int fd, const std::string& name) {
    Open(Target::Descriptor, name);
    fd_ = fd;
}

void ReportFile::OpenDevice(DeviceWrite write, const std::string& name) {
    Open(Target::Device, name);
    device_ = std::move(write);
}

void ReportFile::Write(std::string_view bytes) {
    if (target_ == Target::Closed && !failed_) {
        failed_ = true;
        error_ = "the report stream is not open";
    }
    if (failed_) throw ReportWriteError(error_);
    buffer_.append(bytes);
    // A file is written whole at Close; the others take their pieces as they fill.
    if (target_ != Target::File && buffer_.size() >= kPieceSize && !Flush())
        throw ReportWriteError(error_);
}

bool ReportFile::Flush() {
    if (failed_) return false;
    bool ok = true;
    switch (target_) {
    case Target::Closed:
        ok = false;
        error_ = "the report stream is not open";
        break;
    case Target::File:
        ok = WriteReportFile(name_, buffer_, error_);
        break;
    case Target::Descriptor:
        ok = WriteAll(fd_, buffer_, error_);
        break;
    case Target::Device:
        ok = device_(buffer_, error_);
        if (!ok && error_.empty()) error_ = "the device refused the report";
        break;
    }
    buffer_.clear();
    failed_ = !ok;
    return ok;
}

bool ReportFile::Close() {
    if (target_ == Target::Closed) return false;
    const bool ok = Flush();
    target_ = Target::Closed;
    device_ = nullptr;
    fd_ = -1;
    return ok;
}
