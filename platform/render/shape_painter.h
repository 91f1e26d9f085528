#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

// Rounded panels, outlines and soft shadows in device pixels. Panels and
// outlines are four corners from one small white texture per radius (made once
// and kept) and plain rectangles between them; a shadow is one texture per
// size, made once. A frame costs a few copies and fills, never a per-pixel pass
// or a stretched copy (which SDL's software renderer does slowly).
class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;
    ~ShapePainter();

    // Radii above half the shorter side are cut to it (a circle).
    void Fill(const ScreenRect& rect, float radius, Color color);
    void Outline(const ScreenRect& rect, float radius, float thickness, Color color);
    // The soft shadow a panel of this shape casts below it; `scale` is device pixels a canvas pixel.
    // Under an opaque panel only the rim that shows round it is drawn: blending the whole
    // shadow under a large card cost more than the rest of the frame.
    enum class Under { SeeThrough, Opaque };
    void Shadow(const ScreenRect& rect, float radius, float scale, float alpha = 1, Under under = Under::SeeThrough);
    std::size_t CachedTextures() const { return textures_.size(); }

private:
    enum class Kind { Fill, Ring };
    struct Slices {
        SDL_Texture* texture = nullptr;
        int corner = 0;  // the side of a corner piece; the texture is 2 * corner + 1 wide
    };

    const Slices& Get(Kind kind, int radius, int width);
    void DrawCorners(const Slices& slices, const ScreenRect& rect, Color color);

    SDL_Renderer* renderer_;
    std::map<std::tuple<Kind, int, int>, Slices> textures_;
    std::map<std::tuple<int, int, int, int>, SDL_Texture*> shadows_;
};

}  // namespace kovalt
