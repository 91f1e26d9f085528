#pragma once

#include "platform/scene/math.h"

namespace kovalt {

// Placement of an object inside its parent's rectangle, in canvas pixels.
// Anchors are fractions of the parent (0,0 bottom left .. 1,1 top right);
// with equal anchors `size` is the object's size, else the stretch beyond the
// anchored area. `position` is the pivot's offset from the anchor point.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec3 scale{1, 1, 1};
};

// A resolved rectangle in canvas pixels, origin top left, y down (as screens draw).
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace kovalt
