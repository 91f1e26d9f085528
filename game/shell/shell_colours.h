#pragma once

#include "platform/scene/math.h"

// The colours the shell's controls switch between.
namespace kovalt::shell_colours {

// 255, 200, 8 at full opacity: the gold of a selected choice.
inline constexpr Color SELECTED{255.0f / 255.0f, 200.0f / 255.0f, 8.0f / 255.0f, 1.0f};
inline constexpr Color WHITE{1, 1, 1, 1};

}  // namespace kovalt::shell_colours
