#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/pitch_animation.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// One asset package: a zip archive of pictures ("sprites/<name>.png"), sounds
// ("clips/<name>.wav") and pitch animations ("animations/<name>.json", a manifest
// naming its frame pictures). Opening reads only the archive's index; an asset is
// decoded on its first lookup and kept until the package closes. The package owns
// every decoded asset and hands out weak handles, so closing it (or destroying it)
// leaves whatever showed an asset showing nothing.
//
// A file that is missing, truncated or not a zip archive opens no package, and
// Open says why, naming the file. An asset whose bytes turn out to be corrupt is
// logged as a warning naming file and asset, and looks like a missing asset.
class AssetPackage {
public:
    struct Opened {
        std::unique_ptr<AssetPackage> package;  // null when the file is not a package
        std::string error;                      // why not, naming the file
        explicit operator bool() const { return package != nullptr; }
    };
    static Opened Open(const std::filesystem::path& file);

    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;
    ~AssetPackage();

    const std::filesystem::path& File() const;

    // Empty handle when the package has no asset of that name.
    SpriteHandle GetSprite(std::string_view name);
    AudioClipHandle GetClip(std::string_view name);
    PitchAnimationHandle GetAnimation(std::string_view name);

    // Every picture, in package order (decoding what was not decoded yet).
    std::vector<SpriteHandle> GetAllSprites();

    // Asset names in package order, without decoding anything.
    std::vector<std::string> SpriteNames() const;
    std::vector<std::string> ClipNames() const;
    std::vector<std::string> AnimationNames() const;

    // Number of assets decoded so far (pictures, sounds and animations).
    std::size_t DecodedCount() const;

private:
    struct Impl;
    explicit AssetPackage(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt
