#include "reports/ReportFile.h"

#include "files/FileAccess.h"

#include <cerrno>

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
    result_ = FileResult::Success();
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
    if (target_ == Target::Closed && result_.Ok())
        result_ = FileResult::Failure(FileStep::Write, EBADF);
    if (!result_.Ok()) return;
    // A whole piece or more goes to a descriptor as it is, after what waits, uncopied.
    if (target_ == Target::Descriptor && bytes.size() >= kPieceSize) {
        Flush();
        if (result_.Ok()) result_ = WriteAll(fd_, bytes);
        return;
    }
    buffer_.append(bytes);
    // A file is written whole at Close; the others take their pieces as they fill.
    if (target_ != Target::File && buffer_.size() >= kPieceSize) Flush();
}

void ReportFile::Flush() {
    if (!result_.Ok()) return;
    switch (target_) {
    case Target::Closed:
        result_ = FileResult::Failure(FileStep::Write, EBADF);
        break;
    case Target::File:
        // Replaced atomically; a terminal or another device in place.
        result_ = WriteFileAtomically(name_, buffer_);
        break;
    case Target::Descriptor:
        result_ = WriteAll(fd_, buffer_);
        break;
    case Target::Device:
        result_ = device_(buffer_);
        break;
    }
    buffer_.clear();
}

FileResult ReportFile::Close() {
    Flush();
    target_ = Target::Closed;
    device_ = nullptr;
    fd_ = -1;
    return result_;
}

bool CollectReport(const std::function<FileResult(ReportFile&)>& write, std::string& bytes) {
    ReportFile file;
    file.OpenDevice(
        [&bytes](std::string_view piece) {
            bytes.append(piece);
            return FileResult::Success();
        },
        "memory");
    const bool written = write(file).Ok();
    return file.Close().Ok() && written;
}

} // namespace dvor
