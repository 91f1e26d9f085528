/*
 * Paints a ballpark backdrop from a FieldLook, in fixed design units that are scaled to the
 * requested size. Layers are painted back to front and later ones cover earlier ones, so the order
 * of calls is part of the picture. The look switches snow, stands, lights and scoreboard on or off
 * and chooses a softball or baseball infield. Nothing is random, so the same look gives the same
 * scene.
 */
#include "tools/kovalt-assets/ui/field_painter.h"

#include <cmath>

#include "tools/kovalt-assets/core/drawing.h"

namespace kovalt::assets {

namespace {

// Drawing units: a 1000 x 1800 portrait canvas.
constexpr double W = 1000, H = 1800, HORIZON = 620;

void Sky(cairo_t* cr, const FieldLook& look) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, HORIZON);
    cairo_pattern_add_color_stop_rgb(p, 0, look.skyTop.r, look.skyTop.g, look.skyTop.b);
    cairo_pattern_add_color_stop_rgb(p, 1, look.skyBottom.r, look.skyBottom.g, look.skyBottom.b);
    // Reaches 10 units below the horizon so that no gap shows behind the wall.
    cairo_rectangle(cr, 0, 0, W, HORIZON + 10);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (look.snow) {
        // Multiplying and taking the remainder scatters 120 flakes over the full canvas height.
        // Those low down vanish when the field is painted over them.
        for (int i = 0; i < 120; ++i) Ellipse(cr, (i * 137) % 1000, (i * 61) % 1800, 3 + i % 4, 3 + i % 4);
        Set(cr, Rgb{1, 1, 1}, 0.7);
        cairo_fill(cr);
    }
}

void Stands(cairo_t* cr, const FieldLook& look) {
    if (look.standRows == 0) return;
    // More rows raise the top edge: three rows put it at 458. The last row of heads stays at y =
    // 556 for any row count, just above the wall, which starts at 580.
    const double top = HORIZON - 60 - look.standRows * 34;
    cairo_move_to(cr, 0, HORIZON);
    cairo_line_to(cr, 0, top);
    // Bows the upper edge, with control points 50 units above its ends.
    cairo_curve_to(cr, 300, top - 50, 700, top - 50, W, top);
    cairo_line_to(cr, W, HORIZON);
    cairo_close_path(cr);
    Set(cr, Shade(look.crowd, 0.55));
    cairo_fill(cr);
    // The crowd: rows of heads, coloured by a fixed pattern.
    const Rgb shirts[] = {{0.85, 0.2, 0.2}, {0.2, 0.4, 0.85}, {0.95, 0.85, 0.3}, {0.9, 0.9, 0.9}, look.crowd};
    for (int row = 0; row < look.standRows; ++row) {
        const double y = top + 30 + row * 34;
        for (int i = 0; i < 40; ++i) {
            // Odd rows shift by about half a seat, so heads sit between those of the row in front.
            const double x = 12 + i * 25 + (row % 2) * 12;
            Ellipse(cr, x, y, 9, 10);
            // A step of 7 modulo 5 gives neighbours different entries: row 0 runs 0, 2, 4, 1, 3,
            // and row 1 starts at 3.
            Set(cr, shirts[(i * 7 + row * 3) % 5], 0.9);
            cairo_fill(cr);
        }
    }
}

void Lights(cairo_t* cr, const FieldLook& look) {
    if (!look.lights) return;
    for (double x : {120.0, 880.0}) {
        // The pole runs down to the horizon; stands and wall, painted later, hide its lower part.
        cairo_rectangle(cr, x - 6, 120, 12, HORIZON - 120);
        Set(cr, Rgb{0.3, 0.3, 0.35});
        cairo_fill(cr);
        RoundedRect(cr, x - 70, 70, 140, 70, 8);
        Set(cr, Rgb{0.25, 0.25, 0.3});
        cairo_fill(cr);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) Ellipse(cr, x - 50 + c * 33, 90 + r * 30, 12, 11);
        Set(cr, Rgb{1, 1, 0.85});
        cairo_fill(cr);
        // The glow fades from half opacity at radius 10 to nothing at radius 220.
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, 105, 10, x, 105, 220);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
        cairo_set_source(cr, glow);
        // Paints the whole canvas, yet changes nothing beyond the outer radius, where the gradient
        // continues with its fully transparent end colour.
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    }
}

void Scoreboard(cairo_t* cr, const FieldLook& look) {
    if (!look.scoreboard) return;
    RoundedRect(cr, 340, 250, 320, 170, 12);
    FillOutlined(cr, Rgb{0.12, 0.14, 0.16}, 8);
    for (int i = 0; i < 9; ++i) {
        // Nine boxes, 32 units apart, run from 360 to 640. That leaves 20 units to the panel's
        // edge on both sides.
        cairo_rectangle(cr, 360 + i * 32, 340, 24, 30);
        Set(cr, Rgb{0.95, 0.75, 0.2});
        cairo_fill(cr);
    }
    Text(cr, "KOVALT", 500, 295, 44, Rgb{1, 1, 1});
}

