// Any bytes given as a gbXML file are imported without a fault: either a project that the
// project reader accepts as it is written, with a summary of one line per entry, or the one
// line that refuses the file. Roofs and walls that are ceilings (facing down, or under the
// floors of other spaces, whose polygons may cross themselves or hold points not finite) are
// placed without a fault either.
#include "bim/GbxmlImport.h"
#include "files/ProjectFile.h"

#include <cstdlib>
#include <string_view>

using namespace dvor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const GbxmlImportResult imported = ImportGbxml(bytes, {});
    if (!imported.project) {
        if (imported.refusal.empty() || imported.refusal.find('\n') != std::string::npos)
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
    // A point that names surfaces or spaces names at least one (the ceilings, the spaces that
    // are no rooms).
    for (const GbxmlRoomSummary& room : imported.summary.rooms)
        for (const GbxmlNamedNote& note : room.namedNotes)
            if (note.named.empty() || note.text.empty()) std::abort();
    for (const GbxmlNamedNote& note : imported.summary.namedNotes)
        if (note.named.empty() || note.text.empty()) std::abort();
    GbxmlSummaryText(imported.summary);
    GbxmlSummaryJson(imported.summary);
    return 0;
}
