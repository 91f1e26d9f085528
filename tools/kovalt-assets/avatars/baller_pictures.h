#pragma once

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// Every baller picture, at 256 and 512 pixels, in the same order in both packages.
void AddBallerPictures(Generated& out);

}  // namespace kovalt::assets
