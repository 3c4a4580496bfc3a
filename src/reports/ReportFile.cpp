#include "reports/ReportFile.h"

#include "files/FileAccess.h"

#include <cerrno>

namespace dvor {

namespace {

// A descriptor or a device receives the report in pieces of about this size.
constexpr std::size_t kPieceSize = 4096;
// A file takes larger pieces: fewer calls, and still little memory.
constexpr std::size_t kFilePieceSize = 256 * 1024;

} // namespace

ReportFile::ReportFile() = default;
ReportFile::~ReportFile() = default;

void ReportFile::Open(Target target, const std::string& name) {
    target_ = target;
    name_ = name;
    fd_ = -1;
    device_ = nullptr;
    replacement_.reset();
    buffer_.clear();
    result_ = FileResult::Success();
}

void ReportFile::OpenFile(const std::string& path) {
    Open(Target::File, path);
    replacement_ = std::make_unique<FileReplacement>(path);
    result_ = replacement_->Result();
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
    if (filter_)
        WriteBytes(filter_(bytes));
    else
        WriteBytes(bytes);
}

void ReportFile::WriteBytes(std::string_view bytes) {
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
    if (buffer_.size() >= (target_ == Target::File ? kFilePieceSize : kPieceSize)) Flush();
}

void ReportFile::Flush() {
    if (!result_.Ok()) return;
    switch (target_) {
    case Target::Closed:
        result_ = FileResult::Failure(FileStep::Write, EBADF);
        break;
    case Target::File:
        result_ = replacement_->Write(buffer_);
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
    // Replaced atomically; a terminal or another device in place.
    if (target_ == Target::File && result_.Ok()) result_ = replacement_->Commit();
    replacement_.reset();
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
