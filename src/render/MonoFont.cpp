#include "render/MonoFont.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace dvor {

namespace {

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    return reinterpret_cast<const char*>(value);
}

// The best match of a family name, or null.
FcPattern* Match(const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (pattern == nullptr) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return result == FcResultMatch ? found : nullptr;
}

} // namespace

MonoFont::MonoFont() {
    FcPattern* found = Match("DejaVu Sans Mono");
    if (found != nullptr && StringOf(found, FC_FAMILY) != "DejaVu Sans Mono") {
        FcPatternDestroy(found);
        found = Match("monospace");
    }
    if (found == nullptr) return;
    family_ = StringOf(found, FC_FAMILY);
    file_ = StringOf(found, FC_FILE);
    face_ = cairo_ft_font_face_create_for_pattern(found);
    FcPatternDestroy(found);
}

MonoFont::~MonoFont() {
    if (face_ != nullptr) cairo_font_face_destroy(face_);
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
