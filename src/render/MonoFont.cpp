#include "render/MonoFont.h"

#include "render/PdfDocument.h"

namespace dvor {

MonoFont::MonoFont()
    : found_("DejaVu Sans Mono", "DejaVu Sans Mono", "monospace", "fonts-dejavu-core") {}

cairo_font_face_t* MonoFont::Face() const {
    if (!found_.Missing().empty()) throw RenderError(found_.Missing());
    return found_.Face();
}

} // namespace dvor

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its caches behind offset-encoded pointers, which the leak checker cannot
// follow; FcFini would free them, but only once no face is left anywhere in the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// The list of suppressions used would land in the batch mode's standard error.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
