#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/render/draw_list.h"

namespace kovalt {

class SceneObject;

// Whether an object's label fits the canvas rectangle it is drawn in (none for
// an object without a label, or where nothing can measure text).
using LabelFits = std::function<std::optional<bool>(const SceneObject&, const ScreenRect&)>;

// Every object shown at and below `top`, in scene order, with what a script
// checks: its path, its rectangle on the canvas ([x, y, w, h], top left, as
// drawn with scroll offsets), and where they apply its text and whether the
// text fits its box, sprite, ball animation, whether its control is usable and
// the control's value. Password fields give only their dots.
nlohmann::json DumpScene(const SceneObject& top, const DrawList& drawn, const LabelFits& fits = {});

}  // namespace kovalt
