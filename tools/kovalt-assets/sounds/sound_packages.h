#pragma once

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// The umpire's calls (spoken with espeak-ng) and the three ambient loops.
void AddSoundPackages(Generated& out);

}  // namespace kovalt::assets
