/*
 * Paints badges, buttons and emblems with cairo, a new surface for each call. Apart from the text
 * button, which works in pixels, a painter opens its drawing with StartDrawing in 256 units, lays
 * down a background, puts its symbol on top and ends with FinishDrawing. Later shapes cover
 * earlier ones, so the order of the calls is the order of the layers. Colour, line width and
 * transform stay set between steps, and some shapes rely on the colour left by the one before.
 */
#include "tools/kovalt-assets/ui/icon_painter.h"

#include <cmath>

#include "tools/kovalt-assets/core/drawing.h"

namespace kovalt::assets {

namespace {

constexpr Rgb NAVY{0.08, 0.16, 0.32}, WHITE{1, 1, 1}, GOLD{0.96, 0.76, 0.23}, GREEN{0.2, 0.72, 0.3};

// Icons are drawn in a 256-unit square.

void Disc(cairo_t* cr, const Rgb& fill, const Rgb& ring) {
    Ellipse(cr, 128, 128, 118, 118);
    Set(cr, fill);
    // Keeps the path for the ring, which is stroked half inside and half outside it: radius 118
    // and width 12 reach 124 of the 128 units.
    cairo_fill_preserve(cr);
    Set(cr, ring);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
}

// Adds the lines to the path around x = 0 and leaves the stroke to the caller, so two chevrons can
// share one. A larger offset lies lower.
void Chevron(cairo_t* cr, double offset) {
    cairo_move_to(cr, -46, offset + 24);
    cairo_line_to(cr, 0, offset - 22);
    cairo_line_to(cr, 46, offset + 24);
}

}  // namespace

Surface PaintPitchIcon(const Surface& ball, const Rgb& ring, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, NAVY, ring);
    cairo_save(cr);
    cairo_translate(cr, 28, 28);
    // Scaling after the move keeps the 28 in icon units, so the ball covers 28 to 228, centred on
    // 128. Both sides are fitted separately and used as divisors, so neither may be zero.
    cairo_scale(cr, 200.0 / Width(ball), 200.0 / Height(ball));
    cairo_set_source_surface(cr, ball.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return FinishDrawing(s, cr);
}

Surface PaintChoosePitchIcon(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, NAVY, Rgb{0.6, 0.6, 0.65});
    Text(cr, "?", 128, 132, 150, WHITE);
    return FinishDrawing(s, cr);
}

Surface PaintArrow(ArrowShape shape, int zones, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, NAVY, WHITE);
    if (shape == ArrowShape::None) {
        Ellipse(cr, 128, 128, 34, 34);
        Set(cr, WHITE);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        return FinishDrawing(s, cr);
    }
    // Chevrons pointing up, then turned to the direction; one per zone moved.
    double angle = 0;
    // Cairo's y axis points down, so positive angles turn clockwise: a quarter turn takes up to
    // right. None has already returned above.
    switch (shape) {
        case ArrowShape::Up: angle = 0; break;
        case ArrowShape::Right: angle = M_PI / 2; break;
        case ArrowShape::Down: angle = M_PI; break;
        case ArrowShape::Left: angle = -M_PI / 2; break;
        case ArrowShape::DownRight: angle = 3 * M_PI / 4; break;
        case ArrowShape::DownLeft: angle = -3 * M_PI / 4; break;
        case ArrowShape::None: break;
    }
    // Moving the origin first makes the chevrons turn about the middle of the disc, not the corner
    // of the square.
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, angle);
    if (zones == 1) {
        Chevron(cr, 0);
    } else {
        Chevron(cr, -24);
        Chevron(cr, 30);
    }
    Set(cr, GOLD);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
    return FinishDrawing(s, cr);
}

Surface PaintHandButton(bool left, bool selected, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, selected ? GOLD : NAVY, selected ? WHITE : Rgb{0.5, 0.55, 0.65});
    // An open hand; the left hand is the right one mirrored.
    cairo_translate(cr, 128, 140);
    if (left) cairo_scale(cr, -1, 1);
    const Rgb skin = selected ? NAVY : WHITE;
    RoundedRect(cr, -44, -20, 88, 80, 30);
    Set(cr, skin);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // The tops follow the distance from 1.5: for i = 0 to 3 they lie at -69, -79, -79 and -69,
        // so the middle fingers stand higher. The lower ends overlap the palm, which starts at
        // -20.
        RoundedRect(cr, -44 + i * 23, -84 + std::abs(i - 1.5) * 10, 20, 80, 10);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 44, 10);
    cairo_rotate(cr, 0.7);
    RoundedRect(cr, -10, -50, 22, 60, 11);
    // Cairo stores path points already transformed and restore leaves the path alone, so the thumb
    // keeps its tilt.
    cairo_restore(cr);
    cairo_fill(cr);
    // Drops the shift and the mirroring, then sets the 256-unit scale again; otherwise the L would
    // come out reversed.
    cairo_identity_matrix(cr);
    cairo_scale(cr, size / 256.0, size / 256.0);
    Text(cr, left ? "L" : "R", 128, 220, 34, selected ? NAVY : GOLD);
    return FinishDrawing(s, cr);
}

