#pragma once

#include "files/FileResult.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dvor {

class FileReplacement;

// The one output stream of all reports: opened on a file, on a descriptor such as standard
// output, or on a device (the printer), it receives one report and is closed again. The bytes
// are the code page's; the reports convert their texts before writing.
//
// A file is replaced atomically when the stream is closed, so a failed save never leaves a
// half-written file; its bytes go on to the temporary file in pieces as they come, so a large
// report is not held in memory. A name that stands for a device is written in place. A
// descriptor or a device receives the bytes in pieces of a few kilobytes as they come; a
// refused piece ends the writing there.
class ReportFile {
  public:
    // Passes bytes to a device and says whether it took them.
    using DeviceWrite = std::function<FileResult(std::string_view bytes)>;

    ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    // A stream that was never closed is abandoned: a file keeps its old contents.
    ~ReportFile();

    // The report replaces the file (or creates it) at Close; a file that cannot be written
    // fails the first write.
    void OpenFile(const std::string& path);
    // Writes to an open descriptor, which stays open after Close.
    void OpenDescriptor(int fd, const std::string& name);
    void OpenDevice(DeviceWrite write, const std::string& name);

    bool IsOpen() const { return target_ != Target::Closed; }
    // The file name or the name given at opening.
    const std::string& Name() const { return name_; }

    // Appends code-page bytes. After a failure, or on a closed stream, nothing more is
    // written and the first failure stays the stream's result.
    void Write(std::string_view bytes);

    // What every later Write passes through before it is written (another form of the same
    // text, each piece whole lines); none: the bytes as they are.
    using Filter = std::function<std::string(std::string_view bytes)>;
    void SetFilter(Filter filter) { filter_ = std::move(filter); }

    // Writes out what is held and closes the stream: the first failure of this or any
    // earlier write, or success. A stream that was not open gives a failed write.
    FileResult Close();

    // The first failure so far, or success.
    const FileResult& Result() const { return result_; }

  private:
    enum class Target { Closed, File, Descriptor, Device };

    void Open(Target target, const std::string& name);
    void WriteBytes(std::string_view bytes);
    void Flush();

    Target target_ = Target::Closed;
    std::string name_;
    int fd_ = -1;
    DeviceWrite device_;
    std::unique_ptr<FileReplacement> replacement_;
    std::string buffer_;
    FileResult result_;
    Filter filter_;
};

// The report's bytes as write produces them for a file (the code page, CR LF and the form
// feeds), appended to bytes; false when the writer or the close failed.
bool CollectReport(const std::function<FileResult(ReportFile&)>& write, std::string& bytes);

} // namespace dvor
