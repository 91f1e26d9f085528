/*
 * Turns anchored placements into canvas pixels by recursing up to the root, which fills the
 * canvas, and resolving each rectangle inside its parent's on the way back.
 */
#include "platform/scene/layout.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

ScreenRect ResolveChildRect(const RectTransform& rect, const ScreenRect& parent) {
    // Anchors count from the bottom (as layouts are written); the screen counts from the top.
    float left = parent.x + rect.anchorMin.x * parent.w;
    float right = parent.x + rect.anchorMax.x * parent.w;
    float bottom = parent.y + (1 - rect.anchorMin.y) * parent.h;
    float top = parent.y + (1 - rect.anchorMax.y) * parent.h;
    float w = (right - left) + rect.size.x;
    float h = (bottom - top) + rect.size.y;
    float pivotX = left + (right - left) * rect.pivot.x + rect.position.x;
    float pivotY = bottom - (bottom - top) * rect.pivot.y - rect.position.y;
    w *= rect.scale.x;
    h *= rect.scale.y;
    // The pivot stays put while the size scales: a 100x100 child with centred anchors and pivot in
    // an 800x600 parent, scaled by 2, gives x 300, y 200, w 200, h 200.
    return {pivotX - rect.pivot.x * w, pivotY - (1 - rect.pivot.y) * h, w, h};
}

ScreenRect ComputeScreenRect(const SceneObject& object, Vec2 canvasSize) {
    if (!object.Parent()) return {0, 0, canvasSize.x, canvasSize.y};
    return ResolveChildRect(object.rect, ComputeScreenRect(*object.Parent(), canvasSize));
}

}  // namespace kovalt
