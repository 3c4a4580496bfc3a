#pragma once

#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace dvor {

// A font face fontconfig found, with the family and file it chose. Owns the face.
class FoundFont {
  public:
    // The best match of `pattern` ("DejaVu Sans:bold") when its family is `family`; else the
    // best match of `fallback` ("sans-serif:bold"). Empty when fontconfig found nothing.
    // `package` is the one that installs the family, named when it is missing.
    FoundFont(const char* pattern, const char* family, const char* fallback, const char* package);
    ~FoundFont();
    FoundFont(const FoundFont&) = delete;
    FoundFont& operator=(const FoundFont&) = delete;

    // Null when fontconfig found no font at all; cairo's default face is used then.
    cairo_font_face_t* Face() const { return face_; }
    const std::string& Family() const { return family_; }
    const std::string& File() const { return file_; }
    // Why the font cannot set a document, naming the font missing: no font found, or one
    // without the Czech letters and the degree sign, which would print as boxes. Empty when
    // it can.
    const std::string& Missing() const { return missing_; }

  private:
    cairo_font_face_t* face_ = nullptr;
    std::string family_;
    std::string file_;
    std::string missing_;
};

} // namespace dvor
