#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/house_style.h"
#include "platform/scene/button.h"
#include "platform/scene/layout.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"

namespace kovalt {

namespace {

struct Enclosing {
    const ScrollArea* area = nullptr;
    ScreenRect viewport;
};

// The content's rectangle moved so that the scroll position shows the right
// part of it: y = 1 puts its top at the viewport's top, y = 0 its bottom at
// the viewport's bottom; x = 0 shows its left edge.
ScreenRect Scrolled(const ScrollArea& area, const ScreenRect& content, const ScreenRect& viewport) {
    ScreenRect moved = content;
    Vec2 position = area.NormalizedPosition();
    float rangeX = std::max(0.0f, content.w - viewport.w);
    float rangeY = std::max(0.0f, content.h - viewport.h);
    if (area.horizontal) moved.x = viewport.x - position.x * rangeX;
    if (area.vertical) moved.y = viewport.y - (1 - position.y) * rangeY;
    return moved;
}

struct Placed {
    ScreenRect rect;   // where it lies, for touches
    ScreenRect drawn;  // where it is painted
};

void Walk(SceneObject& object, const Placed& parent, const ScreenRect& clip, Enclosing enclosing,
          std::vector<DrawItem>& out) {
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) return;
    Placed placed = parent;
    if (object.Parent())
        placed = {ResolveChildRect(object.rect, parent.rect), ResolveChildRect(object.rect, parent.drawn)};
    if (enclosing.area && enclosing.area->content.Get() == &object) {
        placed.rect = Scrolled(*enclosing.area, placed.rect, enclosing.viewport);
        placed.drawn = Scrolled(*enclosing.area, placed.drawn, enclosing.viewport);
    }
    // A button held down shrinks a little about its centre, with all it holds
    // (a cover that only takes taps stays as it is).
    if (auto* button = object.GetComponent<Button>(); button && button->Pressed() && button->onClick.Count() > 0) {
        const float s = house::PRESSED_SCALE;
        const ScreenRect& d = placed.drawn;
        placed.drawn = {d.x + d.w * (1 - s) / 2, d.y + d.h * (1 - s) / 2, d.w * s, d.h * s};
    }
    out.push_back({&object, placed.rect, clip, placed.drawn});

    ScreenRect childClip = clip;
    if (auto* area = object.GetComponent<ScrollArea>()) {
        childClip = Intersect(clip, placed.rect);
        enclosing = {area, placed.rect};
    }
    for (auto& child : object.Children()) Walk(*child, placed, childClip, enclosing, out);
}

}  // namespace

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w);
    float bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

const DrawItem* DrawList::Find(const SceneObject& object) const {
    for (auto& item : items)
        if (item.object == &object) return &item;
    return nullptr;
}

DrawList BuildDrawList(Scene& scene) {
    DrawList list;
    list.canvasSize = scene.CanvasSize();
    ScreenRect canvas{0, 0, list.canvasSize.x, list.canvasSize.y};
    Walk(scene.Root(), {canvas, canvas}, canvas, {}, list.items);
    return list;
}

}  // namespace kovalt
