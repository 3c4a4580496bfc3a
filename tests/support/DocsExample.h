#pragma once

#include "support/TempDir.h"

#include <string>

namespace dvor {

// The example project of the project file's documentation, the first JSON block of
// docs/project.md (DVOR_SOURCE_DIR): one room of July with a facade of two windows and an
// inner wall. The tests that open it hold the documented example, whatever it becomes.
inline const std::string& DocsExampleProject() {
    static const std::string example = [] {
        const std::string doc = TempDir::Read(std::string(DVOR_SOURCE_DIR) + "/docs/project.md");
        const std::string begin = "```json\n";
        const std::size_t from = doc.find(begin);
        if (from == std::string::npos) return std::string();
        const std::size_t to = doc.find("```", from + begin.size());
        return doc.substr(from + begin.size(), to - from - begin.size());
    }();
    return example;
}

} // namespace dvor
