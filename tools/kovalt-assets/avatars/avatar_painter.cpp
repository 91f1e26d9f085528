/*
 * Paints a character portrait as a stack of flat layers, from the backdrop up to the headgear,
 * where each layer covers what lies beneath it. PaintAvatar sets up the surface and the scale,
 * then calls the Draw functions in stacking order; they read the Character and share nothing but
 * the cairo context. That context carries its state along: clip, line width, cap and colour stay
 * as the last function left them, so a stroke or fill has to set what it depends on. Shapes are
 * placed relative to the head constants or the middle of the square at 256, and many run past the
 * edge on purpose, to be cut off by the backdrop's clip.
 */
#include "tools/kovalt-assets/avatars/avatar_painter.h"

#include "tools/kovalt-assets/core/drawing.h"

#include <cmath>
#include <string>

namespace kovalt::assets {

namespace {

// All drawing is in a 512-unit square.
constexpr double HEAD_X = 256, HEAD_Y = 250, HEAD_RX = 100, HEAD_RY = 118;

// Adds one closed tongue to the path, from the left foot up to a tip at base - h and down to the
// right foot. It does not paint, so the caller can gather several and fill them in one go.
void Flame(cairo_t* cr, double x, double base, double w, double h) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.5, x - w * 0.1, base - h * 0.6, x, base - h);
    cairo_curve_to(cr, x + w * 0.1, base - h * 0.6, x + w / 2, base - h * 0.5, x + w / 2, base);
    cairo_close_path(cr);
}

// Has to run first: its rounded clip is never lifted, so it also trims the layers painted later.
// The patterns derive their positions from the loop index instead of random numbers, so the same
// character gives the same picture each time. Most gather their shapes into one path and fill it
// once, so that overlapping translucent shapes get a single coat.
void DrawBackdrop(cairo_t* cr, const Character& c) {
    RoundedRect(cr, 0, 0, 512, 512, 48);
    cairo_clip(cr);
    // The outer circle has radius 380 about the centre, and the corners are about 362 away, so the
    // gradient spans the whole square.
    cairo_pattern_t* p = cairo_pattern_create_radial(256, 200, 40, 256, 256, 380);
    cairo_pattern_add_color_stop_rgb(p, 0, c.backA.r, c.backA.g, c.backA.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.backB.r, c.backB.g, c.backB.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up just the one made here.
    cairo_pattern_destroy(p);
    const Rgb ink = Shade(c.backA, 1.2);
    switch (c.backdrop) {
        case Backdrop::Plain: break;
        case Backdrop::Rays:
            // Stepping by 2 gives eight wedges of 22.5 degrees with equal gaps. The radius of 600
            // puts the arcs outside the square, whose farthest corner is about 381 from (256,
            // 230), so only straight edges show.
            for (int i = 0; i < 16; i += 2) {
                cairo_move_to(cr, 256, 230);
                cairo_arc(cr, 256, 230, 600, i * M_PI / 8, (i + 1) * M_PI / 8);
                cairo_close_path(cr);
            }
            Set(cr, ink, 0.25);
            cairo_fill(cr);
            break;
        case Backdrop::Stripes:
            // Bands 32 wide lean at 45 degrees, moving 512 to the right over the full height. The
            // first starts at -512 because it reaches the top edge at 0; starting at 0 would leave
            // the upper left half bare.
            for (int x = -512; x < 512; x += 64) {
                cairo_move_to(cr, x, 512);
                cairo_line_to(cr, x + 512, 0);
                cairo_line_to(cr, x + 544, 0);
                cairo_line_to(cr, x + 32, 512);
                cairo_close_path(cr);
            }
            Set(cr, ink, 0.2);
            cairo_fill(cr);
            break;
        case Backdrop::Flames:
            // The heights cycle through 220, 310 and 400, as i * 7 % 3 runs 0, 1, 2. The base at
            // 520 hides the flat feet below the edge, and a width of 90 at a spacing of 57 makes
            // neighbours overlap.
            for (int i = 0; i < 9; ++i) Flame(cr, 28 + i * 57, 520, 90, 220 + 90 * ((i * 7) % 3));
            Set(cr, Rgb{1, 0.85, 0.2}, 0.55);
            cairo_fill(cr);
            break;
        case Backdrop::Snow:
            for (int i = 0; i < 40; ++i) {
                // For i = 7 this gives x = 679 % 512 = 167, y = 371 + 62 = 433 and r = 4 + 9 = 13.
                const double x = (i * 97) % 512, y = (i * 53 + (i % 5) * 31) % 512, r = 4 + (i % 4) * 3;
                Ellipse(cr, x, y, r, r);
            }
            Set(cr, Rgb{1, 1, 1}, 0.75);
            cairo_fill(cr);
            break;
        case Backdrop::Leaves:
            for (int i = 0; i < 14; ++i) {
                // Save and restore cover the matrix but not the path: points are transformed as
                // they are added, so the turned leaves stay in the path for the single fill after
                // the loop.
                cairo_save(cr);
                cairo_translate(cr, (i * 131) % 512, (i * 71) % 512);
                cairo_rotate(cr, i * 0.9);
                Ellipse(cr, 0, 0, 70, 22);
                cairo_restore(cr);
            }
            Set(cr, Shade(c.backB, 1.4), 0.6);
            cairo_fill(cr);
            break;
        case Backdrop::Circuit:
            cairo_set_line_width(cr, 6);
            for (int i = 0; i < 12; ++i) {
                const double x = 20 + (i * 83) % 480, y = 20 + (i * 47) % 480;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 60, y);
                cairo_line_to(cr, x + 90, y + 30);
                Ellipse(cr, x + 90, y + 30, 8, 8);
            }
            Set(cr, ink, 0.45);
            cairo_stroke(cr);
            break;
        case Backdrop::Stars:
            // The remainder by 400 keeps the star centres in the upper part, as the torso covers
            // much of what lies below.
            for (int i = 0; i < 12; ++i) Star(cr, (i * 151 + 30) % 512, (i * 89 + 40) % 400, 14 + (i % 3) * 8);
            Set(cr, Rgb{1, 1, 1}, 0.8);
            cairo_fill(cr);
            break;
        case Backdrop::Desert:
            // Sun and dune are filled separately because they differ in colour.
            Ellipse(cr, 380, 150, 70, 70);
            Set(cr, Rgb{1, 0.95, 0.6}, 0.8);
            cairo_fill(cr);
            cairo_move_to(cr, 0, 420);
            cairo_curve_to(cr, 150, 360, 300, 460, 512, 380);
            cairo_line_to(cr, 512, 512);
            cairo_line_to(cr, 0, 512);
            cairo_close_path(cr);
            Set(cr, Shade(c.backB, 0.8), 0.8);
            cairo_fill(cr);
            break;
        case Backdrop::Diamond:
            // Odd columns start 32 lower than even ones, half the spacing of 64, which staggers
            // the diamonds.
            for (int x = 0; x < 512; x += 64)
                for (int y = (x / 64) % 2 * 32; y < 512; y += 64) {
                    cairo_move_to(cr, x, y - 20);
                    cairo_line_to(cr, x + 16, y);
                    cairo_line_to(cr, x, y + 20);
                    cairo_line_to(cr, x - 16, y);
                    cairo_close_path(cr);
                }
            Set(cr, ink, 0.3);
            cairo_fill(cr);
            break;
    }
}

