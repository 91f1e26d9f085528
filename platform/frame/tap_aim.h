#pragma once

#include <optional>
#include <string>

#include "platform/render/control_state.h"
#include "platform/scene/math.h"

namespace kovalt {

class Scene;
class SceneObject;

// Where a finger would tap a control that a script or a test names: the
// centre of its visible part, found with the same hit test a finger's touch
// goes through. When something else would take the touch there (a cover, a
// control on top, an open dropdown list), or the control is hidden, unusable
// or scrolled out of sight, there is no point and the reason says why.
struct TapAim {
    std::optional<Vec2> point;
    std::string problem;
};

TapAim AimAt(Scene& scene, const ControlState& controls, SceneObject& object);

}  // namespace kovalt
