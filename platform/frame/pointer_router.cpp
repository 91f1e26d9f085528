/*
 * Turns the phases of one touch into actions on controls. Begin decides what the touch is about:
 * an open list, a pressed control, a scroll area or nothing. Move slides a slider at once, or
 * becomes a drag that gives up the press and scrolls; End delivers a tap if the control is still
 * under the finger. The draw list is built anew for each hit test or measurement, so positions
 * match the scene at that moment. Focus and the open dropdown live in the shared control state and
 * outlast the touch.
 */
#include "platform/frame/pointer_router.h"

#include "platform/render/draw_list.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll_area.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"

namespace kovalt {

void PointerRouter::Handle(Scene& scene, const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: Begin(scene, touch.position); break;
        case TouchPhase::Moved: Move(scene, touch.position); break;
        case TouchPhase::Ended: End(scene, touch.position); break;
        case TouchPhase::Canceled: Reset(); break;
        case TouchPhase::Stationary: break;
    }
}

// Ends the touch without acting on anything, which is all a cancel needs. Focus, an open list and
// the last tapped control are left as they were.
void PointerRouter::Reset() {
    if (auto* object = pressed_.Get())
        if (auto* button = object->GetComponent<Button>()) button->SetPressed(false);
    pressed_ = nullptr;
    scrollArea_ = nullptr;
    listRow_.reset();
    onList_ = false;
    dragging_ = false;
}

void PointerRouter::Begin(Scene& scene, Vec2 point) {
    Reset();
    start_ = last_ = point;
    DrawList list = BuildDrawList(scene);
    // An open list lies over everything and takes the touch, wherever it lands:
    // on a row it chooses, anywhere else it only closes the list.
    if (Dropdown* open = controls_.openDropdown.Get()) {
        // The row is only remembered here; End chooses it if the finger lifts on the same row.
        listRow_ = FindDropdownRowAt(list, *open, point);
        onList_ = true;
        beganCovered_ = true;
        return;
    }
    auto hit = FindControlAt(list, point);
    beganCovered_ = hit && hit->cover;
    if (hit && !hit->cover) {
        pressed_ = *hit->object;
        pressedKind_ = hit->kind;
        if (auto* button = hit->object->GetComponent<Button>(); button && hit->kind == ControlKind::Button)
            button->SetPressed(true);
        if (hit->kind == ControlKind::Slider) SlideTo(scene, point);
    }
    // Looked up even when a control was hit, so a drag that starts on a button can still scroll
    // the area around it.
    scrollArea_ = FindScrollAreaAt(list, point);
}

void PointerRouter::Move(Scene& scene, Vec2 point) {
    Vec2 delta = point - last_;
    last_ = point;
    if (onList_) return;
    if (pressed_ && pressedKind_ == ControlKind::Slider) {
        SlideTo(scene, point);
        return;
    }
    // Measured from where the touch began, so small moves add up. Once set, the drag lasts until
    // the touch ends, even if the finger comes back.
    if (!dragging_ && (point - start_).Length() > DRAG_DISTANCE) {
        dragging_ = true;
        // A drag is not a tap: the control under it lets go.
        if (auto* object = pressed_.Get())
            if (auto* button = object->GetComponent<Button>()) button->SetPressed(false);
        pressed_ = nullptr;
        // Includes the moves held back below the threshold: if the finger is 4 and then 9 from the
        // start and only the second passes, the content moves by 9, not 5.
        delta = point - start_;
    }
    if (dragging_ && scrollArea_) Scroll(scene, delta);
}

void PointerRouter::End(Scene& scene, Vec2 point) {
    DrawList list = BuildDrawList(scene);
    if (onList_) {
        if (Dropdown* open = controls_.openDropdown.Get()) {
            auto row = FindDropdownRowAt(list, *open, point);
            controls_.openDropdown = nullptr;
            // The first test matters because two misses would also compare equal. The list has
            // been closed by now, whether or not a row is chosen.
            if (row && row == listRow_) {
                open->Choose(*row);
                lastTapped_ = open->Owner();
            }
        }
        Reset();
        return;
    }
    SceneObject* tapped = nullptr;
    if (pressed_ && !dragging_ && pressedKind_ != ControlKind::Slider) {
        // The finger may have slipped off the control without going far enough for a drag, or
        // something may now lie over it, so the release is tested again.
        auto hit = FindControlAt(list, point);
        if (hit && hit->object == pressed_.Get()) tapped = hit->object;
    }
    const ControlKind kind = pressedKind_;
    // Tapping the field that already has the focus must not end its edit.
    const bool sameField =
        tapped && kind == ControlKind::InputField && controls_.focusedField == tapped->GetComponent<InputField>();
    if (!dragging_ && !sameField) Unfocus();
    // The press is cleared before the tap is delivered, so a button no longer looks pressed when
    // its action runs.
    Reset();
    if (tapped) {
        lastTapped_ = *tapped;
        Deliver(*tapped, kind);
    }
}

void PointerRouter::Unfocus() {
    // Leaving a field ends its edit before anything else the tap does, so a
    // button pressed next already sees the finished text.
    if (InputField* field = controls_.focusedField.Get()) {
        controls_.focusedField = nullptr;
        field->EndEdit();
    }
}

void PointerRouter::Deliver(SceneObject& object, ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
            if (auto* button = object.GetComponent<Button>()) button->Press();
            break;
        case ControlKind::Toggle:
            if (auto* toggle = object.GetComponent<Toggle>()) toggle->Press();
            break;
        case ControlKind::Dropdown:
            if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->IsUsable())
                controls_.openDropdown = *dropdown;
            break;
        case ControlKind::InputField:
            if (auto* field = object.GetComponent<InputField>(); field && field->IsUsable())
                controls_.focusedField = *field;
            break;
        // A slider has already taken its value in Begin and Move.
        case ControlKind::Slider: break;
    }
}

void PointerRouter::Scroll(Scene& scene, Vec2 delta) {
    ScrollArea* area = scrollArea_.Get();
    if (!area || !area->content) return;
    DrawList list = BuildDrawList(scene);
    const DrawItem* view = list.Find(area->Owner());
    const DrawItem* content = list.Find(*area->content);
    if (!view || !content) return;
    Vec2 position = area->NormalizedPosition();
    // The range is how far the content can travel: 1000 high in a view of 400 leaves 600, so
    // dragging down by 60 raises the vertical position by 0.1. Content that fits has no range, and
    // skipping that axis avoids dividing by zero.
    const float rangeX = content->rect.w - view->rect.w;
    const float rangeY = content->rect.h - view->rect.h;
    // Dragging down shows what is above; dragging right shows what is to the left.
    if (rangeX > 0) position.x -= delta.x / rangeX;
    if (rangeY > 0) position.y += delta.y / rangeY;
    area->SetNormalizedPosition(position);
}

void PointerRouter::SlideTo(Scene& scene, Vec2 point) {
    SceneObject* object = pressed_.Get();
    if (!object) return;
    auto* slider = object->GetComponent<Slider>();
    if (!slider || !slider->IsUsable()) return;
    DrawList list = BuildDrawList(scene);
    const DrawItem* item = list.Find(*object);
    if (!item || item->rect.w <= 0) return;
    // A track at x 100 and 200 wide touched at 150 gives 0.25, which is 2.5 on a slider from 0 to
    // 10. Clamping lets the finger run past either end and holds the value there.
    const float t = std::clamp((point.x - item->rect.x) / item->rect.w, 0.0f, 1.0f);
    slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

}  // namespace kovalt