Surface PaintCheckBadge(const Rgb& colour, int size, const Rgb& mark) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, colour, mark);
    cairo_move_to(cr, 70, 132);
    cairo_line_to(cr, 112, 174);
    cairo_line_to(cr, 190, 90);
    Set(cr, mark);
    cairo_set_line_width(cr, 28);
    cairo_stroke(cr);
    return FinishDrawing(s, cr);
}

Surface PaintLockBadge(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    const Rgb muted{0.54, 0.59, 0.71};
    Disc(cr, NAVY, muted);
    // A padlock: the shackle above a rounded body with its keyhole.
    cairo_arc(cr, 128, 112, 34, M_PI, 2 * M_PI);
    // Continues the arc as the right leg; the left leg is a piece of its own. Both end at 124,
    // inside the body that starts at 120, so no gap shows.
    cairo_line_to(cr, 162, 124);
    cairo_move_to(cr, 94, 124);
    cairo_line_to(cr, 94, 112);
    Set(cr, muted);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    RoundedRect(cr, 78, 120, 100, 76, 14);
    cairo_fill(cr);
    Ellipse(cr, 128, 152, 10, 10);
    Set(cr, NAVY);
    cairo_fill(cr);
    return FinishDrawing(s, cr);
}

Surface PaintOpenBadge(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    const Rgb muted{0.54, 0.59, 0.71};
    // An empty target: the challenge is still open.
    Disc(cr, NAVY, muted);
    Ellipse(cr, 128, 128, 60, 60);
    Set(cr, muted);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    Ellipse(cr, 128, 128, 14, 14);
    cairo_fill(cr);
    return FinishDrawing(s, cr);
}

Surface PaintTierIcon(int tier, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    // A shield whose colour climbs from bronze to gold with the tier.
    const double t = (tier - 1) / 9.0;
    // Tier 1 gives t = 0 and 0.7, 0.45, 0.2; tier 10 gives t = 1 and 0.96, 0.76, 0.23, the same as
    // GOLD. Tiers outside 1 to 10 run past these ends.
    const Rgb colour{0.7 + 0.26 * t, 0.45 + 0.31 * t, 0.2 + 0.03 * t};
    cairo_move_to(cr, 128, 14);
    cairo_line_to(cr, 228, 50);
    cairo_curve_to(cr, 228, 150, 190, 210, 128, 244);
    cairo_curve_to(cr, 66, 210, 28, 150, 28, 50);
    cairo_close_path(cr);
    FillLit(cr, colour, 14, 244, 10);
    Text(cr, std::to_string(tier), 128, 124, tier == 10 ? 96 : 120, NAVY);
    return FinishDrawing(s, cr);
}

Surface PaintHitIcon(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, NAVY, GOLD);
    cairo_save(cr);
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, -0.8);
    RoundedRect(cr, -14, -100, 28, 150, 14);
    Set(cr, Rgb{0.82, 0.62, 0.38});
    cairo_fill(cr);
    RoundedRect(cr, -8, 40, 16, 60, 6);
    Set(cr, Rgb{0.3, 0.2, 0.1});
    cairo_fill(cr);
    cairo_restore(cr);
    Ellipse(cr, 182, 84, 28, 28);
    FillOutlined(cr, WHITE, 4);
    return FinishDrawing(s, cr);
}

Surface PaintWinIcon(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    Disc(cr, NAVY, GOLD);
    cairo_move_to(cr, 76, 60);
    cairo_line_to(cr, 180, 60);
    cairo_curve_to(cr, 180, 130, 160, 150, 128, 156);
    cairo_curve_to(cr, 96, 150, 76, 130, 76, 60);
    cairo_close_path(cr);
    FillLit(cr, GOLD, 60, 156, 6);
    cairo_rectangle(cr, 116, 156, 24, 30);
    RoundedRect(cr, 88, 186, 80, 20, 6);
    Set(cr, GOLD);
    cairo_fill(cr);
    return FinishDrawing(s, cr);
}

Surface PaintEmblem(const std::string& title, const std::string& caption, const Rgb& colour, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 256, cr);
    RoundedRect(cr, 8, 8, 240, 240, 36);
    FillLit(cr, colour, 8, 248, 8);
    Star(cr, 128, 100, 70);
    FillOutlined(cr, GOLD, 5);
    // size() counts bytes: six plain letters still get 40, seven get 30, and an accented letter in
    // UTF-8 counts more than once.
    Text(cr, title, 128, 190, title.size() > 6 ? 30 : 40, WHITE);
    Text(cr, caption, 128, 225, 18, WHITE);
    return FinishDrawing(s, cr);
}

Surface PaintTextButton(const std::string& text, bool selected, int width, int height) {
    Surface surface = MakeSurface(width, height);
    Canvas cr(surface);
    // The radius is half the box's height, which makes the ends half circles: height 100 gives a
    // box of 92 and radius 46.
    RoundedRect(cr, 4, 4, width - 8, height - 8, height / 2.0 - 4);
    FillLit(cr, selected ? GOLD : NAVY, 4, height - 4, 5);
    Text(cr, text, width / 2.0, height / 2.0, height * 0.36, selected ? NAVY : WHITE);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace kovalt::assets
