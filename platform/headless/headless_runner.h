#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/frame/frame_loop.h"
#include "platform/scene/input_state.h"
#include "platform/scene/scene.h"

// The test backend: the frame loop the window runs, on a virtual clock that
// advances only when told, drawing nothing, with touches and keys injected as
// a player's would arrive. A tap goes where a finger would: onto the
// control's visible centre, through the hit test.
namespace kovalt {

class HeadlessRunner {
public:
    explicit HeadlessRunner(Scene& scene, float frameDuration = 1.0f / 60.0f);

    float FrameDuration() const { return frameDuration_; }
    void SetFrameDuration(float dt) { frameDuration_ = dt; }

    // Called before every frame with its duration (e.g. to poll a web client).
    void AddBeforeFrame(std::function<void(float)> hook) { loop_.AddBeforeFrame(std::move(hook)); }
    // Called after every frame's logic.
    void AddAfterFrame(std::function<void(float)> hook) { loop_.AddAfterFrame(std::move(hook)); }

    void Frame();
    void Frames(int count);
    // Runs frames until at least `seconds` of frame time have passed; returns frames run.
    int RunSeconds(double seconds);
    // Runs frames until the predicate holds or the frame budget is spent; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // The first touch at canvas pixels; each takes effect in the next frame.
    void BeginTouch(Vec2 position);
    void MoveTouch(Vec2 position);
    void EndTouch();
    void CancelTouch();

    void KeyDown(KeyCode key) { loop_.SetKey(key, true); }
    void KeyUp(KeyCode key) { loop_.SetKey(key, false); }

    // Taps the control at a scene path as a finger would: a touch begins and
    // ends on its visible centre, which takes two frames. Returns whether the
    // tap acted on that control; false, with no touch at all, for a missing,
    // hidden or unusable control or one that something covers (TapProblem says
    // which).
    bool Tap(std::string_view path);
    // Why the last Tap did not act (empty when it did).
    const std::string& TapProblem() const { return tapProblem_; }

    Scene& GetScene() { return loop_.GetScene(); }
    FrameLoop& Loop() { return loop_; }

private:
    FrameLoop loop_;
    float frameDuration_;
    std::optional<Vec2> touchAt_;
    std::string tapProblem_;
};

}  // namespace kovalt