// Must come before the neck and torso, which cover its middle. The hem at 530 lies below the
// square, so its lower outline is cut away.
void DrawCape(cairo_t* cr, const Character& c) {
    cairo_move_to(cr, 150, 380);
    cairo_curve_to(cr, 60, 430, 40, 500, 30, 530);
    cairo_line_to(cr, 482, 530);
    cairo_curve_to(cr, 472, 500, 452, 430, 362, 380);
    cairo_close_path(cr);
    FillOutlined(cr, c.gear);
}

// Works from back to front: cape, neck, torso, collar, then what hangs on the chest. The value
// `shoulder` is half the width, so 190 spans 66 to 446. The torso runs down to 540 to keep its
// bottom edge out of the picture.
void DrawBody(cairo_t* cr, const Character& c) {
    if (c.accessories & CAPE) DrawCape(cr, c);
    const double shoulder = c.female ? 170 : 190;
    // Neck.
    cairo_rectangle(cr, 256 - 38, 330, 76, 80);
    // The neck spans 330 to 410. The chin at 368 and the torso from 392 hide both ends, so neither
    // outline shows as a line across the throat.
    FillOutlined(cr, Shade(c.skin, 0.9));
    // Torso: jersey, or a tank top over bare shoulders.
    cairo_move_to(cr, 256 - shoulder, 540);
    cairo_curve_to(cr, 256 - shoulder, 440, 256 - shoulder + 30, 400, 256 - 60, 392);
    cairo_line_to(cr, 256 + 60, 392);
    cairo_curve_to(cr, 256 + shoulder - 30, 400, 256 + shoulder, 440, 256 + shoulder, 540);
    cairo_close_path(cr);
    // With a tank top the whole torso is painted as skin first, and the narrower jersey goes over
    // it, which leaves the shoulders bare.
    FillLit(cr, (c.accessories & TANK_TOP) ? c.skin : c.jersey, 392, 512);
    if (c.accessories & TANK_TOP) {
        cairo_move_to(cr, 256 - 95, 540);
        cairo_line_to(cr, 256 - 80, 400);
        cairo_line_to(cr, 256 + 80, 400);
        cairo_line_to(cr, 256 + 95, 540);
        cairo_close_path(cr);
        FillLit(cr, c.jersey, 400, 512);
    } else {
        // Sleeve seams and piping.
        cairo_set_line_width(cr, 10);
        Set(cr, c.jerseyTrim);
        // Both seams are separate pieces of one path, so a single stroke draws them.
        cairo_move_to(cr, 256 - shoulder + 40, 540);
        cairo_curve_to(cr, 256 - shoulder + 40, 470, 256 - shoulder + 60, 430, 256 - shoulder + 80, 410);
        cairo_move_to(cr, 256 + shoulder - 40, 540);
        cairo_curve_to(cr, 256 + shoulder - 40, 470, 256 + shoulder - 60, 430, 256 + shoulder - 80, 410);
        cairo_stroke(cr);
    }
    // Collar.
    cairo_move_to(cr, 256 - 50, 394);
    cairo_line_to(cr, 256, 446);
    cairo_line_to(cr, 256 + 50, 394);
    cairo_set_line_width(cr, 12);
    Set(cr, c.jerseyTrim);
    cairo_stroke(cr);
    // More than two characters get the smaller size to fit the chest, and an empty number draws
    // nothing. The number sits at 351, on the opposite side from the medal at 126.
    if (!c.number.empty()) Text(cr, c.number, 256 + 95, 478, c.number.size() > 2 ? 38 : 50, c.jerseyTrim);
    if (c.accessories & CHAIN) {
        // The curve reaches three quarters of the way from 398 to its control points at 470, so it
        // hangs down to 452. The pendant, centred at 462 with radius 20, covers that lowest point.
        cairo_move_to(cr, 256 - 55, 398);
        cairo_curve_to(cr, 256 - 40, 470, 256 + 40, 470, 256 + 55, 398);
        cairo_set_line_width(cr, 9);
        Set(cr, Rgb{0.95, 0.78, 0.2});
        cairo_stroke(cr);
        Ellipse(cr, 256, 462, 20, 20);
        FillOutlined(cr, Rgb{0.98, 0.82, 0.25}, 4);
    }
    if (c.accessories & MEDAL) {
        // The two ribbons meet in a point at (126, 460), which the disc drawn next hides, as its
        // top is at 453.
        cairo_move_to(cr, 256 - 110, 400);
        cairo_line_to(cr, 256 - 130, 460);
        cairo_move_to(cr, 256 - 150, 400);
        cairo_line_to(cr, 256 - 130, 460);
        cairo_set_line_width(cr, 10);
        Set(cr, Rgb{0.8, 0.1, 0.15});
        cairo_stroke(cr);
        Ellipse(cr, 256 - 130, 475, 22, 22);
        FillOutlined(cr, Rgb{0.98, 0.8, 0.25}, 4);
        Star(cr, 256 - 130, 476, 12);
        Set(cr, Rgb{0.8, 0.55, 0.1});
        cairo_fill(cr);
    }
}

