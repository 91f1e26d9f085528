/*
 * Wraps cairo calls into shape, fill and text helpers that share the caller's context. Ellipse,
 * RoundedRect and Star only add to the current path; FillOutlined and FillLit then paint that path
 * and consume it, so a shape must come before its fill.
 */
#include "tools/kovalt-assets/core/drawing.h"

#include <algorithm>
#include <cmath>

namespace kovalt::assets {

void Set(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Clamps only at the top, so brightening cannot pass full intensity: 0.9 * 1.15 = 1.035 becomes 1.
Rgb Shade(const Rgb& c, double s) { return {std::min(1.0, c.r * s), std::min(1.0, c.g * s), std::min(1.0, c.b * s)}; }

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // Restoring drops the scale but keeps the path, so a later stroke has an even width all round.
    // Both radii must be nonzero, as cairo rejects a singular scale.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Gives only the corner arcs; cairo joins each to the previous one with a straight side. The
// radius should be at most half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillOutlined(cairo_t* cr, const Rgb& fill, double line) {
    Set(cr, fill);
    // Preserving the path leaves it for the stroke, which is centred on the edge and so covers
    // half its width of the fill.
    cairo_fill_preserve(cr);
    Set(cr, Shade(fill, 0.45));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void FillLit(cairo_t* cr, const Rgb& fill, double top, double bottom, double line) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = Shade(fill, 1.15), lo = Shade(fill, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
    Set(cr, Shade(fill, 0.45));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double size, const Rgb& colour,
          const char* family) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked box, not the advance width. At x = 100 with width 40 and bearing 2, the
    // origin is 78 and the ink spans 80 to 120.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    Set(cr, colour);
    cairo_show_text(cr, text.c_str());
}

void Star(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36 degrees apart, starting straight up; even ones are tips, odd ones
        // notches at 0.45 of the radius.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0)
            cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else
            cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace kovalt::assets
