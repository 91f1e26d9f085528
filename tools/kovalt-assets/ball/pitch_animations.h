#pragma once

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// The twelve built-in pitch animations ("Animations/Baseball/BB2Seam", ... in the
// resources package) and the "Unassigned" animation of each ball type's package.
void AddPitchAnimations(Generated& out);

}  // namespace kovalt::assets
