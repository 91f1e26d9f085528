/*
 * Turns the active part of a scene tree into a flat JSON array by joining the objects with the
 * draw list that says where they were drawn. DumpScene indexes the draw items by object address,
 * then walks the tree and passes each object, with its item or null, to DumpOne. That helper adds
 * keys according to the components it finds, so a reader must test for a key before using it.
 */
#include "platform/automation/scene_dump.h"

#include <unordered_map>

#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/slider.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"

namespace kovalt {

namespace {

// The control blocks share the keys "control", "usable" and "value", so on an object with several
// controls the last matching block wins.
nlohmann::json DumpOne(const SceneObject& object, const DrawItem* drawn, const LabelFits& fits) {
    nlohmann::json entry{{"path", object.Path()}};
    if (drawn) entry["rect"] = {drawn->rect.x, drawn->rect.y, drawn->rect.w, drawn->rect.h};
    if (auto* text = object.GetComponent<Text>()) {
        entry["text"] = text->PlainText();
        // An empty `fits` function must not be called, and an empty answer leaves the key out. An
        // answer of false is still written, because the inner test asks only whether there is an
        // answer.
        if (drawn && fits)
            if (auto fit = fits(object, drawn->rect)) entry["fits"] = *fit;
    }
    if (auto* image = object.GetComponent<Image>()) {
        if (auto name = image->SpriteName(); !name.empty()) entry["sprite"] = name;
        if (image->fillAmount < 1) entry["fill"] = image->fillAmount;
    }
    if (auto* animator = object.GetComponent<PitchAnimator>()) {
        if (auto name = animator->ControllerName(); !name.empty()) entry["animation"] = name;
    }
    if (auto* button = object.GetComponent<Button>()) {
        entry["control"] = "button";
        entry["usable"] = button->IsUsable();
    }
    if (auto* toggle = object.GetComponent<Toggle>()) {
        entry["control"] = "toggle";
        entry["usable"] = toggle->IsUsable();
        entry["value"] = toggle->IsOn();
    }
    if (auto* slider = object.GetComponent<Slider>()) {
        entry["control"] = "slider";
        entry["usable"] = slider->IsUsable();
        entry["value"] = slider->Value();
    }
    if (auto* dropdown = object.GetComponent<Dropdown>()) {
        entry["control"] = "dropdown";
        entry["usable"] = dropdown->IsUsable();
        entry["value"] = dropdown->Value();
        entry["shown"] = dropdown->ShownText();
        entry["options"] = dropdown->options;
    }
    if (auto* field = object.GetComponent<InputField>()) {
        entry["control"] = "input";
        entry["usable"] = field->IsUsable();
        entry["value"] = field->ShownText();
    }
    if (auto* area = object.GetComponent<ScrollArea>()) {
        Vec2 p = area->NormalizedPosition();
        entry["scroll"] = {p.x, p.y};
    }
    return entry;
}

}  // namespace

nlohmann::json DumpScene(const SceneObject& top, const DrawList& drawn, const LabelFits& fits) {
    nlohmann::json objects = nlohmann::json::array();
    if (!top.ActiveInHierarchy()) return objects;
    std::unordered_map<const SceneObject*, const DrawItem*> items;
    // If an object has two items, the later one replaces the earlier. The pointers reach into
    // `drawn`, which must stay unchanged until the walk ends.
    for (const auto& item : drawn.items) items[item.object] = &item;
    top.Walk(false, [&](const SceneObject& object) {
        auto it = items.find(&object);
        objects.push_back(DumpOne(object, it == items.end() ? nullptr : it->second, fits));
    });
    return objects;
}

}  // namespace kovalt
