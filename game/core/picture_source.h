#pragma once

#include <string_view>

#include "platform/scene/sprite.h"

namespace kovalt {

// Where the shell's screens take the pictures of ballers from (the asset
// catalog's 256-pixel baller pictures). Set by the scene.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Empty when there is no picture of that id.
    virtual SpriteHandle Get256(std::string_view ballerId) = 0;
};

}  // namespace kovalt
