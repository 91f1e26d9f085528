#pragma once

#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// Shows a short status in white and fades it out, 0.01 of opacity a frame
// (about 100 frames). Start it on the component that owns the label.
Routine FadeStatusText(Ref<Text> label, std::string text);

}  // namespace kovalt
