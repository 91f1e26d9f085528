/*
 * Turns the RGBA bytes of sprites into SDL textures and keeps them across frames in two caches:
 * one holds a picture at its own size, the other a copy already resampled to a shown size with its
 * corners rounded. A lookup that hits stamps the entry with the current frame number. EndFrame
 * advances that number and drops stale entries from both caches, which own their textures.
 */
#include "platform/render/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log/log.h"

namespace kovalt {

namespace {
// Counted in EndFrame calls: an entry last used in frame 100 survives the sweep of frame 700 and
// goes in 701.
constexpr std::uint64_t kKeepUnusedFrames = 600;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : shaped_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

bool SpriteTextures::Opaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// Exactly four bytes per pixel must be present, so a 2x3 picture needs 24. The uploads and the
// sampling loops rely on this to stay inside rgba.
bool SpriteTextures::Valid(const Sprite& sprite) {
    const auto expected = static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * 4;
    return sprite.width > 0 && sprite.height > 0 && sprite.rgba.size() == expected;
}

SDL_Texture* SpriteTextures::GetShaped(const SpriteRef& sprite, int width, int height, float radius) {
    if (!sprite || width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    // The radius is cut to half the shorter side and rounded before it enters the key, so 7.6 and
    // 8.2 share one texture.
    const int r = static_cast<int>(std::lround(std::clamp(radius, 0.0f, std::min(width, height) / 2.0f)));
    auto key = std::make_tuple(sprite.get(), width, height, r);
    // The key is only an address, which a new sprite can get after an old one is freed. The weak
    // reference tells them apart, so the old picture is not shown for the new sprite.
    if (auto it = shaped_.find(key); it != shaped_.end() && it->second.sprite.lock() == sprite) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (!Valid(*sprite)) return Get(sprite);
    // Each output pixel averages the source pixels it covers (premultiplied, so
    // see-through edges do not darken), then the corners' coverage cuts its alpha.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float sx = static_cast<float>(sprite->width) / static_cast<float>(width);
    const float sy = static_cast<float>(sprite->height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Source rows y0 up to, but not including, y1 feed this output row. Shrinking 10 rows to 4
        // makes sy 2.5, so output row 1 averages rows 2 to 4. Enlarging 2 rows to 4 makes it 0.5,
        // and taking at least one row lets each source row serve two output rows.
        const int y0 = static_cast<int>(static_cast<float>(y) * sy);
        const int y1 = std::max(y0 + 1, std::min(sprite->height, static_cast<int>(static_cast<float>(y + 1) * sy)));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(static_cast<float>(x) * sx);
            const int x1 = std::max(x0 + 1, std::min(sprite->width, static_cast<int>(static_cast<float>(x + 1) * sx)));
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int v = y0; v < y1; ++v)
                for (int u = x0; u < x1; ++u, ++n) {
                    const std::uint8_t* p =
                        &sprite->rgba[(static_cast<std::size_t>(v) * static_cast<std::size_t>(sprite->width) +
                                       static_cast<std::size_t>(u)) *
                                      4];
                    const float a = p[3] / 255.0f;
                    acc[0] += p[0] * a;
                    acc[1] += p[1] * a;
                    acc[2] += p[2] * a;
                    acc[3] += a;
                }
            float coverage = 1;
            if (r > 0) {
                // The nearest point of the rectangle inset by r is the centre to measure from.
                // With r = 5, the pixel at the very corner is about 6.4 away and gets no coverage,
                // while one on a straight edge is 4.5 away and keeps all of it.
                const float cx =
                    std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(r), static_cast<float>(width - r));
                const float cy =
                    std::clamp(static_cast<float>(y) + 0.5f, static_cast<float>(r), static_cast<float>(height - r));
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                coverage = std::clamp(static_cast<float>(r) + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            }
            std::uint8_t* q =
                &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            const float alpha = n ? acc[3] / static_cast<float>(n) : 0;
            // Dividing by the summed alpha undoes the premultiplying: an opaque red pixel averaged
            // with a clear one stays full red at half alpha.
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint8_t>(acc[3] > 0 ? std::clamp(acc[c] / acc[3], 0.0f, 255.0f) : 0);
            q[3] = static_cast<std::uint8_t>(std::lround(alpha * coverage * 255));
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, out.data(), width * 4);
        SDL_SetTextureBlendMode(texture, Opaque(out) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Made at the shown size, so the nearest pixel is the right one, and the cheapest to find.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    // A leftover entry of a freed sprite at the same address may sit here, so its texture is
    // destroyed before being replaced.
    auto& entry = shaped_[key];
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = Shaped{sprite, texture, frame_};
    return texture;
}

SDL_Texture* SpriteTextures::Get(const SpriteRef& sprite) {
    if (!sprite) return nullptr;
    auto it = entries_.find(sprite.get());
    // A picture whose pixels came (or went) since it was last drawn is made again.
    if (it != entries_.end() && it->second.sprite.lock() == sprite &&
        (it->second.texture != nullptr) == Valid(*sprite)) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (it != entries_.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }

    SDL_Texture* texture = nullptr;
    if (sprite->rgba.empty() && sprite->width == 0) {
        // A picture whose pixels are not loaded yet shows nothing, quietly.
    } else if (!Valid(*sprite)) {
        log::Warning("Render: sprite \"{}\" has {} bytes for {}x{} pixels; not drawn", sprite->name,
                     sprite->rgba.size(), sprite->width, sprite->height);
    } else {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite->width,
                                    sprite->height);
        if (!texture) {
            log::Warning("Render: no texture for sprite \"{}\": {}", sprite->name, SDL_GetError());
        } else {
            SDL_UpdateTexture(texture, nullptr, sprite->rgba.data(), sprite->width * 4);
            // Pictures without transparency are copied, not blended (much cheaper in software).
            SDL_SetTextureBlendMode(texture, Opaque(sprite->rgba) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
    }
    // A sprite that cannot be drawn is remembered too, so it is not retried every frame.
    entries_[sprite.get()] = Entry{sprite, texture, frame_};
    return texture;
}

// Call this once the frame's drawing is done, since it can destroy textures that Get and GetShaped
// handed out. Entries whose sprite is gone or has emptied its pixels are dropped whatever their
// age.
void SpriteTextures::EndFrame() {
    ++frame_;
    auto sweep = [this](auto& entries) {
        for (auto it = entries.begin(); it != entries.end();) {
            auto sprite = it->second.sprite.lock();
            if (!sprite || sprite->rgba.empty() || frame_ - it->second.lastUsed > kKeepUnusedFrames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(entries_);
    sweep(shaped_);
}

}  // namespace kovalt
