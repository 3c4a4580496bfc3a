#pragma once

#include "render/FontMatch.h"
#include "render/MonoFont.h"

namespace dvor {

// The fonts of the typeset documents, found through fontconfig: DejaVu Sans (its book and
// bold faces) for the text and the tables, else what fontconfig gives for "sans-serif"; the
// charts keep the monospace font they are laid out for.
class DocumentFonts {
  public:
    DocumentFonts();

    // The faces to draw with; a font that cannot set Czech letters is refused by a
    // RenderError naming the font missing.
    cairo_font_face_t* Regular() const { return Checked(regular_); }
    cairo_font_face_t* Bold() const { return Checked(bold_); }
    const MonoFont& Mono() const { return mono_; }
    // The family fontconfig chose for the text, for messages and tests.
    const std::string& Family() const { return regular_.Family(); }

  private:
    static cairo_font_face_t* Checked(const FoundFont& font);

    FoundFont regular_;
    FoundFont bold_;
    MonoFont mono_;
};

// How a piece of text is set: its size in points and its weight.
struct TextStyle {
    double size = 9.0;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

} // namespace dvor
