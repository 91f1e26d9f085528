/*
 * Draws rectangles, outlines, arrows and textures through an SDL renderer, from float rectangles
 * and colours whose channels run from 0 to 1. OutlineRect is built from FillRect, and Channel
 * turns colours into the bytes SDL takes. FillRect leaves the renderer's draw colour and blend
 * mode changed, and DrawTexture leaves its tint on the texture.
 */
#include "platform/render/render_primitives.h"

#include <algorithm>
#include <cmath>

namespace kovalt::render {

namespace {
// Clamped first, since a value above 1 would wrap around in a Uint8. 0.5 gives 127.5, rounded to
// 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_FRect ToF(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void FillRect(SDL_Renderer* renderer, const ScreenRect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    // Opaque fills need no blending, which software renderers do pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_FRect r = ToF(rect);
    SDL_RenderFillRectF(renderer, &r);
}

void OutlineRect(SDL_Renderer* renderer, const ScreenRect& r, Color color, float t) {
    FillRect(renderer, {r.x, r.y, r.w, t}, color);
    FillRect(renderer, {r.x, r.y + r.h - t, r.w, t}, color);
    // The side bars leave out the corners, so a see-through colour is not laid there twice. An
    // outline 40 high and 4 thick has side bars 32 high; if nothing is left between top and
    // bottom, FillRect skips them.
    FillRect(renderer, {r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect(renderer, {r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void FillArrowDown(SDL_Renderer* renderer, const ScreenRect& r, Color color) {
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    const float side = std::min(r.w, r.h);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    // The arrow is twice as wide as it is high: a 40 x 20 rectangle gives one of 20 x 10.
    SDL_Vertex v[3] = {{{cx - side / 2, cy - side / 4}, c, {0, 0}},
                       {{cx + side / 2, cy - side / 4}, c, {0, 0}},
                       {{cx, cy + side / 4}, c, {0, 0}}};
    SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
}

// Rounds outwards so that partly covered pixels stay in: x 10.4 and width 5.2 end at 15.6, giving
// left 10 and width 6.
SDL_Rect Covering(const ScreenRect& r) {
    int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    int right = static_cast<int>(std::ceil(r.x + r.w)), bottom = static_cast<int>(std::ceil(r.y + r.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const ScreenRect& rect,
                 Color tint) {
    if (!texture || rect.w <= 0 || rect.h <= 0) return;
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_FRect dst = ToF(rect);
    // An opaque picture drawn see-through blends for this once.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    const bool blendOnce = mode == SDL_BLENDMODE_NONE && tint.a < 1;
    if (blendOnce) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer, texture, source, &dst);
    // Put back so that later opaque draws of this texture go without blending again.
    if (blendOnce) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// Tries the full width first. A square in 200 x 100 would be 200 high, so it becomes 100 x 100,
// moved 50 to the right.
ScreenRect FitAspect(const ScreenRect& r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    float w = r.w, h = r.w / aspect;
    if (h > r.h) {
        h = r.h;
        w = r.h * aspect;
    }
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

}  // namespace kovalt::render
