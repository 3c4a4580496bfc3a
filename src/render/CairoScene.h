#pragma once

#include "render/ChartScene.h"

typedef struct _cairo cairo_t;

namespace dvor {

class MonoFont;

// Paints a scene on a cairo context in the scene's units, from the context's current
// origin: the white background, then the groups in order.
void PaintScene(cairo_t* cr, const ChartScene& scene, const MonoFont& font);

} // namespace dvor
