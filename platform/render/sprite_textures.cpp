#include "platform/render/sprite_textures.h"

#include "platform/log/log.h"

namespace kovalt {

namespace {
constexpr std::uint64_t kKeepUnusedFrames = 600;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextures::Get(const SpriteRef& sprite) {
    if (!sprite) return nullptr;
    auto it = entries_.find(sprite.get());
    if (it != entries_.end() && it->second.sprite.lock() == sprite) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (it != entries_.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }

    SDL_Texture* texture = nullptr;
    const auto expected = static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4;
    if (sprite->width <= 0 || sprite->height <= 0 || sprite->rgba.size() != expected) {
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
            bool opaque = true;
            for (std::size_t i = 3; i < sprite->rgba.size() && opaque; i += 4) opaque = sprite->rgba[i] == 255;
            SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
    }
    // A sprite that cannot be drawn is remembered too, so it is not retried every frame.
    entries_[sprite.get()] = Entry{sprite, texture, frame_};
    return texture;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired() || frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kovalt
