/*
 * Paints the larger screen pieces and their icons: tab icons, banners, instruction cards, answer
 * and mode faces, a darkened field and the game choice. The helpers at the top build or use
 * cairo's current path, and Stroke and Gradient use it up, so a shape that needs both a fill and
 * an outline is either preserved or built again. The painters choose a unit system first, either
 * pixels or a fixed width or height, and derive the other side from the requested proportions.
 * They then draw from back to front.
 */
#include "tools/kovalt-assets/ui/screen_painter.h"

#include <cmath>

#include "tools/kovalt-assets/core/drawing.h"

namespace kovalt::assets {

namespace {

constexpr Rgb NIGHT{0x0B / 255.0, 0x16 / 255.0, 0x30 / 255.0};
constexpr Rgb NAVY{0x16 / 255.0, 0x26 / 255.0, 0x4D / 255.0};
constexpr Rgb CHALK{0xF5 / 255.0, 0xF7 / 255.0, 0xFA / 255.0};
constexpr Rgb GOLD{1.0, 0xC2 / 255.0, 0x0E / 255.0};
constexpr Rgb OPTIC{0xE4 / 255.0, 0xF2 / 255.0, 0x3A / 255.0};
constexpr Rgb STITCH{0xC8 / 255.0, 0x10 / 255.0, 0x2E / 255.0};
constexpr const char* DISPLAY = "Bebas Neue";
constexpr const char* BODY = "Inter";

// Clears the path after drawing and leaves the colour and width set. The default of 8 suits the
// tab icons, which are 96 units wide.
void Stroke(cairo_t* cr, const Rgb& c, double width = 8) {
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path with a gradient from `top` at y to `bottom` at y + h.
void Gradient(cairo_t* cr, double y, double h, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    // The context takes its own reference here, so the pattern can be destroyed after the fill.
    // Beyond the two ends cairo carries on with the end colours.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A ball of radius r: chalk (baseball) or optic yellow (softball) with its two seam curves.
void Ball(cairo_t* cr, double x, double y, double r, bool softball) {
    Ellipse(cr, x, y, r, r);
    // The bright spot sits up and to the left of the centre, and the colour falls to 82 percent of
    // the face colour at the rim, which makes the disc look round.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    const Rgb face = softball ? OPTIC : CHALK;
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, face.r * 0.82, face.g * 0.82, face.b * 0.82);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const Rgb seam = STITCH;
    // The seams are arcs of two circles centred outside the ball. With r = 100 the centres are 125
    // to either side and the radius is 85, so the seams come within 40 of the middle. They end
    // about 85 from it, still inside the ball.
    for (int side : {-1, 1}) {
        // cairo_arc first draws a line from the current point if there is one, so the path must be
        // empty here.
        cairo_new_path(cr);
        cairo_arc(cr, x + side * r * 1.25, y, r * 0.85, side < 0 ? -0.75 : M_PI - 0.75, side < 0 ? 0.75 : M_PI + 0.75);
        Stroke(cr, seam, r * 0.07);
        // Stitches across the seam.
        for (int i = -4; i <= 4; ++i) {
            // The steps run to 4 * 0.17 = 0.68 either way, just short of the seam's own ends at
            // 0.75.
            const double a = (side < 0 ? 0 : M_PI) + i * 0.17;
            const double cx = x + side * r * 1.25 + r * 0.85 * std::cos(a), cy = y + r * 0.85 * std::sin(a);
            const double nx = std::cos(a), ny = std::sin(a);
            // (nx, ny) points across the seam and (-ny, nx) along it. Both ends shift by 0.05 r
            // along the seam, so the stitch stays square to it and is 0.16 r long.
            cairo_move_to(cr, cx - nx * r * 0.08 - ny * r * 0.05, cy - ny * r * 0.08 + nx * r * 0.05);
            cairo_line_to(cr, cx + nx * r * 0.08 - ny * r * 0.05, cy + ny * r * 0.08 + nx * r * 0.05);
        }
        Stroke(cr, seam, r * 0.035);
    }
}

// The size s is the full width of the mark, and the line width grows with it, so the tick keeps
// its look at different sizes.
void Tick(cairo_t* cr, double x, double y, double s, const Rgb& c) {
    cairo_move_to(cr, x - s * 0.5, y);
    cairo_line_to(cr, x - s * 0.15, y + s * 0.35);
    cairo_line_to(cr, x + s * 0.5, y - s * 0.4);
    Stroke(cr, c, s * 0.18);
}

void Cross(cairo_t* cr, double x, double y, double s, const Rgb& c) {
    cairo_move_to(cr, x - s * 0.4, y - s * 0.4);
    cairo_line_to(cr, x + s * 0.4, y + s * 0.4);
    cairo_move_to(cr, x + s * 0.4, y - s * 0.4);
    cairo_line_to(cr, x - s * 0.4, y + s * 0.4);
    Stroke(cr, c, s * 0.18);
}

// Text left-aligned at (x, baseline y).
void LeftText(cairo_t* cr, const std::string& text, double x, double y, double size, const Rgb& c, const char* family,
              bool bold) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    Set(cr, c);
    cairo_show_text(cr, text.c_str());
}

// Words wrapped to a width, left-aligned from (x, first baseline y); the lines used.
int Wrapped(cairo_t* cr, const std::string& text, double x, double y, double width, double size, const Rgb& c) {
    // Measuring uses the context's current font, so it is set before the loop. LeftText selects
    // the same family, weight and size, which keeps later measurements valid after a line is
    // drawn.
    cairo_select_font_face(cr, BODY, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::string line, word;
    int lines = 0;
    auto flush = [&] {
        if (line.empty()) return;
        LeftText(cr, line, x, y + lines * size * 1.3, size, c, BODY, false);
        ++lines;
        line.clear();
    };
    // Runs one step past the last character, so the end of the text closes the final word just as
    // a space does.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            word.push_back(text[i]);
            continue;
        }
        std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t e;
        cairo_text_extents(cr, candidate.c_str(), &e);
        // A word that doesn't fit starts the next line. If the line is still empty the word stays,
        // however wide, so a long word overruns the width instead of leaving a blank line. When
        // "aa bb" fits but "aa bb cc" doesn't, "aa bb" is drawn, "cc" waits for the last flush,
        // and the result is 2.
        if (e.x_advance > width && !line.empty()) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
        word.clear();
    }
    flush();
    return lines;
}

}  // namespace

