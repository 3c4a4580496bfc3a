#include "render/DocumentPage.h"

#include "render/TextMeasure.h"

#include <cairo.h>

namespace dvor {

void PaintPage(cairo_t* cr, const DocumentPage& page, const DocumentFonts& fonts) {
    cairo_save(cr);
    for (const PageBox& b : page.boxes) {
        cairo_set_source_rgb(cr, b.grey, b.grey, b.grey);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (const PageRule& r : page.rules) {
        cairo_set_source_rgb(cr, r.grey, r.grey, r.grey);
        cairo_set_line_width(cr, r.width);
        cairo_move_to(cr, r.x1, r.y1);
        cairo_line_to(cr, r.x2, r.y2);
        cairo_stroke(cr);
    }
    for (const PageChart& c : page.charts) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        DrawChartFitted(cr, c.chart, c.layout, c.w, c.h, fonts.Mono());
        cairo_restore(cr);
    }
    const TextMeasure measure(cr, fonts);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PageText& t : page.texts) {
        double x = t.x;
        if (t.align != Align::Left) {
            const double w = measure.Width(t.text, t.style);
            x -= t.align == Align::Right ? w : w / 2.0;
        }
        measure.Select(t.style);
        cairo_move_to(cr, x, t.y);
        cairo_show_text(cr, t.text.c_str());
    }
    cairo_restore(cr);
}

} // namespace dvor
