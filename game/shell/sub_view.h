#pragma once

#include "platform/scene/component.h"

namespace kovalt {

// Marks one sub-screen of a window (setup, play, result).
class SubView : public ComponentOf<SubView> {};

}  // namespace kovalt
