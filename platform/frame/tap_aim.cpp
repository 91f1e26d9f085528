/*
 * Finds the point where a tap would land on a control, or the first reason why none would. The
 * object's own state is checked before the draw list is built, and the open list and the hit test
 * come last. The hit test must return this very object for the point to count.
 */
#include "platform/frame/tap_aim.h"

#include "platform/render/draw_list.h"
#include "platform/render/hit_test.h"
#include "platform/scene/scene.h"

namespace kovalt {

TapAim AimAt(Scene& scene, const ControlState& controls, SceneObject& object) {
    if (!object.ActiveInHierarchy()) return {std::nullopt, "is not shown"};
    auto kind = UsableControlOf(object);
    if (!kind) return {std::nullopt, "has no usable control"};
    if (*kind == ControlKind::Slider) return {std::nullopt, "is a slider, which is dragged, not tapped"};

    DrawList list = BuildDrawList(scene);
    const DrawItem* item = list.Find(object);
    if (!item) return {std::nullopt, "is not drawn"};
    const ScreenRect canvas{0, 0, list.canvasSize.x, list.canvasSize.y};
    // The clip and the canvas edge can each cut the control. With x 900 and width 200 on a canvas
    // 1000 wide, 100 stays visible and the tap aims at x 950.
    const ScreenRect visible = Intersect(Intersect(item->rect, item->clip), canvas);
    if (visible.w <= 0 || visible.h <= 0) return {std::nullopt, "is out of sight"};
    const Vec2 centre{visible.x + visible.w / 2, visible.y + visible.h / 2};

    // An open list takes every touch; a tap on its own dropdown only closes it.
    if (const Dropdown* open = controls.openDropdown.Get(); open && &open->Owner() != &object)
        return {std::nullopt, "is covered by the open list of " + open->Owner().Path()};
    auto hit = FindControlAt(list, centre);
    if (!hit || hit->object != &object)
        return {std::nullopt,
                "is covered by " + (hit ? hit->object->Path() : std::string("nothing that takes a touch"))};
    return {centre, {}};
}

}  // namespace kovalt
