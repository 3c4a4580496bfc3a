#pragma once

#include "model/Project.h"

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
    double behind = 28.0;   // degrees Celsius behind the walls to unconditioned spaces
    double frame = 0.05;    // m, the frame widths at most
    double thickness = 0.3; // m, of walls whose construction gives no layers
};

struct GbxmlLeftOut {
    std::string surface; // its id, and its name where it has one: `su-7 "E-4-103-I-W-7"`
    std::string reason;
};

struct GbxmlRoomSummary {
    std::string space; // the space's id
    std::string room;  // the RoomName it was given
    int elements = 0;
    int merged = 0; // elements that were merged into others
    std::vector<GbxmlLeftOut> leftOut;
    std::vector<std::string> notes;
};

struct GbxmlSummary {
    std::string job;
    int spaces = 0; // in the file
    std::vector<GbxmlRoomSummary> rooms;
    // Surfaces that belong to no room (shading surfaces, those of unconditioned spaces).
    std::vector<GbxmlLeftOut> leftOut;
    // The spaces not imported and why, the values taken from the defaults, unknown units.
    std::vector<std::string> notes;
};

struct GbxmlImportResult {
    std::optional<Project> project;
    GbxmlSummary summary;
    // When there is no project: the one line that says why (not XML, not gbXML, no space).
    std::string refusal;
};

GbxmlImportResult ImportGbxml(std::string_view bytes, const GbxmlOptions& options);

// The file checked for its size before it is read.
GbxmlImportResult ImportGbxmlFile(const std::string& path, const GbxmlOptions& options);

// The summary for standard error, one line each, ending with a line feed.
std::string GbxmlSummaryText(const GbxmlSummary& summary);
// The summary as a JSON document, ending with a line feed.
std::string GbxmlSummaryJson(const GbxmlSummary& summary);

} // namespace dvor
