/*
 * Turns a FileResult into one line of text: the word for the failed step, a colon, then the
 * system's reason when an errno is kept, else a fixed phrase.
 */
#include "files/FileResult.h"

#include <cstring>

namespace dvor {

namespace {

const char* StepName(FileStep step) {
    switch (step) {
    case FileStep::None:
        return "";
    case FileStep::Name:
        return "open";
    case FileStep::Create:
        return "create";
    case FileStep::Refused:
        return "create";
    case FileStep::Read:
        return "read";
    case FileStep::Content:
        return "read";
    case FileStep::Write:
        return "write";
    case FileStep::Sync:
        return "sync";
    case FileStep::Owner:
        return "owner";
    case FileStep::Backup:
        return "backup";
    case FileStep::Rename:
        return "rename";
    case FileStep::Device:
        return "device";
    }
    // Reached only by a value outside the enumeration, as each named step returns above.
    return "";
}

} // namespace

std::string FileResultText(const FileResult& result) {
    if (result.Ok()) return "";
    std::string text = StepName(result.failed);
    text += ": ";
    // A kept errno wins over the phrases below; Refused with error 0 goes on to give "create: not
    // a regular file or a terminal".
    if (result.error != 0) return text + std::strerror(result.error);
    switch (result.failed) {
    case FileStep::Refused:
        return text + "not a regular file or a terminal";
    case FileStep::Content:
        return text + "short or out of range";
    case FileStep::Device:
        return text + "the device refused the report";
    default:
        return text + "failed";
    }
}

} // namespace dvor