void Field(cairo_t* cr, const FieldLook& look) {
    // Outfield wall.
    cairo_rectangle(cr, 0, HORIZON - 40, W, 60);
    FillOutlined(cr, look.fence, 6);
    if (!look.banner.empty()) Text(cr, look.banner, W / 2, HORIZON - 10, 36, Rgb{1, 1, 1});
    // Grass with mowing stripes, narrowing with distance.
    cairo_rectangle(cr, 0, HORIZON + 20, W, H - HORIZON);
    // The rectangle runs past the bottom of the canvas, where the excess is clipped.
    Set(cr, look.grass);
    cairo_fill(cr);
    // Only the even ones of 12 bands are added to the path; the gaps between them keep the base
    // grass colour.
    for (int i = 0; i < 12; i += 2) {
        // The exponent above 1 makes bands grow towards the viewer: the first is about 22 units
        // high and the last one drawn about 145.
        const double y0 = HORIZON + 20 + std::pow(i / 12.0, 1.6) * (H - HORIZON);
        const double y1 = HORIZON + 20 + std::pow((i + 1) / 12.0, 1.6) * (H - HORIZON);
        cairo_rectangle(cr, 0, y0, W, y1 - y0);
    }
    Set(cr, Shade(look.grass, 1.15));
    cairo_fill(cr);
    // The infield, seen in perspective: home near the bottom, second base far up.
    const double homeY = 1650, secondY = 900, sideY = 1180, sideX = 330;
    // Softball gets an infield of dirt alone. Baseball gets a larger dirt shape with a grass
    // diamond laid on top.
    if (look.softball) {
        cairo_move_to(cr, W / 2, secondY - 120);
        cairo_curve_to(cr, W / 2 + 520, secondY - 80, W / 2 + 480, homeY, W / 2, homeY + 80);
        cairo_curve_to(cr, W / 2 - 480, homeY, W / 2 - 520, secondY - 80, W / 2, secondY - 120);
        cairo_close_path(cr);
        Set(cr, look.dirt);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, W / 2, secondY - 130);
        // Bulges out behind the bases and ends at (900, 1220), 70 units beyond the side base. The
        // left half mirrors this about W / 2.
        cairo_curve_to(cr, W / 2 + 560, secondY - 90, W / 2 + 470, sideY, W / 2 + sideX + 70, sideY + 40);
        cairo_line_to(cr, W / 2, homeY + 60);
        cairo_line_to(cr, W / 2 - sideX - 70, sideY + 40);
        cairo_curve_to(cr, W / 2 - 470, sideY, W / 2 - 560, secondY - 90, W / 2, secondY - 130);
        cairo_close_path(cr);
        Set(cr, look.dirt);
        cairo_fill(cr);
        // Each corner is pulled inside its base, by 40 to 60 units, so a strip of dirt remains
        // along the base paths.
        cairo_move_to(cr, W / 2, secondY + 40);
        cairo_line_to(cr, W / 2 + sideX - 50, sideY);
        cairo_line_to(cr, W / 2, homeY - 60);
        cairo_line_to(cr, W / 2 - sideX + 50, sideY);
        cairo_close_path(cr);
        Set(cr, look.grass);
        cairo_fill(cr);
    }
    // Base paths and foul lines.
    cairo_set_line_width(cr, 8);
    Set(cr, Rgb{1, 1, 1});
    // Both lines start at home and end beyond the canvas edges, where they are clipped. At the
    // left base's x of 170 the line is at about y = 1174, close to the base at 1180, so moving the
    // bases means moving these ends as well.
    cairo_move_to(cr, W / 2, homeY);
    cairo_line_to(cr, -200, HORIZON + 20);
    cairo_move_to(cr, W / 2, homeY);
    cairo_line_to(cr, W + 200, HORIZON + 20);
    cairo_stroke(cr);
    // Bases.
    for (auto [x, y] : {std::pair{W / 2 + sideX, sideY}, std::pair{W / 2, secondY}, std::pair{W / 2 - sideX, sideY}}) {
        // A diamond 52 units wide but 32 high, flattened to suit the perspective.
        cairo_move_to(cr, x, y - 16);
        cairo_line_to(cr, x + 26, y);
        cairo_line_to(cr, x, y + 16);
        cairo_line_to(cr, x - 26, y);
        cairo_close_path(cr);
        FillOutlined(cr, Rgb{1, 1, 1}, 3);
    }
    // The pitcher: a mound for baseball, a painted circle for softball.
    const double moundY = (secondY + homeY) / 2 - 40;
    // The centre is at y = 1235, a little above the midpoint between second base and home.
    if (look.softball) {
        Ellipse(cr, W / 2, moundY, 120, 44);
        cairo_set_line_width(cr, 7);
        Set(cr, Rgb{1, 1, 1});
        cairo_stroke(cr);
    } else {
        Ellipse(cr, W / 2, moundY, 110, 40);
        Set(cr, Shade(look.dirt, 1.08));
        cairo_fill(cr);
    }
    // The pitcher's plate, centred on the mound or circle and painted after it to stay visible.
    cairo_rectangle(cr, W / 2 - 22, moundY - 5, 44, 10);
    Set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    // Home plate.
    cairo_move_to(cr, W / 2 - 45, homeY - 18);
    // The flat side faces the pitcher and the point faces the viewer. Painted last, it covers the
    // spot where the foul lines meet.
    cairo_line_to(cr, W / 2 + 45, homeY - 18);
    cairo_line_to(cr, W / 2 + 45, homeY);
    cairo_line_to(cr, W / 2, homeY + 22);
    cairo_line_to(cr, W / 2 - 45, homeY);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb{1, 1, 1}, 4);
}

}  // namespace

Surface PaintField(const FieldLook& look, int width, int height) {
    Surface surface = MakeSurface(width, height);
    Canvas cr(surface);
    // Each axis has its own factor, so the scene fills any size. At 500 x 900 both are 0.5; a
    // shape other than 5:9 stretches the drawing.
    cairo_scale(cr, width / W, height / H);
    Sky(cr, look);
    // Lights come before the stands, so the poles appear to rise from behind the crowd.
    Lights(cr, look);
    Stands(cr, look);
    Scoreboard(cr, look);
    Field(cr, look);
    // Completes pending drawing, so the pixels can be read directly from the returned surface.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace kovalt::assets
