#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dvor {

// Thrown by ReportFile::Write when the target refused the bytes. The reports let it end the
// report at the write that failed and turn it into their result.
class ReportWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The one output stream of all reports: opened on a file, on a descriptor such as standard
// output, or on a device (the printer), it receives one report and is closed again. The bytes
// are the code page's; the reports convert their texts before writing.
//
// A file is replaced atomically when the stream is closed, so a failed save never leaves a
// half-written file; a name that stands for a device or a pipe is written in place. A descriptor or
// a device receives the bytes in pieces of a few kilobytes as they come; a refused piece ends the
// writing there.
class ReportFile {
  public:
    // Passes bytes to a device; false (with the reason in error) when the device refused them.
    using DeviceWrite = std::function<bool(std::string_view bytes, std::string& error)>;

    ReportFile() = default;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    // A stream that was never closed is abandoned: a file keeps its old contents.
    ~ReportFile() = default;

    // The report is collected and replaces the file (or creates it) at Close.
    void OpenFile(const std::string& path);
    // Writes to an open descriptor, which stays open after Close.
    void OpenDescriptor(int fd, const std::string& name);
    void OpenDevice(DeviceWrite write, const std::string& name);

    bool IsOpen() const { return target_ != Target::Closed; }
    // The file name or the name given at opening.
    const std::string& Name() const { return name_; }

    // Appends code-page bytes. Throws ReportWriteError when the target refused them or an
    // earlier write had failed; after a failure nothing more is written.
    void Write(std::string_view bytes);

    // Writes out what is held and closes the stream. False when this or any earlier write
    // failed, or the stream was not open.
    bool Close();

    bool Failed() const { return failed_; }
    // The reason of the first failure, in the system's words.
    const std::string& Error() const { return error_; }

  private:
    enum class Target { Closed, File, Descriptor, Device };

    void Open(Target target, const std::string& name);
    bool Flush();

    Target target_ = Target::Closed;
    std::string name_;
    int fd_ = -1;
    DeviceWrite device_;
    std::string buffer_;
    bool failed_ = false;
    std::string error_;
};

} // namespace dvor
