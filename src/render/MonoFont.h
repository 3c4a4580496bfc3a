#pragma once

#include "render/FontMatch.h"

#include <string>

namespace dvor {

// The monospace font of the reports and charts, found through fontconfig: DejaVu Sans Mono
// where it is installed, else what fontconfig gives for "monospace". Every page and chart of
// a run uses the same face, so the output does not depend on cairo's own choice.
class MonoFont {
  public:
    MonoFont();
    MonoFont(const MonoFont&) = delete;
    MonoFont& operator=(const MonoFont&) = delete;

    // The face to draw with; a font that cannot set the reports' letters (boxes in their
    // place) is refused by a RenderError naming the font missing.
    cairo_font_face_t* Face() const;
    // The family and file fontconfig chose, for messages and tests.
    const std::string& Family() const { return found_.Family(); }
    const std::string& File() const { return found_.File(); }

  private:
    FoundFont found_;
};

} // namespace dvor
