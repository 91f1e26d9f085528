/*
 * Composes one PNG from three stacked blocks: pitch strips, ballers and backgrounds. The heights
 * are worked out first, because the surface must have its final size before anything is drawn.
 * Flow therefore runs twice for each tiled block, once without a context to measure and once to
 * draw, and both runs must get the same tiles.
 */
#include "tools/kovalt-assets/core/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kovalt::assets {

namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int MARGIN = 12;
constexpr int LABEL_HEIGHT = 18;

// The width and height are the size drawn on the sheet, not the picture's own.
struct Tile {
    Surface picture;
    std::string label;
    int width;
    int height;
};

void DrawLabel(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void DrawScaled(cairo_t* cr, const Surface& picture, double x, double y, double w, double h,
                cairo_filter_t filter = CAIRO_FILTER_GOOD) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The scale is set before the source, so the picture is stretched by it; save and restore keep
    // it from affecting later drawing.
    cairo_scale(cr, w / Width(picture), h / Height(picture));
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // The filter belongs to the current source pattern, so it has to follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Lays tiles out left to right, wrapping; returns the height used.
int Flow(cairo_t* cr, const std::vector<Tile>& tiles, int top) {
    int x = MARGIN, y = top, rowHeight = 0;
    for (const auto& tile : tiles) {
        // A row closes when the next tile would cross the right margin; its tallest tile decides
        // how far down the next row starts.
        if (x + tile.width > SHEET_WIDTH - MARGIN) {
            x = MARGIN;
            y += rowHeight + LABEL_HEIGHT + MARGIN;
            rowHeight = 0;
        }
        // A null context measures only: positions advance exactly as when drawing.
        if (cr != nullptr) {
            DrawScaled(cr, tile.picture, x, y + LABEL_HEIGHT, tile.width, tile.height);
            DrawLabel(cr, tile.label, x, y + LABEL_HEIGHT - 4);
        }
        x += tile.width + MARGIN;
        rowHeight = std::max(rowHeight, tile.height);
    }
    // Includes the margin below the last row, so the next block can start right at top plus this
    // value. One row of 128-pixel tiles takes 128 + 18 + 12 = 158.
    return tiles.empty() ? 0 : y + rowHeight + LABEL_HEIGHT + MARGIN - top;
}

// Only a strip's first picture is shown, scaled to the given height with its proportions kept: 300
// x 200 at height 150 becomes 225 wide. Strips without pictures get no tile.
std::vector<Tile> Tiles(const std::vector<ReviewStrip>& strips, int height) {
    std::vector<Tile> tiles;
    for (const auto& strip : strips) {
        if (strip.pictures.empty()) continue;
        const auto& first = strip.pictures.front();
        const int width = static_cast<int>(std::lround(height * static_cast<double>(Width(first)) / Height(first)));
        tiles.push_back({first, strip.label, width, height});
    }
    return tiles;
}

}  // namespace

void WriteContactSheet(const Generated& generated, const std::filesystem::path& file) {
    // Each pitch: its first frame at the frames' own size, then consecutive frames
    // at the size the game shows them, so the spin reads as it does in play.
    int stripsHeight = 0;
    for (const auto& strip : generated.pitchStrips)
        stripsHeight += (strip.frames.empty() ? 0 : Height(strip.frames.front())) + LABEL_HEIGHT + MARGIN;
    const auto ballers = Tiles(generated.ballers, 128);
    const auto backgrounds = Tiles(generated.backgrounds, 150);
    const int top = MARGIN + stripsHeight;
    const int ballersHeight = Flow(nullptr, ballers, top);
    const int backgroundsHeight = Flow(nullptr, backgrounds, top + ballersHeight);

    Surface sheet = MakeSurface(SHEET_WIDTH, top + ballersHeight + backgroundsHeight + MARGIN);
    Canvas cr(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    int y = MARGIN;
    for (const auto& strip : generated.pitchStrips) {
        if (strip.frames.empty()) continue;
        // Frames are taken as square: the height serves for both sides.
        const int full = Height(strip.frames.front());
        DrawLabel(cr, strip.label, MARGIN, y + LABEL_HEIGHT - 4);
        DrawScaled(cr, strip.frames.front(), MARGIN, y + LABEL_HEIGHT, full, full);
        int x = MARGIN + full + 2 * MARGIN;
        const int game = strip.gameSize;
        for (const auto& frame : strip.frames) {
            // Frames that would cross the margin are dropped. With 256-pixel frames and a game
            // size of 100, the row starts at x = 292 and twelve frames end at 1558, within the
            // limit of 1788.
            if (x + game > SHEET_WIDTH - MARGIN) break;
            // Plain bilinear, as the game's renderer scales a sprite.
            DrawScaled(cr, frame, x, y + LABEL_HEIGHT + (full - game) / 2, game, game, CAIRO_FILTER_BILINEAR);
            x += game + 6;
        }
        y += full + LABEL_HEIGHT + MARGIN;
    }
    // These tops repeat the ones used for measuring, so each block lands in the space reserved for
    // it.
    Flow(cr, ballers, top);
    Flow(cr, backgrounds, top + ballersHeight);
    cairo_surface_flush(sheet.get());
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the contact sheet " + file.string());
}

}  // namespace kovalt::assets
