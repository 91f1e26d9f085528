#pragma once

#include "tools/kovalt-assets/avatars/character.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// Draws a baller's portrait at any size from its description; every baller goes
// through the same layers: backdrop, body, hair behind, head, face, hair in front,
// headgear, accessories.
Surface PaintAvatar(const Character& character, int size);

}  // namespace kovalt::assets
