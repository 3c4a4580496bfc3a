/*
 * Paints a finished scene with cairo, leaving the positions to the layout except for the anchoring
 * of texts. PaintScene brackets its work with save and restore, so the caller's font, colour and
 * line settings come back. Within a group the rectangles go first, then lines, then texts, so that
 * later shapes cover earlier ones.
 */
#include "render/CairoScene.h"

#include "render/MonoFont.h"

#include <cairo.h>

namespace dvor {

namespace {

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void PaintText(cairo_t* cr, const SceneText& t) {
    // The size has to be set before measuring, because the extents depend on it.
    cairo_set_font_size(cr, t.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, t.text.c_str(), &extents);
    double x = t.x;
    // With x = 100 and an advance of 40, a Middle text starts at 80 and an End text at 60.
    if (t.anchor == TextAnchor::Middle) x -= extents.x_advance / 2.0;
    if (t.anchor == TextAnchor::End) x -= extents.x_advance;
    SetColour(cr, t.colour);
    cairo_move_to(cr, x, t.y);
    cairo_show_text(cr, t.text.c_str());
}

void PaintLine(cairo_t* cr, const SceneLine& line) {
    // Without this test, front() would be called on an empty vector.
    if (line.points.empty()) return;
    cairo_move_to(cr, line.points.front().first, line.points.front().second);
    for (std::size_t i = 1; i < line.points.size(); ++i)
        cairo_line_to(cr, line.points[i].first, line.points[i].second);
    SetColour(cr, line.stroke);
    cairo_set_line_width(cr, line.width);
    cairo_stroke(cr);
}

} // namespace

void PaintScene(cairo_t* cr, const ChartScene& scene, const MonoFont& font) {
    cairo_save(cr);
    // Without a face of its own, the context keeps the one it has.
    if (font.Face() != nullptr) cairo_set_font_face(cr, font.Face());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kBackground);
    cairo_rectangle(cr, 0, 0, scene.width, scene.height);
    cairo_fill(cr);
    for (const SceneGroup& g : scene.groups) {
        for (const SceneRect& r : g.rects) {
            SetColour(cr, r.fill);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_fill(cr);
        }
        for (const SceneLine& line : g.lines)
            PaintLine(cr, line);
        for (const SceneText& t : g.texts)
            PaintText(cr, t);
    }
    cairo_restore(cr);
}

} // namespace dvor