Surface PaintTabIcon(TabIcon icon, int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 96, cr);
    switch (icon) {
        case TabIcon::Store:  // a shopping bag
            RoundedRect(cr, 20, 34, 56, 48, 8);
            Stroke(cr, CHALK);
            cairo_new_path(cr);
            // Angles from pi to 2 pi give the upper half of the circle, as y points down; this is
            // the bag's handle.
            cairo_arc(cr, 48, 34, 14, M_PI, 2 * M_PI);
            Stroke(cr, CHALK);
            break;
        case TabIcon::Locker:  // a jersey
            cairo_move_to(cr, 34, 16);
            cairo_line_to(cr, 14, 28);
            cairo_line_to(cr, 22, 44);
            cairo_line_to(cr, 28, 40);
            cairo_line_to(cr, 28, 82);
            cairo_line_to(cr, 68, 82);
            cairo_line_to(cr, 68, 40);
            cairo_line_to(cr, 74, 44);
            cairo_line_to(cr, 82, 28);
            cairo_line_to(cr, 62, 16);
            cairo_curve_to(cr, 58, 26, 38, 26, 34, 16);
            cairo_close_path(cr);
            Stroke(cr, CHALK);
            break;
        case TabIcon::Home:  // a house with a plate-shaped door
            cairo_move_to(cr, 14, 46);
            cairo_line_to(cr, 48, 16);
            cairo_line_to(cr, 82, 46);
            Stroke(cr, CHALK);
            cairo_move_to(cr, 24, 40);
            cairo_line_to(cr, 24, 80);
            cairo_line_to(cr, 72, 80);
            cairo_line_to(cr, 72, 40);
            Stroke(cr, CHALK);
            cairo_move_to(cr, 40, 80);
            cairo_line_to(cr, 40, 58);
            cairo_line_to(cr, 56, 58);
            cairo_line_to(cr, 56, 80);
            Stroke(cr, CHALK);
            break;
        case TabIcon::Challenges:  // a trophy
            cairo_move_to(cr, 30, 16);
            cairo_line_to(cr, 66, 16);
            cairo_curve_to(cr, 66, 44, 58, 54, 48, 54);
            cairo_curve_to(cr, 38, 54, 30, 44, 30, 16);
            Stroke(cr, CHALK);
            // The two handles are separate curves that start and end just at or inside the cup's
            // rim, drawn with one stroke.
            cairo_move_to(cr, 30, 22);
            cairo_curve_to(cr, 14, 22, 16, 40, 32, 40);
            cairo_move_to(cr, 66, 22);
            cairo_curve_to(cr, 82, 22, 80, 40, 64, 40);
            Stroke(cr, CHALK);
            cairo_move_to(cr, 48, 56);
            cairo_line_to(cr, 48, 70);
            cairo_move_to(cr, 32, 80);
            cairo_line_to(cr, 64, 80);
            Stroke(cr, CHALK);
            break;
        case TabIcon::Leaders:  // a podium
            cairo_move_to(cr, 14, 80);
            cairo_line_to(cr, 14, 56);
            cairo_line_to(cr, 34, 56);
            // The middle step is the highest at 36, the right one follows at 48 and the left at
            // 56; the star stands above the middle.
            cairo_line_to(cr, 34, 36);
            cairo_line_to(cr, 62, 36);
            cairo_line_to(cr, 62, 48);
            cairo_line_to(cr, 82, 48);
            cairo_line_to(cr, 82, 80);
            cairo_close_path(cr);
            Stroke(cr, CHALK);
            Star(cr, 48, 20, 9);
            Set(cr, CHALK);
            cairo_fill(cr);
            break;
    }
    return FinishDrawing(s, cr);
}