// Paints the hair that belongs behind the head, so it runs after the body, to fall over the
// shoulders, and before DrawHead, which covers the inner edges. Styles without a back part draw
// nothing here. It goes by the hair style alone, whereas DrawHairFront also looks at the face
// kind.
void DrawHairBack(cairo_t* cr, const Character& c) {
    switch (c.hair) {
        case Hair::Long:
            // The ends lie at y 425, well past the chin at 368, so the hair rests on the
            // shoulders.
            cairo_move_to(cr, HEAD_X - HEAD_RX - 18, HEAD_Y - 20);
            cairo_curve_to(cr, HEAD_X - HEAD_RX - 40, HEAD_Y + 120, HEAD_X - HEAD_RX - 10, HEAD_Y + 170, HEAD_X - 60,
                           HEAD_Y + 175);
            cairo_line_to(cr, HEAD_X + 60, HEAD_Y + 175);
            cairo_curve_to(cr, HEAD_X + HEAD_RX + 10, HEAD_Y + 170, HEAD_X + HEAD_RX + 40, HEAD_Y + 120,
                           HEAD_X + HEAD_RX + 18, HEAD_Y - 20);
            cairo_close_path(cr);
            FillOutlined(cr, c.hairColour);
            break;
        case Hair::Ponytail:
            // Starts and ends inside the head's outline, so the head hides the root and the tail
            // seems to come from behind.
            cairo_move_to(cr, HEAD_X + HEAD_RX - 20, HEAD_Y - 70);
            cairo_curve_to(cr, HEAD_X + HEAD_RX + 90, HEAD_Y - 60, HEAD_X + HEAD_RX + 70, HEAD_Y + 90,
                           HEAD_X + HEAD_RX + 30, HEAD_Y + 140);
            cairo_curve_to(cr, HEAD_X + HEAD_RX + 20, HEAD_Y + 60, HEAD_X + HEAD_RX, HEAD_Y + 10, HEAD_X + HEAD_RX - 30,
                           HEAD_Y - 20);
            cairo_close_path(cr);
            FillOutlined(cr, c.hairColour);
            break;
        case Hair::Braids:
            for (int side : {-1, 1}) {
                // The beads are 32 apart but 44 tall, so they overlap by 12. Each is outlined
                // before the next is added, which puts the lower bead's outline across the one
                // above and gives the plaited look.
                for (int i = 0; i < 5; ++i) {
                    Ellipse(cr, HEAD_X + side * (HEAD_RX + 8), HEAD_Y + 10 + i * 32, 20, 22);
                    FillOutlined(cr, c.hairColour, 4);
                }
            }
            break;
        case Hair::Bun:
            Ellipse(cr, HEAD_X, HEAD_Y - HEAD_RY - 10, 45, 38);
            FillOutlined(cr, c.hairColour);
            break;
        case Hair::Curly:
            for (int i = 0; i < 11; ++i) {
                // With y pointing down, angles between pi and 2 pi lie above the centre. The curls
                // run from 0.95 pi at the left over the top (i = 5 is 1.5 pi) to 2.05 pi at the
                // right.
                const double a = M_PI * (0.95 + i * 0.11);
                Ellipse(cr, HEAD_X + (HEAD_RX + 14) * std::cos(a), HEAD_Y - 10 + (HEAD_RY + 8) * std::sin(a), 34, 34);
                FillOutlined(cr, c.hairColour, 4);
            }
            break;
        case Hair::Bob:
            // Reaches from y 122 to 370, which ends the hair level with the chin.
            RoundedRect(cr, HEAD_X - HEAD_RX - 22, HEAD_Y - HEAD_RY - 10, 2 * HEAD_RX + 44, HEAD_RY + 130, 70);
            FillOutlined(cr, c.hairColour);
            break;
        default: break;
    }
}

// Ears go first so the head covers their inner edges. Then one outline is built, a box for the
// robot or a curved face for the others, and both share the same fill; markings come last. Human
// and cyclops differ here in nothing but their other settings.
void DrawHead(cairo_t* cr, const Character& c) {
    // Ears.
    if (c.face == FaceKind::Robot) {
        for (int side : {-1, 1}) {
            RoundedRect(cr, HEAD_X + side * (HEAD_RX + 6) - 18, HEAD_Y - 30, 36, 70, 10);
            FillOutlined(cr, Shade(c.skin, 0.8));
        }
    } else if (c.face == FaceKind::Tiger) {
        for (int side : {-1, 1}) {
            // These ears belong to the tiger's face, which is why the TigerEars headgear adds
            // nothing.
            Ellipse(cr, HEAD_X + side * 78, HEAD_Y - 100, 34, 34);
            FillOutlined(cr, c.skin);
            Ellipse(cr, HEAD_X + side * 78, HEAD_Y - 100, 16, 16);
            Set(cr, Rgb{1, 0.85, 0.8});
            cairo_fill(cr);
        }
    } else {
        for (int side : {-1, 1}) {
            Ellipse(cr, HEAD_X + side * (HEAD_RX - 2), HEAD_Y + 10, 22, 32);
            FillOutlined(cr, c.skin);
        }
    }
    if (c.face == FaceKind::Robot) {
        RoundedRect(cr, HEAD_X - HEAD_RX + 5, HEAD_Y - HEAD_RY + 10, 2 * HEAD_RX - 10, 2 * HEAD_RY - 10,
                    c.female ? 70 : 36);
    } else {
        // Pulls in the control points of the lower face, 70 to 63 and 50 to 45, for a narrower
        // jaw. The chin stays at HEAD_Y + HEAD_RY, so the neck and beard still fit.
        const double jaw = c.female ? 0.9 : 1.0;
        cairo_move_to(cr, HEAD_X - HEAD_RX, HEAD_Y - 10);
        // A cubic with both control points at one height goes three quarters of the way there.
        // From y 240 towards 90.7 it peaks near 128, close to the nominal top of 132; the factor
        // 1.35 makes up for the shortfall.
        cairo_curve_to(cr, HEAD_X - HEAD_RX, HEAD_Y - HEAD_RY * 1.35, HEAD_X + HEAD_RX, HEAD_Y - HEAD_RY * 1.35,
                       HEAD_X + HEAD_RX, HEAD_Y - 10);
        cairo_curve_to(cr, HEAD_X + HEAD_RX, HEAD_Y + 70 * jaw, HEAD_X + 50 * jaw, HEAD_Y + HEAD_RY, HEAD_X,
                       HEAD_Y + HEAD_RY);
        cairo_curve_to(cr, HEAD_X - 50 * jaw, HEAD_Y + HEAD_RY, HEAD_X - HEAD_RX, HEAD_Y + 70 * jaw, HEAD_X - HEAD_RX,
                       HEAD_Y - 10);
        cairo_close_path(cr);
    }
    FillLit(cr, c.skin, HEAD_Y - HEAD_RY, HEAD_Y + HEAD_RY);
    if (c.face == FaceKind::Robot) {
        // Rivets and a face plate seam.
        for (int side : {-1, 1}) {
            Ellipse(cr, HEAD_X + side * 75, HEAD_Y + 80, 7, 7);
            Ellipse(cr, HEAD_X + side * 75, HEAD_Y - 85, 7, 7);
        }
        Set(cr, Shade(c.skin, 0.55));
        cairo_fill(cr);
    }
    if (c.face == FaceKind::Tiger) {
        Set(cr, Rgb{0.15, 0.08, 0.02});
        for (int side : {-1, 1}) {
            // Three wedges on each side point inwards. They stay in the path until the fill after
            // the forehead stripe, which paints all seven together.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, HEAD_X + side * HEAD_RX, HEAD_Y - 30 + i * 35);
                cairo_line_to(cr, HEAD_X + side * (HEAD_RX - 45), HEAD_Y - 20 + i * 35);
                cairo_line_to(cr, HEAD_X + side * HEAD_RX, HEAD_Y - 10 + i * 35);
                cairo_close_path(cr);
            }
        }
        cairo_move_to(cr, HEAD_X - 15, HEAD_Y - HEAD_RY + 5);
        cairo_line_to(cr, HEAD_X, HEAD_Y - 60);
        cairo_line_to(cr, HEAD_X + 15, HEAD_Y - HEAD_RY + 5);
        cairo_fill(cr);
        // The muzzle comes after the stripes so that it covers the inner tips of the lowest pair.
        Ellipse(cr, HEAD_X, HEAD_Y + 60, 60, 45);
        Set(cr, Rgb{1, 0.96, 0.9});
        cairo_fill(cr);
    }
}

