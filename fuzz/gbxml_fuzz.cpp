// Any bytes given as a gbXML file are imported without a fault: either a project that the
// project reader accepts as it is written, with a summary of one line per entry, or the one
// line that refuses the file.
#include "bim/GbxmlImport.h"
#include "files/FaultMessages.h"
#include "files/ProjectFile.h"

#include <cstdlib>
#include <string_view>

using namespace dvor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GbxmlImportResult imported = ImportGbxml(bytes, {});
    if (!imported.project) {
        if (FaultWhat(imported.refusal).empty() ||
            FaultWhat(imported.refusal).find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    if (imported.project->Rooms.empty()) std::abort();
    for (const ProjectRoom& room : imported.project->Rooms)
        if (room.Elements.empty() || room.Elements.size() > MaxRoomElements ||
            !room.Elements.front().IsFacade())
            std::abort();
    const std::string json = ProjectJson(*imported.project);
    const ProjectReadResult again = ParseProject(json);
    if (!again.project || ProjectJson(*again.project) != json) std::abort();
    GbxmlSummaryText(imported.summary);
    GbxmlSummaryJson(imported.summary);
    return 0;
}
