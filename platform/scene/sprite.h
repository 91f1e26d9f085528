#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kovalt {

// A decoded picture: straight (non-premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// Owned by the package it came from; everyone else holds a weak SpriteHandle, so closing the
// package leaves images showing nothing instead of a dangling picture.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

using SpriteRef = std::shared_ptr<const Sprite>;
using SpriteHandle = std::weak_ptr<const Sprite>;

}  // namespace kovalt
