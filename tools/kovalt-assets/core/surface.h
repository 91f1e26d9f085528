#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace kovalt::assets {

// A Cairo image surface (premultiplied ARGB32), shared and freed with its last owner.
using Surface = std::shared_ptr<cairo_surface_t>;

Surface MakeSurface(int width, int height);

// A drawing context on a surface, freed at scope end.
class Canvas {
public:
    explicit Canvas(const Surface& surface);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();
    cairo_t* operator*() const { return cr_; }
    operator cairo_t*() const { return cr_; }

private:
    cairo_t* cr_;
};

// A new `width` by `height` surface and a drawing context on it, in units where it is `designWidth`
// wide, with round joins and caps; FinishDrawing frees the context and flushes the surface.
Surface StartDrawing(int width, int height, double designWidth, cairo_t*& cr);
Surface FinishDrawing(Surface surface, cairo_t* cr);

// PNG bytes of the surface; the same pixels always give the same bytes.
std::vector<std::uint8_t> EncodePng(const Surface& surface);

int Width(const Surface& surface);
int Height(const Surface& surface);

}  // namespace kovalt::assets
