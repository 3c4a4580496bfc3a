/*
 * Turns a load chart into the bytes of an SVG, PNG or PDF file, or draws it scaled on a caller's
 * cairo context. Each path first lays the chart out with LayoutChart: SVG writes the scene as
 * text, PNG paints it on an image surface, and PDF goes through DrawChartFitted, which PaintPage
 * also uses for charts on typeset pages.
 */
#include "render/ChartFile.h"

#include "render/CairoScene.h"
#include "render/ChartScene.h"
#include "render/PdfDocument.h"
#include "render/SvgScene.h"

#include <cairo.h>

#include <algorithm>

namespace dvor {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Png(const ChartScene& scene, ChartSize size, const MonoFont& font) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
    std::string bytes;
    // The nested try blocks give the context back before its surface on a throw, since cairo
    // objects have no destructors.
    try {
        CheckSurface(surface);
        cairo_t* cr = cairo_create(surface);
        try {
            PaintScene(cr, scene, font);
        } catch (...) {
            cairo_destroy(cr);
            throw;
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &bytes);
        if (status != CAIRO_STATUS_SUCCESS) throw RenderError(cairo_status_to_string(status));
    } catch (...) {
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace

void DrawChartFitted(cairo_t* cr, const LoadChart& chart, ChartSize size, double width,
                     double height, const MonoFont& font) {
    const ChartScene scene = LayoutChart(chart, size.width, size.height);
    // The smaller ratio keeps the proportions: 1200 x 700 in 600 x 262 scales by min(0.5, 0.374),
    // so the drawing is about 449 wide and starts 75 from the left.
    const double scale = std::min(width / size.width, height / size.height);
    cairo_save(cr);
    // Moved before scaling, so the offset counts in the caller's units.
    cairo_translate(cr, (width - size.width * scale) / 2.0, 0.0);
    cairo_scale(cr, scale, scale);
    PaintScene(cr, scene, font);
    cairo_restore(cr);
}

std::string ChartBytes(const LoadChart& chart, ChartFormat format, ChartSize size,
                       const MonoFont& font) {
    // Zero or negative sizes become 1, because DrawChartFitted divides by both.
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    switch (format) {
    case ChartFormat::Svg:
        return SceneSvg(LayoutChart(chart, size.width, size.height));
    case ChartFormat::Png:
        return Png(LayoutChart(chart, size.width, size.height), size, font);
    case ChartFormat::Pdf:
        break;
    }
    // A4 landscape with a margin of 1 cm.
    constexpr double margin = 28.35;
    PdfDocument pdf(kA4Height, kA4Width, chart.title);
    cairo_translate(pdf.Context(), margin, margin);
    DrawChartFitted(pdf.Context(), chart, size, kA4Height - 2 * margin, kA4Width - 2 * margin,
                    font);
    return pdf.Finish();
}

} // namespace dvor
