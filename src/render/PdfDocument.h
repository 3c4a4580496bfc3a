#pragma once

#include <stdexcept>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace dvor {

// Thrown when cairo could not draw or write a document; the text is cairo's reason.
class RenderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a document's metadata says beside its title; the dates are fixed unless given.
struct PdfMetadata {
    std::string author;
    std::string date; // ISO 8601; empty: the fixed date
};

// A PDF document built in memory with cairo. Its metadata is fixed (title, creator, author
// and dates), so the same pages always give the same bytes.
class PdfDocument {
  public:
    // The first page's size in points.
    PdfDocument(double width, double height, const std::string& title,
                const PdfMetadata& metadata = {});
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    cairo_t* Context() const { return cr_; }
    // Ends the current page; drawing goes on on a new one.
    void NextPage();
    // Ends the last page and answers the document's bytes.
    std::string Finish();

  private:
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// The fixed dates of every document this program writes without a date of its own.
inline constexpr const char* kPdfDate = "2000-01-01T00:00:00Z";

// Throws RenderError when the surface is in an error state.
void CheckSurface(cairo_surface_t* surface);

// A4 portrait, in points.
inline constexpr double kA4Width = 595.276;
inline constexpr double kA4Height = 841.89;

} // namespace dvor
