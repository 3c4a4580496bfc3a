#include "render/DocumentFonts.h"

namespace dvor {

DocumentFonts::DocumentFonts()
    : regular_("DejaVu Sans:style=Book", "DejaVu Sans", "sans-serif"),
      bold_("DejaVu Sans:style=Bold", "DejaVu Sans", "sans-serif:bold") {}

} // namespace dvor
