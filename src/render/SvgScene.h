#pragma once

#include "render/ChartScene.h"

#include <string>

namespace dvor {

// The scene as an SVG document: one <g> per group with its kind (and the hour or month of a
// bar) as attributes, rectangles named by their component, real text in the monospace
// font. Numbers are written in the C form whatever the locale, so the bytes depend on the
// scene alone.
std::string SceneSvg(const ChartScene& scene);

} // namespace dvor
