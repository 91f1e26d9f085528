#pragma once

#include "platform/scene/component.h"

namespace kovalt {

// Marks a drawn object as a cover: while it is shown it takes every touch
// inside its rectangle, so nothing drawn below it can be pressed or
// scrolled (a prompt's dim, an instruction panel, a modal card). Controls on
// top of it (drawn after it) still work.
class TouchBlocker : public ComponentOf<TouchBlocker> {};

}  // namespace kovalt