Surface PaintSeedIcon(int size) {
    cairo_t* cr;
    Surface s = StartDrawing(size, size, 96, cr);
    // A sunflower seed: a gold teardrop with a darker stripe.
    cairo_move_to(cr, 48, 8);
    // The two curves mirror each other about x = 48, so a change to one side needs the same change
    // on the other.
    cairo_curve_to(cr, 78, 30, 80, 70, 48, 88);
    cairo_curve_to(cr, 16, 70, 18, 30, 48, 8);
    cairo_close_path(cr);
    Set(cr, GOLD);
    cairo_fill_preserve(cr);
    Stroke(cr, Shade(GOLD, 0.6), 5);
    cairo_move_to(cr, 48, 20);
    cairo_curve_to(cr, 58, 40, 58, 62, 48, 78);
    Stroke(cr, Shade(GOLD, 0.6), 5);
    return FinishDrawing(s, cr);
}

Surface PaintBanner(const std::string& title, bool softball, int width, int height) {
    cairo_t* cr;
    Surface s = StartDrawing(width, height, width, cr);
    const double h = height, fullW = width;
    // A ribbon with notched tails, its middle raised.
    const Rgb ribbon = softball ? OPTIC : GOLD;
    for (int side : {-1, 1}) {
        // For a banner 800 by 100 the left tail runs from 0 to 90 and the right one from 800 back
        // to 710. The notch goes 25 inwards, to 25 and 775, because side * -h points towards the
        // middle on both sides.
        const double x0 = side < 0 ? 0 : fullW, x1 = side < 0 ? h * 0.9 : fullW - h * 0.9;
        cairo_move_to(cr, x0, h * 0.25);
        cairo_line_to(cr, x1, h * 0.25);
        cairo_line_to(cr, x1, h * 0.95);
        cairo_line_to(cr, x0, h * 0.95);
        cairo_line_to(cr, x0 + side * -h * 0.25, h * 0.6);
        cairo_close_path(cr);
        Set(cr, Shade(ribbon, 0.7));
        cairo_fill(cr);
    }
    // Drawn after the tails to cover their inner ends: at height 100 it starts at x = 50, while
    // the tail reaches 90.
    RoundedRect(cr, h * 0.5, h * 0.08, fullW - h, h * 0.8, h * 0.12);
    Gradient(cr, h * 0.08, h * 0.8, Shade(ribbon, 1.05), Shade(ribbon, 0.85));
    Ball(cr, h * 0.95, h * 0.48, h * 0.26, softball);
    Ball(cr, fullW - h * 0.95, h * 0.48, h * 0.26, softball);
    Text(cr, title, fullW / 2, h * 0.5, h * 0.56, NIGHT, DISPLAY);
    return FinishDrawing(s, cr);
}

