#include "render/FontMatch.h"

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

// The best match of a fontconfig pattern, or null.
FcPattern* Match(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (pattern == nullptr) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return result == FcResultMatch ? found : nullptr;
}

} // namespace

FoundFont::FoundFont(const char* pattern, const char* family, const char* fallback) {
    FcPattern* found = Match(pattern);
    if (found != nullptr && StringOf(found, FC_FAMILY) != family) {
        FcPatternDestroy(found);
        found = Match(fallback);
    }
    if (found == nullptr) return;
    family_ = StringOf(found, FC_FAMILY);
    file_ = StringOf(found, FC_FILE);
    face_ = cairo_ft_font_face_create_for_pattern(found);
    FcPatternDestroy(found);
}

FoundFont::~FoundFont() {
    if (face_ != nullptr) cairo_font_face_destroy(face_);
}

} // namespace dvor
