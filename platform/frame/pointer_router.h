#pragma once

#include <optional>

#include "platform/render/control_state.h"
#include "platform/render/hit_test.h"
#include "platform/scene/input_state.h"
#include "platform/scene/ref.h"

namespace kovalt {

class Scene;
class SceneObject;
class ScrollArea;

// Turns the first touch into what it means for the controls: a tap (began and
// ended on the same topmost usable control, without dragging) presses a
// button or toggle, opens a dropdown's list or focuses an input field; a drag
// scrolls the scroll area under it or moves a slider. A cover takes the
// touch from everything below it. While a dropdown's list is open it takes
// every touch: a tap on a row chooses it, one anywhere else only closes the
// list. The control checks its own usability before acting.
class PointerRouter {
public:
    // Farther than this (canvas pixels) from where it began, a touch is a drag.
    static constexpr float DRAG_DISTANCE = 24;

    explicit PointerRouter(ControlState& controls) : controls_(controls) {}

    void Handle(Scene& scene, const Touch& touch);

    // Whether the touch now down began on a cover or an open list.
    bool BeganCovered() const { return beganCovered_; }

    // The control the last completed tap acted on.
    SceneObject* LastTapped() const { return lastTapped_.Get(); }
    void ForgetLastTap() { lastTapped_ = nullptr; }

private:
    void Begin(Scene& scene, Vec2 point);
    void Move(Scene& scene, Vec2 point);
    void End(Scene& scene, Vec2 point);
    void Reset();
    void Deliver(SceneObject& object, ControlKind kind);
    void Scroll(Scene& scene, Vec2 delta);
    void SlideTo(Scene& scene, Vec2 point);
    void Unfocus();

    ControlState& controls_;
    Ref<SceneObject> pressed_;
    ControlKind pressedKind_ = ControlKind::Button;
    Ref<ScrollArea> scrollArea_;
    Ref<SceneObject> lastTapped_;
    std::optional<int> listRow_;
    bool onList_ = false;
    bool dragging_ = false;
    bool beganCovered_ = false;
    Vec2 start_{};
    Vec2 last_{};
};

}  // namespace kovalt
