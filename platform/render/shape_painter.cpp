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

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Clamped(float radius, const ScreenRect& rect) {
    return std::clamp(radius, 0.0f, std::min({rect.w / 2, rect.h / 2, static_cast<float>(kMaxRadius)}));
}

}  // namespace

ShapePainter::~ShapePainter() {
    for (auto& [key, slices] : textures_)
        if (slices.texture) SDL_DestroyTexture(slices.texture);
}

const ShapePainter::Slices& ShapePainter::Get(Kind kind, int radius, int width) {
    auto key = std::make_tuple(kind, radius, width);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    Slices slices;
    slices.corner = kind == Kind::Blur ? radius + width : std::max(radius, 1);
    const int side = 2 * slices.corner + 1;
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    const float centre = static_cast<float>(slices.corner);
    const float r = static_cast<float>(std::max(radius, 0));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance from the edge of a circle of the radius round the middle pixel
            // (negative inside): stretched, its middle row and column are the straight edges.
            const float dx = std::abs(static_cast<float>(x) - centre), dy = std::abs(static_cast<float>(y) - centre);
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            float a = 0;
            switch (kind) {
                case Kind::Fill: a = Coverage(d); break;
                case Kind::Ring: a = Coverage(d) * (1 - Coverage(d + static_cast<float>(width))); break;
                case Kind::Blur: {
                    const float t = std::clamp((d + static_cast<float>(width) * 0.5f) / (static_cast<float>(width) * 1.5f), 0.0f, 1.0f);
                    a = (1 - t) * (1 - t);
                    break;
                }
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

void ShapePainter::DrawNine(const Slices& s, const ScreenRect& r, Color color, bool fillMiddle) {
    if (!s.texture) return;
    SDL_SetTextureColorMod(s.texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(s.texture, Channel(color.a));
    const int c = s.corner;
    const float cf = static_cast<float>(c);
    const float innerW = std::max(0.0f, r.w - 2 * cf), innerH = std::max(0.0f, r.h - 2 * cf);
    // Pieces are cut to the clip here: SDL's software renderer drops a stretched
    // copy that reaches past its clip instead of cutting it.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &clip);
    auto copy = [&](SDL_Rect src, float x, float y, float w, float h) {
        if (w <= 0 || h <= 0) return;
        SDL_FRect dst{x, y, w, h};
        if (clipped) {
            const float left = std::max(x, static_cast<float>(clip.x)), top = std::max(y, static_cast<float>(clip.y));
            const float right = std::min(x + w, static_cast<float>(clip.x + clip.w));
            const float bottom = std::min(y + h, static_cast<float>(clip.y + clip.h));
            if (right <= left || bottom <= top) return;
            const float sx = static_cast<float>(src.w) / w, sy = static_cast<float>(src.h) / h;
            SDL_Rect cut{src.x + static_cast<int>((left - x) * sx), src.y + static_cast<int>((top - y) * sy),
                         std::max(1, static_cast<int>(std::ceil((right - left) * sx))),
                         std::max(1, static_cast<int>(std::ceil((bottom - top) * sy)))};
            cut.w = std::min(cut.w, src.x + src.w - cut.x);
            cut.h = std::min(cut.h, src.y + src.h - cut.y);
            src = cut;
            dst = {left, top, right - left, bottom - top};
        }
        SDL_RenderCopyF(renderer_, s.texture, &src, &dst);
    };
    const float left = r.x, top = r.y, right = r.x + r.w - cf, bottom = r.y + r.h - cf;
    copy({0, 0, c, c}, left, top, cf, cf);
    copy({c + 1, 0, c, c}, right, top, cf, cf);
    copy({0, c + 1, c, c}, left, bottom, cf, cf);
    copy({c + 1, c + 1, c, c}, right, bottom, cf, cf);
    copy({c, 0, 1, c}, left + cf, top, innerW, cf);
    copy({c, c + 1, 1, c}, left + cf, bottom, innerW, cf);
    copy({0, c, c, 1}, left, top + cf, cf, innerH);
    copy({c + 1, c, c, 1}, right, top + cf, cf, innerH);
    if (fillMiddle) render::FillRect(renderer_, {left + cf, top + cf, innerW, innerH}, color);
}

void ShapePainter::Fill(const ScreenRect& rect, float radius, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    if (r < 1) return render::FillRect(renderer_, rect, color);
    DrawNine(Get(Kind::Fill, r, 0), rect, color, true);
}

void ShapePainter::Outline(const ScreenRect& rect, float radius, float thickness, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0 || thickness <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    const int t = std::max(1, static_cast<int>(std::lround(thickness)));
    if (r < 1) return render::OutlineRect(renderer_, rect, color, static_cast<float>(t));
    DrawNine(Get(Kind::Ring, r, t), rect, color, false);
}

void ShapePainter::Shadow(const ScreenRect& rect, float radius, float scale, float alpha) {
    if (rect.w <= 0 || rect.h <= 0 || alpha <= 0) return;
    const int r = static_cast<int>(std::lround(Clamped(radius, rect)));
    const int blur = std::max(2, static_cast<int>(std::lround(kShadowBlur * scale)));
    const float b = static_cast<float>(blur);
    const ScreenRect cast{rect.x - b, rect.y - b + kShadowDrop * scale, rect.w + 2 * b, rect.h + 2 * b};
    DrawNine(Get(Kind::Blur, r, blur), cast, {0, 0, 0, kShadowAlpha * alpha}, true);
}

}  // namespace kovalt
