#pragma once

#include "screen/CommandUi.h"

#include <optional>
#include <string>

namespace dvor {

// Writes a drawn document to the file the user named, replacing it whole. Without the bytes
// (the drawing failed) or when the file cannot be written, the box says "NEPOVEDLO SE
// ZAPSAT!" and the answer is false; the file is then left as it was.
bool WriteDrawnFile(CommandUi& ui, const std::string& name,
                    const std::optional<std::string>& bytes);

} // namespace dvor