Surface PaintInstructions(const std::string& title, const std::vector<std::string>& steps, bool softball, int width,
                          int height) {
    cairo_t* cr;
    Surface s = StartDrawing(width, height, 960, cr);
    // The layout is 960 units wide whatever the output size, and H follows the proportions: 480 by
    // 800 pixels gives H = 1600.
    const double W = 960, H = static_cast<double>(height) * 960 / width;
    RoundedRect(cr, 0, 0, W, H, 48);
    Gradient(cr, 0, H, NAVY, NIGHT);
    RoundedRect(cr, 6, 6, W - 12, H - 12, 44);
    Stroke(cr, GOLD, 8);
    Text(cr, "HOW TO PLAY", W / 2, 110, 64, GOLD, DISPLAY);
    Text(cr, title, W / 2, 210, 120, CHALK, DISPLAY);
    // The ball, spinning towards the batter.
    Ball(cr, W / 2, 420, 130, softball);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Negative angles lie above the centre, so these arcs curve over the top of the ball.
        // Radii of 160, 186 and 212 get lines of 8, 6 and 4, thinner as they go out.
        cairo_arc(cr, W / 2, 420, 160 + i * 26, -2.4, -0.7);
        Stroke(cr, softball ? OPTIC : GOLD, 8 - i * 2);
    }
    double y = 640;
    int number = 1;
    for (const auto& step : steps) {
        Ellipse(cr, 110, y, 44, 44);
        Set(cr, GOLD);
        cairo_fill(cr);
        Text(cr, std::to_string(number++), 110, y + 2, 52, NIGHT, DISPLAY);
        const int lines = Wrapped(cr, step, 184, y - 6, W - 240, 40, CHALK);
        // 52 is the line height in Wrapped, 40 * 1.3, and must change with the text size. One line
        // would need 112 and gets the minimum of 130; two lines take 164. Nothing stops at H, so
        // the caller has to give enough height for its steps.
        y += std::max(130.0, lines * 52.0 + 60);
    }
    return FinishDrawing(s, cr);
}

Surface PaintAnswerFace(AnswerFace face, int width, int height) {
    cairo_t* cr;
    Surface s = StartDrawing(width, height, width, cr);
    const double h = height, w = width;
    // Near white, so the game's tint gives the colour (green for right, red for wrong).
    RoundedRect(cr, 2, 2, w - 4, h - 4, 24);
    Gradient(cr, 0, h, Rgb{1, 1, 1}, Rgb{0.9, 0.91, 0.93});
    switch (face) {
        case AnswerFace::Default:
            // A faint seam along the left edge: these are pitches.
            cairo_new_path(cr);
            // The circle's centre is left of the face, so just its right side shows. At height 100
            // the seam reaches x = 30 halfway down and about 15 near the top and bottom.
            cairo_arc(cr, -h * 0.55, h / 2, h * 0.85, -0.6, 0.6);
            Stroke(cr, STITCH, 5);
            break;
        // Placed by height, not width: at height 100 the tick is centred 34 from the right edge
        // and 40 wide, so a wider face doesn't move it away from that edge.
        case AnswerFace::Right: Tick(cr, w - h * 0.34, h / 2, h * 0.4, NIGHT); break;
        case AnswerFace::Wrong: Cross(cr, w - h * 0.34, h / 2, h * 0.4, NIGHT); break;
    }
    return FinishDrawing(s, cr);
}

