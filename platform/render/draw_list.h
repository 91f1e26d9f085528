#pragma once

#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

class Scene;
class SceneObject;

// One object that is shown, where it lies on the canvas (scroll offsets
// applied), where it is painted and the part of the canvas it may paint
// (scroll areas clip). A button held down is painted a little smaller, with
// all it holds, but still lies where it was: a finger at its edge that does
// not move stays on it.
struct DrawItem {
    SceneObject* object = nullptr;
    ScreenRect rect;
    ScreenRect clip;
    ScreenRect drawn;
};

// Every object active in the hierarchy, in the order it is drawn: scene order,
// parents before children, so the last item under a point is the topmost.
struct DrawList {
    Vec2 canvasSize{1080, 1920};
    std::vector<DrawItem> items;

    const DrawItem* Find(const SceneObject& object) const;
};

DrawList BuildDrawList(Scene& scene);

// The visible part of a rectangle within a clip; empty (w or h 0) when none.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);

}  // namespace kovalt
