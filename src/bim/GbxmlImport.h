#pragma once

#include "model/Fault.h"
#include "model/Project.h"
#include "reports/GbxmlSummary.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dvor {

// A gbXML file made into a project: each conditioned space a room, its outer walls and roofs
// facades with their windows, its walls to unconditioned spaces inner walls, its internal
// loads from the space's values and schedules. The rules are those of docs/gbxml.md.
// Works on values alone: the caller reads and writes the files and shows the summary.

struct GbxmlOptions {
    int month = 7;
    // The operating hours, from and to; nothing gives the room record's defaults.
    std::optional<std::pair<int, int>> hours;
    double behind = 28.0; // degrees Celsius behind the walls to unconditioned spaces
    // Degrees Celsius in the ceiling plenums above the rooms; nothing: `behind`.
    std::optional<double> plenumTemperature;
    double frame = 0.05;    // m, the frame widths at most
    double thickness = 0.3; // m, of walls whose construction gives no layers
    bool mass = true;       // the rooms' storing mass from the layers of their inner surfaces
    int overshoot = 1;      // K, the rooms' Overshoot
    bool shades = true;     // the windows' overhangs and fins from the shading surfaces
    bool keepSmall = false; // elements under 1 m2 kept, not merged into alike ones
};

struct GbxmlImportResult {
    std::optional<Project> project;
    GbxmlSummary summary;
    // When there is no project: the one fault that says why (not XML, not gbXML, no space).
    std::optional<Fault> refusal;
};

// What an import has done so far, read by another thread while it works, and that thread's
// request to stop, which the import answers at its next step with no project and the refusal
// FaultKind::ImportStopped. The file's reading itself is one step.
enum class GbxmlStage { Reading, Surfaces, Rooms, Checking };

struct GbxmlProgress {
    std::atomic<GbxmlStage> stage{GbxmlStage::Reading};
    std::atomic<std::size_t> done{0};  // surfaces placed, rooms made or rooms checked
    std::atomic<std::size_t> total{0}; // of the stage
    std::atomic<bool> stop{false};
};

GbxmlImportResult ImportGbxml(std::string_view bytes, const GbxmlOptions& options,
                              GbxmlProgress* progress = nullptr);

// The file checked for its size before it is read.
GbxmlImportResult ImportGbxmlFile(const std::string& path, const GbxmlOptions& options,
                                  GbxmlProgress* progress = nullptr);

} // namespace dvor
