/*
 * Finds a font face through fontconfig and records why it cannot set a Czech document, if so. The
 * constructor tries the wanted pattern, then the fallback, and copies the family and file out of
 * the match before destroying it. A face without the needed letters is still kept, with Missing
 * filled in; refusing it is left to the caller.
 */
#include "render/FontMatch.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <string_view>

namespace dvor {

namespace {

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    // The pattern owns the characters, so they are copied into the returned string.
    return reinterpret_cast<const char*>(value);
}

// The best match of a fontconfig pattern, or null.
FcPattern* Match(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (pattern == nullptr) return nullptr;
    // fontconfig expects both substitutions before FcFontMatch; they apply the configured aliases
    // and fill in defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return result == FcResultMatch ? found : nullptr;
}

// The letters of Czech texts and the degree sign of the reports' units.
constexpr char32_t kDocumentLetters[] = U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ°";

bool HoldsDocumentLetters(FcPattern* font) {
    FcCharSet* letters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch || letters == nullptr)
        return false;
    // The view ends before the terminating zero, so that is not looked up as a letter.
    for (const char32_t c : std::u32string_view(kDocumentLetters))
        if (!FcCharSetHasChar(letters, static_cast<FcChar32>(c))) return false;
    return true;
}

} // namespace

FoundFont::FoundFont(const char* pattern, const char* family, const char* fallback,
                     const char* package) {
    FcPattern* found = Match(pattern);
    // fontconfig returns its nearest font even when the wanted family is not installed, so only
    // the family's name shows whether it was found.
    if (found != nullptr && StringOf(found, FC_FAMILY) != family) {
        FcPatternDestroy(found);
        found = Match(fallback);
    }
    const std::string missing = std::string("the font ") + family + " is missing (" + package +
                                " installs it), and fontconfig's \"" + fallback + "\" gives ";
    if (found == nullptr) {
        missing_ = missing + "no font";
        return;
    }
    family_ = StringOf(found, FC_FAMILY);
    file_ = StringOf(found, FC_FILE);
    // A fallback that has all the letters leaves missing_ empty, so substitution alone is no
    // reason to refuse.
    if (!HoldsDocumentLetters(found))
        missing_ =
            missing + (family_.empty() ? "no font" : family_) + ", without the Czech letters";
    face_ = cairo_ft_font_face_create_for_pattern(found);
    // The cairo face keeps its own hold on the pattern, so this reference can go.
    FcPatternDestroy(found);
}

FoundFont::~FoundFont() {
    if (face_ != nullptr) cairo_font_face_destroy(face_);
}

} // namespace dvor
