/*
 * Wraps Cairo image surfaces in shared ownership and encodes them as PNG in memory. Drawing goes
 * either through a Canvas, which frees its context by scope, or through a StartDrawing and
 * FinishDrawing pair, where the caller carries the raw context between the two calls.
 */
#include "tools/kovalt-assets/core/surface.h"

#include <stdexcept>

namespace kovalt::assets {

Surface StartDrawing(int width, int height, double designWidth, cairo_t*& cr) {
    Surface surface = MakeSurface(width, height);
    cr = cairo_create(surface.get());
    // One factor serves both axes, so shapes keep their proportions. At width 256 and designWidth
    // 512 it is 0.5, and a height of 128 pixels spans 256 units.
    const double s = width / designWidth;
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return surface;
}

Surface FinishDrawing(Surface surface, cairo_t* cr) {
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

Surface MakeSurface(int width, int height) {
    cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure, such as a negative size, through the status of the returned surface
    // and not through a null pointer.
    if (cairo_surface_status(raw) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a picture surface");
    return Surface(raw, cairo_surface_destroy);
}

Canvas::Canvas(const Surface& surface) : cr_(cairo_create(surface.get())) {}

Canvas::~Canvas() { cairo_destroy(cr_); }

std::vector<std::uint8_t> EncodePng(const Surface& surface) {
    cairo_surface_flush(surface.get());
    std::vector<std::uint8_t> bytes;
    // Cairo hands over the PNG in pieces, and this appends them in order. It captures nothing, so
    // it converts to the C callback type; the vector travels through closure.
    auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), write, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

int Width(const Surface& surface) { return cairo_image_surface_get_width(surface.get()); }

int Height(const Surface& surface) { return cairo_image_surface_get_height(surface.get()); }

}  // namespace kovalt::assets
