#pragma once

#include <string>

namespace dvor {

// The JSON Schema of the project file, made from the field table: every field with its type,
// its range or length and its default. docs/project.schema.json is this text.
std::string ProjectSchemaJson();

} // namespace dvor
