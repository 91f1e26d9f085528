#pragma once

#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

// The stadium screen's package "jumbo": the night stadium behind every screen,
// the four answer faces and the chosen answer's frame, the strike and win
// calls, and the default sponsor's card. Read from the stands: big, light on
// dark, the calls in Bebas Neue with their mark beside the colour.
void AddJumboPackage(Generated& out);

}  // namespace kovalt::assets
