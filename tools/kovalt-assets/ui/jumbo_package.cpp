/*
 * Builds the sprites of one package: a background, answer faces with their frame, two calls and a
 * sponsor card. Plan pairs each sprite name with a function that paints it, and nothing is painted
 * until AddJumboPackage runs that list through ParallelFor and encodes the results as PNG. The
 * finished images are then added to the package one after another, in the order of the plan. The
 * painters work directly in pixels and share the colours and sizes below.
 */
#include "tools/kovalt-assets/ui/jumbo_package.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/core/drawing.h"
#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/ui/field_painter.h"

namespace kovalt::assets {

namespace {

constexpr const char* PACKAGE = "jumbo";
constexpr const char* DISPLAY = "Bebas Neue";

// Splits 0xRRGGBB into parts from 0 to 1: 0xFFC20E gives 255, 194 and 14, so about 1.0, 0.76 and
// 0.05.
constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
constexpr Rgb NIGHT = Hex(0x0B1630), NAVY = Hex(0x16264D), CHALK = Hex(0xF5F7FA), GOLD = Hex(0xFFC20E),
              // Hit and strike deepened until chalk words on them read at 4.5:1.
    HIT_DEEP = Hex(0x1C7A4A), STRIKE_DEEP = Hex(0xB3262A);

// The answer faces match the scene's cards: 408 by 600, the ball in the upper half.
constexpr int CARD_W = 408, CARD_H = 600, BORDER_PAD = 24;
constexpr int CALL_W = 1200, CALL_H = 840;
constexpr int SPONSOR_W = 1376, SPONSOR_H = 496;

// Skips softball spins, so a pitch listed for both games gives the baseball one. The result refers
// to an element of what PitchSpins() returns and must not outlive it. A pitch without a match
// throws.
const PitchSpin& SpinOf(PitchKey pitch) {
    for (const auto& spin : PitchSpins())
        if (spin.pitch == pitch && !spin.softball) return spin;
    throw std::runtime_error("jumbo: no spin for a pitch of the fan game");
}

void DrawBall(cairo_t* cr, PitchKey pitch, double cx, double cy, int size) {
    Surface ball = BallModels::Get().RenderStill(SpinOf(pitch), size);
    // The ball is rendered at its final size and drawn unscaled, with its centre at (cx, cy).
    // Cairo holds its own reference to the source surface, so the local one may go at the end of
    // this function.
    cairo_set_source_surface(cr, ball.get(), cx - size / 2.0, cy - size / 2.0);
    cairo_paint(cr);
}

// The night stadium: the game's major-league field, its stands and lights,
// with the night laid over it so the screens' words read on top.
Surface PaintBackground() {
    FieldLook look;
    look.name = "jumbo";
    look.skyTop = Hex(0x050a1c);
    look.skyBottom = Hex(0x1a2a5a);
    look.standRows = 14;
    look.lights = true;
    look.scoreboard = true;
    look.grass = Hex(0x2f7f3a);
    look.dirt = Hex(0xb8794a);
    look.fence = Hex(0x1f5a32);
    look.crowd = Hex(0x3a5ac4);
    look.banner = "KOVALT";
    // The field is drawn for a tall screen; the band with the stands and the lights fills this wide one.
    const int fieldH = 1920 * 16 / 9;
    Surface field = PaintField(look, 1920, fieldH);
    Surface s = MakeSurface(1920, 1080);
    Canvas cr(s);
    // fieldH is 3413 after integer division, so the picture moves up by about 614 pixels and the
    // screen shows rows 614 to 1694 of the field.
    cairo_set_source_surface(cr, field.get(), 0, -fieldH * 0.18);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, 1920, 1080);
    Set(cr, NIGHT, 0.62);
    cairo_fill(cr);
    cairo_surface_flush(s.get());
    return s;
}

// A rounded panel of the whole surface, its outline inside the edge.
void Panel(cairo_t* cr, const Surface& s, double inset, double radius, const Rgb& fill, const Rgb& outline,
           double line) {
    RoundedRect(cr, inset, inset, Width(s) - 2 * inset, Height(s) - 2 * inset, radius);
    Set(cr, fill);
    cairo_fill_preserve(cr);
    Set(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

Surface PaintAnswerFace(PitchKey pitch) {
    Surface s = MakeSurface(CARD_W, CARD_H);
    Canvas cr(s);
    Panel(cr, s, 4, 32, NAVY, GOLD, 6);
    DrawBall(cr, pitch, CARD_W / 2.0, 190, 300);
    cairo_surface_flush(s.get());
    return s;
}

Surface PaintAnswerBorder() {
    const int w = CARD_W + 2 * BORDER_PAD, h = CARD_H + 2 * BORDER_PAD;
    Surface s = MakeSurface(w, h);
    Canvas cr(s);
    // The stroke of 20 around an inset of 10 covers the outer 20 pixels. The card starts at
    // BORDER_PAD, 24, which leaves a gap of 4 between card and frame; the middle isn't filled.
    RoundedRect(cr, 10, 10, w - 20, h - 20, 44);
    Set(cr, GOLD);
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    cairo_surface_flush(s.get());
    return s;
}

enum class Mark { Tick, Cross };

// A call the whole stadium reads: its colour, its mark and its word.
Surface PaintCall(const std::string& word, const std::string& caption, const Rgb& colour, Mark mark) {
    Surface s = MakeSurface(CALL_W, CALL_H);
    Canvas cr(s);
    Panel(cr, s, 12, 48, colour, CHALK, 12);

    const double mx = CALL_W / 2.0, my = 250, r = 150;
    Ellipse(cr, mx, my, r, r);
    Set(cr, CHALK);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 40);
    Set(cr, colour);
    if (mark == Mark::Tick) {
        cairo_move_to(cr, mx - 80, my + 5);
        cairo_line_to(cr, mx - 20, my + 65);
        cairo_line_to(cr, mx + 85, my - 60);
    } else {
        // Two separate lines in one path. Their ends lie about 92 from the centre, and the round
        // caps add 20, so the cross stays within the disc of radius 150.
        cairo_move_to(cr, mx - 65, my - 65);
        cairo_line_to(cr, mx + 65, my + 65);
        cairo_move_to(cr, mx + 65, my - 65);
        cairo_line_to(cr, mx - 65, my + 65);
    }
    cairo_stroke(cr);

    Text(cr, word, mx, 540, 260, CHALK, DISPLAY);
    Text(cr, caption, mx, 710, 88, CHALK, DISPLAY);
    cairo_surface_flush(s.get());
    return s;
}

// The card shown when the operator gives no picture of their own.
Surface PaintSponsorCard() {
    Surface s = MakeSurface(SPONSOR_W, SPONSOR_H);
    Canvas cr(s);
    RoundedRect(cr, 0, 0, SPONSOR_W, SPONSOR_H, 32);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, SPONSOR_H);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.10, 0.17, 0.36);
    cairo_pattern_add_color_stop_rgb(sky, 1, NIGHT.r, NIGHT.g, NIGHT.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this releases ours.
    cairo_pattern_destroy(sky);
    DrawBall(cr, PitchKey::BB4Seam, 260, SPONSOR_H / 2.0, 360);
    Text(cr, "KOVALT", 860, 200, 220, GOLD, DISPLAY);
    Text(cr, "PITCH RECOGNITION TRAINING", 860, 350, 64, CHALK, DISPLAY);
    cairo_surface_flush(s.get());
    return s;
}

// A sprite's name and the work that makes it, kept apart so that the work can run later on another
// thread.
struct Picture {
    std::string name;
    std::function<Surface()> paint;
};

std::vector<Picture> Plan() {
    std::vector<Picture> p;
    p.push_back({"background", PaintBackground});
    const std::pair<PitchKey, const char*> faces[] = {{PitchKey::BB2Seam, "answer-twoseamfb"},
                                                      {PitchKey::BB4Seam, "answer-fourseamfb"},
                                                      {PitchKey::BBSlider, "answer-slider"},
                                                      {PitchKey::BBCurveball, "answer-curveball"}};
    for (const auto& [pitch, name] : faces) {
        // A lambda can't capture a structured binding in C++17, hence the plain copy. It is
        // captured by value because the loop and the faces array are gone by the time the picture
        // is painted.
        const PitchKey key = pitch;
        p.push_back({name, [key] { return PaintAnswerFace(key); }});
    }
    p.push_back({"answer-selected", PaintAnswerBorder});
    p.push_back({"strike", [] { return PaintCall("STRIKE!", "WRONG PITCH", STRIKE_DEEP, Mark::Cross); }});
    p.push_back({"win", [] { return PaintCall("RIGHT CALL!", "THE CROWD NAILED IT", HIT_DEEP, Mark::Tick); }});
    p.push_back({"sponsor-card", PaintSponsorCard});
    return p;
}

}  // namespace

void AddJumboPackage(Generated& out) {
    const auto plan = Plan();
    std::vector<std::vector<std::uint8_t>> png(plan.size());
    ParallelFor(static_cast<int>(plan.size()), [&](int i) {
        // Each job writes just the slot of its own index, and the vector already has its full
        // size, so no lock is needed. The painters may run at the same time and must not change
        // shared state.
        png[static_cast<std::size_t>(i)] = EncodePng(plan[static_cast<std::size_t>(i)].paint());
    });
    auto& package = out.Package(PACKAGE);
    // Adding happens after the parallel part, so the sprite order doesn't depend on which job
    // finished first.
    for (std::size_t i = 0; i < plan.size(); ++i) package.AddSprite(plan[i].name, std::move(png[i]));
}

}  // namespace kovalt::assets
