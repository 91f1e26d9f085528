#pragma once

#include "platform/scene/component.h"

namespace kovalt {

// Marks the title banner of a mode window.
class ModeBanner : public ComponentOf<ModeBanner> {};

}  // namespace kovalt