// Stacks white, iris, pupil and highlight, all sized as fractions of r, so the same code serves
// the cyclops at 44 and a pair at 21 or 24. The offsets are not mirrored, so both eyes of a pair
// look the same way and catch the light on the same side.
void DrawEye(cairo_t* cr, const Character& c, double x, double y, double r) {
    Ellipse(cr, x, y, r, r * 0.85);
    FillOutlined(cr, Rgb{1, 1, 1}, 4);
    Ellipse(cr, x + r * 0.1, y + r * 0.05, r * 0.55, r * 0.55);
    Set(cr, c.eyes);
    cairo_fill(cr);
    Ellipse(cr, x + r * 0.1, y + r * 0.05, r * 0.28, r * 0.28);
    Set(cr, Rgb{0.05, 0.05, 0.05});
    cairo_fill(cr);
    Ellipse(cr, x - r * 0.12, y - r * 0.2, r * 0.14, r * 0.14);
    Set(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
}

void DrawBrows(cairo_t* cr, const Character& c, double y) {
    // A positive tilt raises the outer ends and lowers the inner ones into a frown: Fierce puts
    // them at y - 16 and y + 16. The default of -4 does the reverse and opens the face.
    const double tilt = c.expression == Expression::Fierce ? 16 : c.expression == Expression::Determined ? 9 : -4;
    cairo_set_line_width(cr, c.female ? 8 : 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Human and cyclops brows follow the hair colour. Otherwise they are a shade of the skin,
    // which in practice means the tiger, as DrawFace gives the robot no brows.
    Set(cr, c.face == FaceKind::Human || c.face == FaceKind::Cyclops ? Shade(c.hairColour, 0.8) : Shade(c.skin, 0.4));
    for (int side : {-1, 1}) {
        // A smirk lifts the brow on the right of the picture alone, the side where DrawMouth also
        // raises the corner.
        const double lift = (c.expression == Expression::Smirk && side > 0) ? -10 : 0;
        cairo_move_to(cr, HEAD_X + side * 68, y - tilt + lift);
        cairo_line_to(cr, HEAD_X + side * 20, y + tilt + lift);
    }
    cairo_stroke(cr);
}

// Paints one mouth per expression, centred 62 below the middle of the head. Open mouths are closed
// shapes with a fill, the others single strokes.
void DrawMouth(cairo_t* cr, const Character& c) {
    const double y = HEAD_Y + 62;
    // Nothing in these functions sets the cap back, so a later stroke that needs another one must
    // choose it itself.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb lip = c.face == FaceKind::Robot ? Shade(c.skin, 0.35) : Rgb{0.55, 0.15, 0.15};
    switch (c.expression) {
        case Expression::Smile:
            cairo_move_to(cr, HEAD_X - 35, y);
            cairo_curve_to(cr, HEAD_X - 15, y + 25, HEAD_X + 15, y + 25, HEAD_X + 35, y);
            cairo_set_line_width(cr, 8);
            Set(cr, lip);
            cairo_stroke(cr);
            break;
        case Expression::Grin:
            cairo_move_to(cr, HEAD_X - 42, y - 5);
            cairo_curve_to(cr, HEAD_X - 20, y + 40, HEAD_X + 20, y + 40, HEAD_X + 42, y - 5);
            cairo_close_path(cr);
            FillOutlined(cr, Rgb{0.35, 0.05, 0.08}, 5);
            // The teeth narrow from a half width of 36 to 28 on the way down, which keeps them
            // inside the curve of the mouth.
            cairo_move_to(cr, HEAD_X - 36, y - 2);
            cairo_line_to(cr, HEAD_X + 36, y - 2);
            cairo_line_to(cr, HEAD_X + 28, y + 10);
            cairo_line_to(cr, HEAD_X - 28, y + 10);
            cairo_close_path(cr);
            Set(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            break;
        case Expression::Determined:
            cairo_move_to(cr, HEAD_X - 30, y + 6);
            cairo_line_to(cr, HEAD_X + 30, y + 6);
            cairo_set_line_width(cr, 8);
            Set(cr, lip);
            cairo_stroke(cr);
            break;
        case Expression::Smirk:
            cairo_move_to(cr, HEAD_X - 30, y + 8);
            cairo_curve_to(cr, HEAD_X, y + 14, HEAD_X + 20, y + 10, HEAD_X + 38, y - 6);
            cairo_set_line_width(cr, 8);
            Set(cr, lip);
            cairo_stroke(cr);
            break;
        case Expression::Fierce:
            // The control points lie above the corners, so the upper edge arches while the closing
            // line stays straight: a downturned mouth with bared teeth.
            cairo_move_to(cr, HEAD_X - 38, y + 14);
            cairo_curve_to(cr, HEAD_X - 15, y - 6, HEAD_X + 15, y - 6, HEAD_X + 38, y + 14);
            cairo_close_path(cr);
            FillOutlined(cr, Rgb{1, 1, 1}, 5);
            break;
    }
}

// Places eyes and brows by face kind, then nose and mouth on top. It needs the finished head
// beneath it, including the tiger's muzzle, on which nose and mouth sit.
void DrawFace(cairo_t* cr, const Character& c) {
    const double eyeY = HEAD_Y - 8;
    if (c.face == FaceKind::Cyclops) {
        DrawEye(cr, c, HEAD_X, eyeY, 44);
        // The big eye reaches about 37 above its centre, so the brow sits 58 up instead of 38.
        // Even with Fierce lowering the inner ends by 16, their line stays above the eye.
        DrawBrows(cr, c, eyeY - 58);
    } else if (c.face == FaceKind::Robot) {
        RoundedRect(cr, HEAD_X - 80, eyeY - 30, 160, 56, 26);
        Set(cr, Rgb{0.08, 0.1, 0.14});
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            // Without brows, the robot shows its mood through the mouth and through these lights,
            // which flatten for a grin.
            Ellipse(cr, HEAD_X + side * 40, eyeY - 2, 20, c.expression == Expression::Grin ? 12 : 18);
            Set(cr, c.eyes);
            cairo_fill(cr);
        }
    } else {
        for (int side : {-1, 1}) DrawEye(cr, c, HEAD_X + side * 42, eyeY, c.female ? 24 : 21);
        if (c.female) {
            cairo_set_line_width(cr, 5);
            Set(cr, Rgb{0.1, 0.05, 0.05});
            for (int side : {-1, 1}) {
                cairo_move_to(cr, HEAD_X + side * 62, eyeY - 14);
                cairo_line_to(cr, HEAD_X + side * 74, eyeY - 24);
            }
            cairo_stroke(cr);
        }
        DrawBrows(cr, c, eyeY - 38);
    }
    // Nose.
    if (c.face == FaceKind::Tiger) {
        cairo_move_to(cr, HEAD_X - 18, HEAD_Y + 28);
        cairo_line_to(cr, HEAD_X + 18, HEAD_Y + 28);
        cairo_line_to(cr, HEAD_X, HEAD_Y + 44);
        cairo_close_path(cr);
        Set(cr, Rgb{0.35, 0.15, 0.15});
        cairo_fill(cr);
    } else if (c.face != FaceKind::Robot) {
        // An open stroke bent to one side suggests the nose. The robot gets none.
        cairo_move_to(cr, HEAD_X - 4, HEAD_Y + 10);
        cairo_curve_to(cr, HEAD_X - 14, HEAD_Y + 34, HEAD_X - 10, HEAD_Y + 40, HEAD_X + 8, HEAD_Y + 38);
        cairo_set_line_width(cr, 6);
        Set(cr, Shade(c.skin, 0.6));
        cairo_stroke(cr);
    }
    DrawMouth(cr, c);
    // The blush is translucent so the skin shows through, and is kept to human faces.
    if (c.female && c.face == FaceKind::Human) {
        for (int side : {-1, 1}) Ellipse(cr, HEAD_X + side * 62, HEAD_Y + 40, 18, 11);
        Set(cr, Rgb{0.95, 0.45, 0.45}, 0.35);
        cairo_fill(cr);
    }
}

// Each flag is tested on its own, so they combine freely, and the order of the tests is the
// stacking order. The flags for cape, tank top, chain and medal are handled in DrawBody, since
// those must lie beneath the head.
void DrawAccessories(cairo_t* cr, const Character& c) {
    const unsigned a = c.accessories;
    if (a & EYE_BLACK) {
        for (int side : {-1, 1}) RoundedRect(cr, HEAD_X + side * 44 - 20, HEAD_Y + 18, 40, 12, 5);
        Set(cr, Rgb{0.05, 0.05, 0.05});
        cairo_fill(cr);
    }
    if (a & FACE_PAINT) {
        cairo_set_line_width(cr, 7);
        for (int side : {-1, 1})
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, HEAD_X + side * 30, HEAD_Y + 22 + i * 16);
                cairo_line_to(cr, HEAD_X + side * 72, HEAD_Y + 16 + i * 16);
            }
        Set(cr, c.gearTrim);
        cairo_stroke(cr);
    }
    if (a & FRECKLES) {
        // The offsets from the middle come out as 40, 59, 50 and 69, with every second dot 10
        // lower, which scatters them in a zigzag on each cheek.
        for (int side : {-1, 1})
            for (int i = 0; i < 4; ++i)
                Ellipse(cr, HEAD_X + side * (40 + (i % 2) * 14 + i * 5), HEAD_Y + 22 + (i % 2) * 10, 3.5, 3.5);
        Set(cr, Shade(c.skin, 0.6));
        cairo_fill(cr);
    }
    if (a & STUBBLE) {
        // The lower curve dips to about 102 below the head's middle, short of the chin at 118, so
        // the shadow stays on the face.
        cairo_move_to(cr, HEAD_X - 85, HEAD_Y + 40);
        cairo_curve_to(cr, HEAD_X - 60, HEAD_Y + HEAD_RY + 5, HEAD_X + 60, HEAD_Y + HEAD_RY + 5, HEAD_X + 85,
                       HEAD_Y + 40);
        cairo_curve_to(cr, HEAD_X + 50, HEAD_Y + 80, HEAD_X - 50, HEAD_Y + 80, HEAD_X - 85, HEAD_Y + 40);
        Set(cr, Shade(c.hairColour, 1.0), 0.25);
        cairo_fill(cr);
    }
    if (a & BEARD) {
        // The outer curve reaches about 121 below the middle, just past the chin at 118, so the
        // chin is covered. The inner edge at 92 leaves room for the mouth, whose grin ends near
        // 91.
        cairo_move_to(cr, HEAD_X - HEAD_RX + 4, HEAD_Y + 10);
        cairo_curve_to(cr, HEAD_X - 90, HEAD_Y + HEAD_RY + 40, HEAD_X + 90, HEAD_Y + HEAD_RY + 40, HEAD_X + HEAD_RX - 4,
                       HEAD_Y + 10);
        cairo_curve_to(cr, HEAD_X + 70, HEAD_Y + 60, HEAD_X + 40, HEAD_Y + 90, HEAD_X, HEAD_Y + 92);
        cairo_curve_to(cr, HEAD_X - 40, HEAD_Y + 90, HEAD_X - 70, HEAD_Y + 60, HEAD_X - HEAD_RX + 4, HEAD_Y + 10);
        FillOutlined(cr, c.hairColour, 4);
    }
    // A beard always brings the moustache with it. It is painted after the beard so its own
    // outline shows.
    if (a & (MOUSTACHE | BEARD)) {
        cairo_move_to(cr, HEAD_X, HEAD_Y + 44);
        cairo_curve_to(cr, HEAD_X - 30, HEAD_Y + 36, HEAD_X - 55, HEAD_Y + 50, HEAD_X - 58, HEAD_Y + 68);
        cairo_curve_to(cr, HEAD_X - 35, HEAD_Y + 56, HEAD_X - 15, HEAD_Y + 58, HEAD_X, HEAD_Y + 54);
        cairo_curve_to(cr, HEAD_X + 15, HEAD_Y + 58, HEAD_X + 35, HEAD_Y + 56, HEAD_X + 58, HEAD_Y + 68);
        cairo_curve_to(cr, HEAD_X + 55, HEAD_Y + 50, HEAD_X + 30, HEAD_Y + 36, HEAD_X, HEAD_Y + 44);
        FillOutlined(cr, c.hairColour, 3);
    }
    if (a & BANDAGE) {
        // Moves the origin to the forehead and tilts it, so the strip can be given around (0, 0);
        // the restore puts back the scale and origin for what follows.
        cairo_save(cr);
        cairo_translate(cr, HEAD_X + 55, HEAD_Y - 55);
        cairo_rotate(cr, -0.6);
        RoundedRect(cr, -34, -11, 68, 22, 6);
        FillOutlined(cr, Rgb{0.96, 0.88, 0.76}, 3);
        cairo_restore(cr);
    }
    if (a & EARRINGS) {
        for (int side : {-1, 1}) {
            // The ear ends 42 below the middle and the ring starts at 43, so it hangs directly
            // from the lobe.
            Ellipse(cr, HEAD_X + side * (HEAD_RX - 2), HEAD_Y + 52, 9, 9);
            FillOutlined(cr, Rgb{0.98, 0.8, 0.25}, 3);
        }
    }
    if (a & SUNGLASSES) {
        for (int side : {-1, 1}) RoundedRect(cr, HEAD_X + side * 42 - 34, HEAD_Y - 30, 68, 42, 14);
        cairo_move_to(cr, HEAD_X - 10, HEAD_Y - 18);
        cairo_line_to(cr, HEAD_X + 10, HEAD_Y - 18);
        Set(cr, Rgb{0.05, 0.05, 0.08});
        cairo_set_line_width(cr, 6);
        // The bridge is an open line and encloses nothing to fill, so it needs the stroke. Keeping
        // the path lets the fill that follows darken the two lenses.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        Set(cr, Rgb{1, 1, 1}, 0.5);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, HEAD_X + side * 42 - 22, HEAD_Y - 20);
            cairo_line_to(cr, HEAD_X + side * 42 - 8, HEAD_Y - 20);
        }
        cairo_stroke(cr);
    }
    if (a & LAUREL) {
        cairo_set_line_width(cr, 3);
        for (int side : {-1, 1})
            for (int i = 0; i < 6; ++i) {
                // The right side mirrors the left, as 0.35 pi is pi less 0.65 pi. Leaves climb
                // from about y 424 below the chin to about 222 beside the eyes, leaving the wreath
                // open at top and bottom.
                const double ang = M_PI * (side < 0 ? 0.65 + i * 0.1 : 0.35 - i * 0.1);
                cairo_save(cr);
                cairo_translate(cr, HEAD_X + 150 * std::cos(ang) * side * side, HEAD_Y + 40 + 150 * std::sin(ang));
                // Turning by the same angle points each leaf's long axis outwards from the centre
                // of the wreath.
                cairo_rotate(cr, ang);
                Ellipse(cr, 0, 0, 26, 11);
                cairo_restore(cr);
                FillOutlined(cr, Rgb{0.85, 0.7, 0.2}, 3);
            }
    }
}

