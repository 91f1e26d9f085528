#pragma once

#include "platform/scene/rect_transform.h"

namespace kovalt {

class SceneObject;
class Scene;

// Where an object lies on the canvas (pixels, origin top left), resolved
// through its ancestors' rectangles; scale applies around each pivot.
ScreenRect ComputeScreenRect(const SceneObject& object, Vec2 canvasSize);
ScreenRect ResolveChildRect(const RectTransform& rect, const ScreenRect& parent);

}  // namespace kovalt
