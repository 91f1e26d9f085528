/*
 * Finds what lies under a canvas point by walking a draw list backwards, so that the item drawn
 * last, and so on top, is asked first. FindControlAt and FindScrollAreaAt share this walk and the
 * Holds test, and both stop at a TouchBlocker. The dropdown search instead tests row rectangles
 * laid out from the dropdown's own item.
 */
#include "platform/render/hit_test.h"

#include "platform/render/dropdown_list_layout.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"
#include "platform/scene/touch_blocker.h"

namespace kovalt {

namespace {

bool Holds(const DrawItem& item, Vec2 point) { return item.rect.Contains(point) && item.clip.Contains(point); }

}  // namespace

// The order decides for an object with several controls: a usable Button wins over a Toggle, while
// an unusable one lets the next kind answer.
std::optional<ControlKind> UsableControlOf(const SceneObject& object) {
    if (auto* c = object.GetComponent<Button>(); c && c->IsUsable()) return ControlKind::Button;
    if (auto* c = object.GetComponent<Toggle>(); c && c->IsUsable()) return ControlKind::Toggle;
    if (auto* c = object.GetComponent<Dropdown>(); c && c->IsUsable()) return ControlKind::Dropdown;
    if (auto* c = object.GetComponent<InputField>(); c && c->IsUsable()) return ControlKind::InputField;
    if (auto* c = object.GetComponent<Slider>(); c && c->IsUsable()) return ControlKind::Slider;
    return std::nullopt;
}

std::optional<HitTarget> FindControlAt(const DrawList& list, Vec2 point) {
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (!Holds(*it, point)) continue;
        // Asked before the cover, so a usable control on the same object as a TouchBlocker still
        // takes the tap.
        if (auto kind = UsableControlOf(*it->object)) return HitTarget{it->object, *kind, it->rect};
        // A cover has no kind of its own, so callers must look at `cover` before `kind`.
        if (it->object->GetComponent<TouchBlocker>()) return HitTarget{it->object, ControlKind::Button, it->rect, true};
    }
    return std::nullopt;
}

ScrollArea* FindScrollAreaAt(const DrawList& list, Vec2 point) {
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        if (!Holds(*it, point)) continue;
        if (auto* area = it->object->GetComponent<ScrollArea>()) return area;
        if (it->object->GetComponent<TouchBlocker>()) return nullptr;
    }
    return nullptr;
}

std::optional<int> FindDropdownRowAt(const DrawList& list, const Dropdown& dropdown, Vec2 point) {
    const DrawItem* item = list.Find(dropdown.Owner());
    // Without a drawn item there is no rectangle to lay the rows out from.
    if (!item) return std::nullopt;
    auto rows = DropdownListRows(dropdown, item->rect, list.canvasSize);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Contains(point)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace kovalt
