/*
 * Collects the PDF that cairo streams out in bytes_ while callers draw on Context(). NextPage
 * separates the pages, and Finish closes the last one and hands the bytes over, after which the
 * context is gone and no more drawing is possible.
 */
#include "render/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace dvor {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void CheckSurface(cairo_surface_t* surface) {
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw RenderError(cairo_status_to_string(status));
}

PdfDocument::PdfDocument(double width, double height, const std::string& title,
                         const PdfMetadata& metadata) {
    // Cairo keeps the address of bytes_, so the object must stay where it is.
    surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, width, height);
    CheckSurface(surface_);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "dvor35");
    if (!metadata.author.empty())
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_AUTHOR,
                                       metadata.author.c_str());
    const char* date = metadata.date.empty() ? kPdfDate : metadata.date.c_str();
    // Without a date set here cairo would write the current time, and the bytes would differ from
    // run to run.
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, date);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, date);
    cr_ = cairo_create(surface_);
}

PdfDocument::~PdfDocument() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

void PdfDocument::NextPage() {
    cairo_show_page(cr_);
}

std::string PdfDocument::Finish() {
    cairo_show_page(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
    // Cairo may write until the surface is finished, so the status is checked afterwards; if that
    // throws, surface_ is still set and the destructor releases it.
    cairo_surface_finish(surface_);
    CheckSurface(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return std::move(bytes_);
}

} // namespace dvor
