#include "reports/ReportFile.h"

#include "files/FileAccess.h"

namespace dvor {

namespace {

// A descriptor or a device receives the report in pieces of about this size.
constexpr std::size_t kPieceSize = 4096;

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
        // Replaced atomically; a device or a pipe (the printer, /dev/stdout) in place.
        ok = WriteFileAtomically(name_, buffer_, &error_);
        break;
    case Target::Descriptor:
        ok = WriteAll(fd_, buffer_, &error_);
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

} // namespace dvor
