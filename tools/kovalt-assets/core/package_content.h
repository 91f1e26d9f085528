#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

struct PackageEntry {
    std::string path;
    std::vector<std::uint8_t> bytes;
    bool compress = false;
};

// Everything one package holds, in package order, laid out as the game's package
// reader expects: "sprites/<name>.png", "clips/<name>.wav", and for an animation
// "animations/<name>.json" listing its frames, which live under "frames/<name>/".
class PackageContent {
public:
    explicit PackageContent(std::string relativePath) : path_(std::move(relativePath)) {}

    void AddSprite(const std::string& name, std::vector<std::uint8_t> png);
    void AddClip(const std::string& name, std::vector<std::uint8_t> wav);
    // poses are PNG pictures; frames index into them, so a held pose is stored once.
    void AddAnimation(const std::string& name, double frameRate, const std::vector<std::vector<std::uint8_t>>& poses,
                      const std::vector<int>& frames);

    const std::string& Path() const { return path_; }
    const std::vector<PackageEntry>& Entries() const { return entries_; }

private:
    std::string path_;
    std::vector<PackageEntry> entries_;
};

}  // namespace kovalt::assets