// Runs after the face so the fringe can fall over the brow, and before the headgear, which covers
// its top. Robot and tiger get no front hair whatever style is set.
void DrawHairFront(cairo_t* cr, const Character& c) {
    if (c.hair == Hair::None || c.face == FaceKind::Robot || c.face == FaceKind::Tiger) return;
    if (c.hair == Hair::Mohawk) {
        // The five spikes overlap and go into one path, so they are filled together as one crest.
        for (int i = 0; i < 5; ++i) {
            const double x = HEAD_X - 10 + i * 5;
            cairo_move_to(cr, x - 22, HEAD_Y - HEAD_RY + 20 - i * 8);
            cairo_line_to(cr, x + 10, HEAD_Y - HEAD_RY - 70 + i * 4);
            cairo_line_to(cr, x + 24, HEAD_Y - HEAD_RY + 30 - i * 6);
            cairo_close_path(cr);
        }
        FillOutlined(cr, c.hairColour, 4);
        return;
    }
    // A fringe across the forehead; styles differ in how far it falls.
    const double fall = c.hair == Hair::Short ? 40 : c.hair == Hair::Bob ? 75 : 55;
    // The middle of the fringe ends at HEAD_Y - HEAD_RY + fall - 10: y 162 for short hair, 197 for
    // a bob and 177 for the rest. The top edge peaks near 120, some 8 above the head, so no skin
    // shows over the hair.
    cairo_move_to(cr, HEAD_X - HEAD_RX - 4, HEAD_Y - 5);
    cairo_curve_to(cr, HEAD_X - HEAD_RX - 10, HEAD_Y - HEAD_RY * 1.45, HEAD_X + HEAD_RX + 10, HEAD_Y - HEAD_RY * 1.45,
                   HEAD_X + HEAD_RX + 4, HEAD_Y - 5);
    cairo_curve_to(cr, HEAD_X + HEAD_RX - 20, HEAD_Y - fall - 20, HEAD_X + 40, HEAD_Y - HEAD_RY + fall, HEAD_X - 10,
                   HEAD_Y - HEAD_RY + fall - 10);
    cairo_curve_to(cr, HEAD_X - 50, HEAD_Y - HEAD_RY + fall + 5, HEAD_X - HEAD_RX + 10, HEAD_Y - fall,
                   HEAD_X - HEAD_RX - 4, HEAD_Y - 5);
    cairo_close_path(cr);
    FillOutlined(cr, c.hairColour, 5);
}

// Draws a crescent with pointed ends; `width` is half its span. The lower curve sinks about 30 and
// the upper about 10, which leaves the brim some 20 thick in the middle.
void DrawBrim(cairo_t* cr, const Character& c, double y, double width) {
    cairo_move_to(cr, HEAD_X - width, y);
    cairo_curve_to(cr, HEAD_X - width * 0.6, y + 40, HEAD_X + width * 0.6, y + 40, HEAD_X + width, y);
    cairo_curve_to(cr, HEAD_X + width * 0.5, y + 14, HEAD_X - width * 0.5, y + 14, HEAD_X - width, y);
    cairo_close_path(cr);
    FillOutlined(cr, Shade(c.gear, 0.85));
}

// `rise` is the height of the control points, and the crown reaches three quarters of it: a cap
// with bottom 198 and rise 150 tops out at 85.5. At its base it is 8 wider than the head on each
// side, so it also covers the roots of the fringe.
void DrawDome(cairo_t* cr, const Character& c, double bottom, double rise) {
    cairo_move_to(cr, HEAD_X - HEAD_RX - 8, bottom);
    cairo_curve_to(cr, HEAD_X - HEAD_RX - 8, bottom - rise, HEAD_X + HEAD_RX + 8, bottom - rise, HEAD_X + HEAD_RX + 8,
                   bottom);
    cairo_close_path(cr);
    FillLit(cr, c.gear, bottom - rise, bottom);
}

