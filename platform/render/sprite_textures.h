#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/scene/sprite.h"

namespace kovalt {

// GPU copies of decoded pictures. Each entry keeps a weak link to its sprite:
// once the package that owned the sprite closes, the texture goes too, and a
// new sprite at the same address is never mistaken for the old one.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    ~SpriteTextures();

    // None for a sprite whose pixels do not match its size (logged once).
    SDL_Texture* Get(const SpriteRef& sprite);
    // The picture resampled to the size it is shown at (device pixels) with its
    // corners rounded away (a circle at half the side), made once per size.
    SDL_Texture* GetShaped(const SpriteRef& sprite, int width, int height, float radius);
    // Releases textures of sprites that are gone or were not drawn for a while.
    void EndFrame();
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        SpriteHandle sprite;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    struct Shaped {
        SpriteHandle sprite;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    static bool Valid(const Sprite& sprite);
    static bool Opaque(const std::vector<std::uint8_t>& rgba);

    std::unordered_map<const Sprite*, Entry> entries_;
    std::map<std::tuple<const Sprite*, int, int, int>, Shaped> shaped_;
    std::uint64_t frame_ = 0;
};

}  // namespace kovalt
