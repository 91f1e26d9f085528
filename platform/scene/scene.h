#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/routine/scheduler.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/input_state.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

// The scene: the object tree, its routines, the frame clock and the input of
// the current frame. One frame: pending Awake/Start, Update of every active
// component in scene order, resumption of routines, then the destroys that
// were asked for during the frame. The tree is walked from a snapshot, so
// objects added during a frame wait for the next one and none vanish mid-walk.
namespace kovalt {

class Scene {
public:
    explicit Scene(Vec2 canvasSize = {1080, 1920});
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& Root() { return *root_; }
    const SceneObject& Root() const { return *root_; }
    SceneObject* Find(std::string_view path) const { return root_->FindChild(path); }
    Vec2 CanvasSize() const { return canvasSize_; }

    Scheduler& Routines() { return scheduler_; }
    const FrameClock& Clock() const { return clock_; }
    InputState& Input() { return input_; }
    const InputState& Input() const { return input_; }

    // Routines end when their owner is hidden or destroyed. Starting one on an
    // owner that is not active in the hierarchy runs nothing (logged as an error).
    RoutineHandle StartRoutine(SceneObject& owner, Routine routine);

    // Removes the object (and everything below it) at the end of the frame.
    void Destroy(SceneObject& object);
    // Applies destroys now; the frame does this at its end.
    void FlushDestroyed();

    void RunFrame(float dt);

    // Tells every active component, in scene order, that the application is
    // quitting. The caller then runs frames a little longer, so requests the
    // components start on the way out can finish.
    void RaiseApplicationQuit();

private:
    void DestroyNow(SceneObject& object);

    Vec2 canvasSize_;
    Scheduler scheduler_;
    std::unique_ptr<SceneObject> root_;
    FrameClock clock_;
    InputState input_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    // The frame's snapshot of active components, kept to reuse its storage.
    std::vector<Ref<Component>> frameComponents_;
};

RoutineHandle StartRoutine(Component& owner, Routine routine);
RoutineHandle StartRoutine(SceneObject& owner, Routine routine);

}  // namespace kovalt
