#pragma once

#include <string_view>

#include "platform/scene/sprite.h"

namespace kovalt {

// Where the shell's screens take the pictures of ballers from (the asset
// catalog's 256-pixel baller pictures). Set by the scene.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // None when the package has no picture of that id.
    virtual SpriteRef Get256(std::string_view ballerId) = 0;
};

}  // namespace kovalt
