// Any bytes given as a project file are read without a fault: the reader answers either a
// project or between one and the most fault lines, each on one line; a project it accepts
// writes a document that reads back to the same document.
#include "files/FaultMessages.h"
#include "files/ProjectFile.h"

#include <cstdlib>
#include <string_view>

using namespace dvor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ProjectReadResult read = ParseProject(bytes);
    if (!read.project) {
        if (read.faults.empty() || read.faults.size() > kMaxProjectFaults + 1) std::abort();
        for (const std::string& fault : FaultLines(read.faults))
            if (fault.empty() || fault.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const std::string once = ProjectJson(*read.project);
    const ProjectReadResult again = ParseProject(once);
    if (!again.project || ProjectJson(*again.project) != once) std::abort();
    return 0;
}
