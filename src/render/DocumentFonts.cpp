/*
 * Looks up the book and bold faces at construction, but raises a font's Missing text as a
 * RenderError only when its face is asked for.
 */
#include "render/DocumentFonts.h"

#include "render/PdfDocument.h"

namespace dvor {

DocumentFonts::DocumentFonts()
    : regular_("DejaVu Sans:style=Book", "DejaVu Sans", "sans-serif", "fonts-dejavu-core"),
      bold_("DejaVu Sans:style=Bold", "DejaVu Sans", "sans-serif:bold", "fonts-dejavu-core") {}

cairo_font_face_t* DocumentFonts::Checked(const FoundFont& font) {
    if (!font.Missing().empty()) throw RenderError(font.Missing());
    return font.Face();
}

} // namespace dvor
