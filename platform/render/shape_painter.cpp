#include "platform/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/render_primitives.h"

namespace kovalt {

namespace {

constexpr int kMaxRadius = 512;
// The shadow: how far it blurs and how far below the panel it falls, in canvas pixels.
constexpr float kShadowBlur = 18;
constexpr float kShadowDrop = 10;
constexpr float kShadowAlpha = 0.45f;
// How far inside its edge a panel's picture is taken to be solid.
constexpr float kSolidInset = 4;
// Shadow textures kept at once; past it they are all made again as needed.
constexpr std::size_t kMaxShadows = 64;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Edges on whole device pixels, so the pieces of a shape meet without a seam (a fill's
// width and position rounded apart left a pixel column bare off the grid).
ScreenRect Snapped(const ScreenRect& r) {
    const float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

float Clamped(float radius, const ScreenRect& rect) {
    return std::clamp(radius, 0.0f, std::min({rect.w / 2, rect.h / 2, static_cast<float>(kMaxRadius)}));
}

}  // namespace

ShapePainter::~ShapePainter() {
    for (auto& [key, slices] : textures_)
        if (slices.texture) SDL_DestroyTexture(slices.texture);
    for (auto& [key, texture] : shadows_)
        if (texture) SDL_DestroyTexture(texture);
}

const ShapePainter::Slices& ShapePainter::Get(Kind kind, int radius, int width) {
    auto key = std::make_tuple(kind, radius, width);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    Slices slices;
    slices.corner = std::max(radius, 1);
    const int side = 2 * slices.corner + 1;
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    const float centre = static_cast<float>(slices.corner);
    const float r = static_cast<float>(std::max(radius, 0));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the edge of a circle of the radius round the middle pixel
            // (negative inside); its quarters are the corners.
            const float dx = std::abs(static_cast<float>(x) - centre), dy = std::abs(static_cast<float>(y) - centre);
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            float a = 0;
            switch (kind) {
                case Kind::Fill: a = Coverage(d); break;
                case Kind::Ring: a = Coverage(d) * (1 - Coverage(d + static_cast<float>(width))); break;
            }
            pixels[static_cast<std::size_t>(y * side + x)] = (static_cast<Uint32>(Channel(a)) << 24) | 0x00FFFFFFu;
        }
    }
    slices.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (slices.texture) {
        SDL_UpdateTexture(slices.texture, nullptr, pixels.data(), side * 4);
        SDL_SetTextureBlendMode(slices.texture, SDL_BLENDMODE_BLEND);
    }
    return textures_.emplace(key, slices).first->second;
}

void ShapePainter::DrawCorners(const Slices& s, const ScreenRect& r, Color color) {
    if (!s.texture) return;
    SDL_SetTextureColorMod(s.texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(s.texture, Channel(color.a));
    const int c = s.corner;
    const float cf = static_cast<float>(c);
    const SDL_Rect sources[4] = {{0, 0, c, c}, {c + 1, 0, c, c}, {0, c + 1, c, c}, {c + 1, c + 1, c, c}};
    const SDL_FRect targets[4] = {{r.x, r.y, cf, cf},
                                  {r.x + r.w - cf, r.y, cf, cf},
                                  {r.x, r.y + r.h - cf, cf, cf},
                                  {r.x + r.w - cf, r.y + r.h - cf, cf, cf}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopyF(renderer_, s.texture, &sources[i], &targets[i]);
}

void ShapePainter::Fill(const ScreenRect& shown, float radius, Color color) {
    const ScreenRect rect = Snapped(shown);
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    if (r < 1) return render::FillRect(renderer_, rect, color);
    // Corners from the texture, the straight parts as plain rectangles: SDL's
    // software renderer stretches a texture far slower than it fills.
    const Slices& slices = Get(Kind::Fill, r, 0);
    DrawCorners(slices, rect, color);
    const float c = static_cast<float>(slices.corner);
    render::FillRect(renderer_, {rect.x + c, rect.y, rect.w - 2 * c, rect.h}, color);
    render::FillRect(renderer_, {rect.x, rect.y + c, c, rect.h - 2 * c}, color);
    render::FillRect(renderer_, {rect.x + rect.w - c, rect.y + c, c, rect.h - 2 * c}, color);
}

void ShapePainter::Outline(const ScreenRect& shown, float radius, float thickness, Color color) {
    const ScreenRect rect = Snapped(shown);
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0 || thickness <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    const int t = std::max(1, static_cast<int>(std::lround(thickness)));
    if (r < 1) return render::OutlineRect(renderer_, rect, color, static_cast<float>(t));
    const Slices& slices = Get(Kind::Ring, r, t);
    DrawCorners(slices, rect, color);
    const float c = static_cast<float>(slices.corner), tf = static_cast<float>(t);
    render::FillRect(renderer_, {rect.x + c, rect.y, rect.w - 2 * c, tf}, color);
    render::FillRect(renderer_, {rect.x + c, rect.y + rect.h - tf, rect.w - 2 * c, tf}, color);
    render::FillRect(renderer_, {rect.x, rect.y + c, tf, rect.h - 2 * c}, color);
    render::FillRect(renderer_, {rect.x + rect.w - tf, rect.y + c, tf, rect.h - 2 * c}, color);
}

void ShapePainter::Shadow(const ScreenRect& shown, float radius, float scale, float alpha, Under under) {
    const ScreenRect rect = Snapped(shown);
    if (rect.w <= 0 || rect.h <= 0 || alpha <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    const int blur = std::max(2, static_cast<int>(std::lround(kShadowBlur * scale)));
    const float b = static_cast<float>(blur);
    const int w = static_cast<int>(std::lround(rect.w)), h = static_cast<int>(std::lround(rect.h));
    // One texture per shadow size, copied whole and unscaled each frame.
    auto key = std::make_tuple(w, h, r, blur);
    auto it = shadows_.find(key);
    if (it == shadows_.end()) {
        const int tw = w + 2 * blur, th = h + 2 * blur;
        std::vector<Uint32> pixels(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
        const float hx = static_cast<float>(w) / 2 - static_cast<float>(r),
                    hy = static_cast<float>(h) / 2 - static_cast<float>(r);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const float px = std::abs(static_cast<float>(x) + 0.5f - static_cast<float>(tw) / 2) - hx;
                const float py = std::abs(static_cast<float>(y) + 0.5f - static_cast<float>(th) / 2) - hy;
                const float d =
                    std::sqrt(std::max(px, 0.0f) * std::max(px, 0.0f) + std::max(py, 0.0f) * std::max(py, 0.0f)) +
                    std::min(std::max(px, py), 0.0f) - static_cast<float>(r);
                const float t = std::clamp((d + b * 0.5f) / (b * 1.5f), 0.0f, 1.0f);
                pixels[static_cast<std::size_t>(y * tw + x)] =
                    static_cast<Uint32>(Channel(kShadowAlpha * (1 - t) * (1 - t))) << 24;
            }
        // Black with its alpha baked in, in the canvas's own pixel format: a copy that needs no
        // modulation takes SDL's fast blending path in software.
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), tw * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        if (shadows_.size() > kMaxShadows) {
            for (auto& [k, t] : shadows_)
                if (t) SDL_DestroyTexture(t);
            shadows_.clear();
        }
        it = shadows_.emplace(key, texture).first;
    }
    if (!it->second) return;
    SDL_SetTextureAlphaMod(it->second, Channel(alpha));
    const float left = rect.x - b, top = rect.y - b + std::round(kShadowDrop * scale);
    const int tw = w + 2 * blur, th = h + 2 * blur;
    auto copy = [&](int x, int y, int pw, int ph) {
        if (pw <= 0 || ph <= 0) return;
        const SDL_Rect source{x, y, pw, ph};
        const SDL_FRect target{left + static_cast<float>(x), top + static_cast<float>(y), static_cast<float>(pw),
                               static_cast<float>(ph)};
        SDL_RenderCopyF(renderer_, it->second, &source, &target);
    };
    // Where the panel lies in the texture (it falls short of the shadow's top by the drop),
    // less a margin for a picture's soft edge.
    const int inset = std::max(1, static_cast<int>(std::lround(kSolidInset * scale)));
    const int xL = blur + inset, xR = blur + w - inset;
    const int yT = std::max(0, blur - static_cast<int>(std::lround(kShadowDrop * scale))) + inset;
    const int yB = std::min(yT + h - 2 * inset, th);
    const int c = std::max(r - inset, 0);
    if (under == Under::SeeThrough || xR - xL <= 2 * c || yB - yT <= 2 * c) return copy(0, 0, tw, th);
    // The rim is what lies outside the panel's cross (its full width between the corners'
    // rows and its full height between the corners' columns), in eight unscaled pieces.
    copy(0, 0, tw, yT);
    copy(0, yB, tw, th - yB);
    for (const auto& [from, to, rim] :
         {std::tuple{yT, yT + c, c}, std::tuple{yT + c, yB - c, 0}, std::tuple{yB - c, yB, c}}) {
        copy(0, from, xL + rim, to - from);
        copy(xR - rim, from, tw - (xR - rim), to - from);
    }
}

}  // namespace kovalt