// Comes last so that hats cover hair and brows. Within each case the order counts too: what is
// painted later hides the joins of what came before.
void DrawHeadgear(cairo_t* cr, const Character& c) {
    const double top = HEAD_Y - HEAD_RY;
    switch (c.headgear) {
        case Headgear::None: break;
        case Headgear::Cap:
            DrawDome(cr, c, HEAD_Y - 52, 150);
            DrawBrim(cr, c, HEAD_Y - 55, 125);
            Text(cr, std::string(1, c.logo), HEAD_X, HEAD_Y - 110, 56, c.gearTrim);
            // The button at y 88 sits on the crown of the dome, so it has to move if the dome's
            // rise is changed.
            Ellipse(cr, HEAD_X, HEAD_Y - 162, 10, 6);
            Set(cr, Shade(c.gear, 0.7));
            cairo_fill(cr);
            break;
        case Headgear::Visor:
            // A band between two similar curves with no dome, so the hair shows above it.
            cairo_move_to(cr, HEAD_X - HEAD_RX - 6, HEAD_Y - 56);
            cairo_curve_to(cr, HEAD_X - 60, HEAD_Y - 90, HEAD_X + 60, HEAD_Y - 90, HEAD_X + HEAD_RX + 6, HEAD_Y - 56);
            cairo_line_to(cr, HEAD_X + HEAD_RX + 6, HEAD_Y - 36);
            cairo_curve_to(cr, HEAD_X + 60, HEAD_Y - 66, HEAD_X - 60, HEAD_Y - 66, HEAD_X - HEAD_RX - 6, HEAD_Y - 36);
            cairo_close_path(cr);
            FillOutlined(cr, c.gear);
            DrawBrim(cr, c, HEAD_Y - 42, 120);
            break;
        case Headgear::Helmet:
            DrawDome(cr, c, HEAD_Y - 30, 205);
            // Ear flap, and the shine of the shell.
            Ellipse(cr, HEAD_X - HEAD_RX + 5, HEAD_Y + 5, 40, 55);
            FillLit(cr, c.gear, HEAD_Y - 50, HEAD_Y + 60);
            Ellipse(cr, HEAD_X - 40, HEAD_Y - 150, 32, 14);
            Set(cr, Rgb{1, 1, 1}, 0.45);
            cairo_fill(cr);
            // The brim follows the flap so that it lies over the flap's upper part.
            DrawBrim(cr, c, HEAD_Y - 38, 118);
            break;
        case Headgear::Viking:
            // The horns go first, and the dome then hides their roots.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, HEAD_X + side * 80, HEAD_Y - 110);
                cairo_curve_to(cr, HEAD_X + side * 150, HEAD_Y - 130, HEAD_X + side * 170, HEAD_Y - 190,
                               HEAD_X + side * 150, HEAD_Y - 240);
                cairo_curve_to(cr, HEAD_X + side * 140, HEAD_Y - 190, HEAD_X + side * 120, HEAD_Y - 160,
                               HEAD_X + side * 70, HEAD_Y - 150);
                cairo_close_path(cr);
                FillLit(cr, c.gearTrim, HEAD_Y - 240, HEAD_Y - 110);
            }
            DrawDome(cr, c, HEAD_Y - 60, 170);
            // The band covers the lower edge of the dome, and the nose guard after it starts
            // within the band.
            cairo_rectangle(cr, HEAD_X - HEAD_RX - 8, HEAD_Y - 78, 2 * HEAD_RX + 16, 22);
            FillOutlined(cr, Shade(c.gear, 0.8));
            cairo_rectangle(cr, HEAD_X - 10, HEAD_Y - 70, 20, 70);
            FillOutlined(cr, Shade(c.gear, 0.8));
            break;
        case Headgear::Cowboy:
            Ellipse(cr, HEAD_X, HEAD_Y - 80, 195, 34);
            FillOutlined(cr, c.gear);
            // The crown stands on the brim, and its top dips in the middle for the crease. The
            // hatband then goes over the lower part of the crown.
            cairo_move_to(cr, HEAD_X - 90, HEAD_Y - 85);
            cairo_curve_to(cr, HEAD_X - 95, HEAD_Y - 230, HEAD_X - 30, HEAD_Y - 200, HEAD_X, HEAD_Y - 185);
            cairo_curve_to(cr, HEAD_X + 30, HEAD_Y - 200, HEAD_X + 95, HEAD_Y - 230, HEAD_X + 90, HEAD_Y - 85);
            cairo_close_path(cr);
            FillLit(cr, c.gear, HEAD_Y - 230, HEAD_Y - 85);
            cairo_rectangle(cr, HEAD_X - 90, HEAD_Y - 115, 180, 22);
            Set(cr, c.gearTrim);
            cairo_fill(cr);
            break;
        case Headgear::Crown:
            cairo_move_to(cr, HEAD_X - 95, top + 20);
            // Five points stand 47.5 apart, the odd ones 25 lower, with a valley halfway between
            // neighbours. The last point has no valley after it, as the outline goes straight down
            // to the right corner.
            for (int i = 0; i <= 4; ++i) {
                const double x = HEAD_X - 95 + i * 47.5;
                cairo_line_to(cr, x, top - 60 + (i % 2) * 25);
                if (i < 4) cairo_line_to(cr, x + 23.75, top - 5);
            }
            cairo_line_to(cr, HEAD_X + 95, top + 20);
            cairo_close_path(cr);
            FillLit(cr, c.gear, top - 60, top + 20);
            for (int i = 0; i < 3; ++i) {
                Ellipse(cr, HEAD_X - 50 + i * 50, top + 2, 11, 11);
                FillOutlined(cr, c.gearTrim, 3);
            }
            break;
        case Headgear::Headband:
            cairo_move_to(cr, HEAD_X - HEAD_RX - 2, HEAD_Y - 62);
            cairo_curve_to(cr, HEAD_X - 50, HEAD_Y - 90, HEAD_X + 50, HEAD_Y - 90, HEAD_X + HEAD_RX + 2, HEAD_Y - 62);
            cairo_line_to(cr, HEAD_X + HEAD_RX + 2, HEAD_Y - 30);
            cairo_curve_to(cr, HEAD_X + 50, HEAD_Y - 58, HEAD_X - 50, HEAD_Y - 58, HEAD_X - HEAD_RX - 2, HEAD_Y - 30);
            cairo_close_path(cr);
            FillOutlined(cr, c.gear);
            // Knot tails.
            cairo_move_to(cr, HEAD_X + HEAD_RX, HEAD_Y - 50);
            cairo_line_to(cr, HEAD_X + HEAD_RX + 60, HEAD_Y - 20);
            cairo_line_to(cr, HEAD_X + HEAD_RX + 45, HEAD_Y + 5);
            cairo_close_path(cr);
            FillOutlined(cr, c.gear, 4);
            break;
        case Headgear::Beanie: DrawDome(cr, c, HEAD_Y - 50, 170); break;
        case Headgear::Antenna:
            // The mast starts at top + 12, just inside the robot's head, whose box begins at top +
            // 10, so no gap shows. The bulb then covers its upper end.
            cairo_move_to(cr, HEAD_X, top + 12);
            cairo_line_to(cr, HEAD_X, top - 50);
            cairo_set_line_width(cr, 10);
            Set(cr, Shade(c.skin, 0.5));
            cairo_stroke(cr);
            Ellipse(cr, HEAD_X, top - 60, 18, 18);
            FillOutlined(cr, c.eyes, 4);
            if (c.female) {
                for (int side : {-1, 1}) {
                    Ellipse(cr, HEAD_X + side * 22, top - 62, 18, 11);
                    FillOutlined(cr, Rgb{0.95, 0.3, 0.55}, 3);
                }
            }
            break;
        // Nothing to paint, as DrawHead gives the tiger face its ears.
        case Headgear::TigerEars: break;
        case Headgear::Mask:
            cairo_move_to(cr, HEAD_X - HEAD_RX - 4, HEAD_Y - 40);
            cairo_curve_to(cr, HEAD_X - 40, HEAD_Y - 60, HEAD_X + 40, HEAD_Y - 60, HEAD_X + HEAD_RX + 4, HEAD_Y - 40);
            cairo_line_to(cr, HEAD_X + HEAD_RX + 4, HEAD_Y + 14);
            cairo_curve_to(cr, HEAD_X + 40, HEAD_Y + 20, HEAD_X + 20, HEAD_Y + 12, HEAD_X, HEAD_Y + 2);
            cairo_curve_to(cr, HEAD_X - 20, HEAD_Y + 12, HEAD_X - 40, HEAD_Y + 20, HEAD_X - HEAD_RX - 4, HEAD_Y + 14);
            cairo_close_path(cr);
            // The eye shapes join the mask's own path, and the even-odd rule turns them into holes
            // through which the painted eyes show.
            for (int side : {-1, 1}) Ellipse(cr, HEAD_X + side * 42, HEAD_Y - 10, 26, 18);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            FillOutlined(cr, c.gear, 4);
            // The fill rule stays set on the context, so it is put back for whatever is filled
            // next.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            Text(cr, "H", HEAD_X, HEAD_Y - 120, 60, c.gearTrim);
            break;
    }
}

}  // namespace

Surface PaintAvatar(const Character& character, int size) {
    Surface surface = MakeSurface(size, size);
    Canvas cr(surface);
    cairo_scale(cr, size / 512.0, size / 512.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DrawBackdrop(cr, character);
    DrawBody(cr, character);
    DrawHairBack(cr, character);
    DrawHead(cr, character);
    DrawFace(cr, character);
    DrawHairFront(cr, character);
    DrawAccessories(cr, character);
    DrawHeadgear(cr, character);
    // Makes sure pending drawing has reached the pixels before a caller reads them directly.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace kovalt::assets