Surface PaintModeFace(ModeIcon icon, const Rgb& top, const Rgb& bottom, int width, int height) {
    cairo_t* cr;
    Surface s = StartDrawing(width, height, 440, cr);
    const double w = 440, h = static_cast<double>(height) * 440 / width;
    RoundedRect(cr, 0, 0, w, h, 24);
    Gradient(cr, 0, h, top, bottom);
    // Stadium light rays from the top corners.
    for (double x : {40.0, w - 40}) {
        // Each ray is a triangle from a top corner to the same stretch of the lower edge. At 5
        // percent they stay faint, and they look brighter where they overlap.
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, w / 2 - 60, h);
        cairo_line_to(cr, w / 2 + 60, h);
        cairo_close_path(cr);
        Set(cr, CHALK, 0.05);
        cairo_fill(cr);
    }
    const double cx = w / 2, cy = h * 0.38;
    switch (icon) {
        case ModeIcon::Learn:
            Ball(cr, cx, cy, 70, false);
            Text(cr, "?", cx + 78, cy - 56, 64, GOLD, DISPLAY);
            break;
        case ModeIcon::BattingCage:
            // A bat across a net.
            for (int i = -3; i <= 3; ++i) {
                // Seven upright and seven level lines are gathered in one path and stroked
                // together, before the bat and ball that lie over them.
                cairo_move_to(cr, cx + i * 30, cy - 80);
                cairo_line_to(cr, cx + i * 30, cy + 80);
                cairo_move_to(cr, cx - 100, cy + i * 26);
                cairo_line_to(cr, cx + 100, cy + i * 26);
            }
            Stroke(cr, CHALK, 3);
            cairo_move_to(cr, cx - 110, cy + 70);
            cairo_line_to(cr, cx + 100, cy - 70);
            Stroke(cr, GOLD, 22);
            Ball(cr, cx + 70, cy + 40, 28, false);
            break;
        case ModeIcon::Career:
            Star(cr, cx, cy, 80);
            Set(cr, GOLD);
            cairo_fill_preserve(cr);
            Stroke(cr, Shade(GOLD, 0.6), 6);
            break;
        case ModeIcon::Battle:
            for (int side : {-1, 1}) {
                // side swaps the left and right ends, so the two bats cross in the middle; the
                // ball comes last and covers the crossing.
                cairo_move_to(cr, cx - side * 90, cy + 80);
                cairo_line_to(cr, cx + side * 80, cy - 80);
                Stroke(cr, GOLD, 20);
            }
            Ball(cr, cx, cy - 10, 32, false);
            break;
    }
    return FinishDrawing(s, cr);
}

Surface PaintShadedField(const FieldLook& look, int width, int height) {
    Surface field = PaintField(look, width, height);
    // Draws straight onto the finished field, in pixels, so no second surface is needed. The night
    // colour at 45 percent leaves the field visible beneath.
    cairo_t* cr = cairo_create(field.get());
    cairo_rectangle(cr, 0, 0, width, height);
    Set(cr, NIGHT, 0.45);
    cairo_fill(cr);
    return FinishDrawing(field, cr);
}

Surface PaintGameChoice(bool softball, bool selected, int width, int height) {
    cairo_t* cr;
    // Here the height is fixed at 240 and the width follows: 600 by 200 pixels gives 720 units.
    // This value and w below must stay equal, or the right edge and the tick would be misplaced.
    Surface s = StartDrawing(width, height, static_cast<double>(width) * 240 / height, cr);
    const double h = 240, w = static_cast<double>(width) * 240 / height;
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    if (selected) {
        Gradient(cr, 0, h, Shade(softball ? Rgb{0.1, 0.45, 0.5} : Rgb{0.55, 0.08, 0.14}, 1.1),
                 softball ? Rgb{0.05, 0.3, 0.35} : Rgb{0.35, 0.05, 0.1});
    } else {
        Gradient(cr, 0, h, NAVY, NIGHT);
    }
    // The gradient's fill used up the path, so the same box is built again for the outline.
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    Stroke(cr, selected ? GOLD : Rgb{0x8A / 255.0, 0x97 / 255.0, 0xB5 / 255.0}, selected ? 10 : 4);
    Ball(cr, 130, h / 2, 80, softball);
    if (selected) Tick(cr, w - 80, h / 2, 60, GOLD);
    return FinishDrawing(s, cr);
}

}  // namespace kovalt::assets
