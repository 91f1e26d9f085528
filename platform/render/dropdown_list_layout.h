#pragma once

#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

class Dropdown;

// Where the open list of a dropdown lies: one row per option, each as tall as
// the dropdown, below it, or above it when the canvas has no room below.
std::vector<ScreenRect> DropdownListRows(const Dropdown& dropdown, const ScreenRect& dropdownRect, Vec2 canvasSize);

}  // namespace kovalt
