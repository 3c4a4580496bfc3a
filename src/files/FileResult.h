#pragma once

#include <string>

namespace dvor {

// How a file operation ended: the step that failed, if any, and the system's reason (errno).
// Every reading and writing function of the file layer answers one; the texts shown to the
// user are made from it where they are shown.
enum class FileStep {
    None,    // nothing failed
    Name,    // no usable name: empty, a symbolic link loop, a missing directory
    Create,  // the file or its temporary could not be created, or may not be written
    Refused, // a named pipe, a socket or another target that cannot take a saved file
    Read,    // the file exists but could not be read whole
    Content, // the bytes were read but are short or out of range
    Write,
    Sync,
    Owner,  // the new file could not be given the old one's mode or owner
    Backup, // the old file could not be kept beside the new one
    Rename,
    Device, // the device (the printer) refused the bytes
};

struct FileResult {
    FileStep failed = FileStep::None;
    int error = 0; // errno of the failed step; 0 when the step has no system reason

    bool Ok() const { return failed == FileStep::None; }
    static FileResult Success() { return {}; }
    static FileResult Failure(FileStep step, int error) { return {step, error}; }
    bool operator==(const FileResult&) const = default;
};

// The step and the reason in the system's words, e.g. "write: No space left on device".
std::string FileResultText(const FileResult& result);

} // namespace dvor
