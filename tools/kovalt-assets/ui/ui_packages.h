#pragma once

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// The screen pictures of the five UI packages: career, pvp, season pass, challenges, stats.
void AddUiPackages(Generated& out);

}  // namespace kovalt::assets
