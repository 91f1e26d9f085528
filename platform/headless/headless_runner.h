#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/input_state.h"
#include "platform/scene/scene.h"

// The test backend: runs the same frame loop as the window, on a virtual clock
// that advances only when told, with touches and keys injected as a player's
// would arrive. Taps go through the control's own usability check.
namespace kovalt {

class HeadlessRunner {
public:
    explicit HeadlessRunner(Scene& scene, float frameDuration = 1.0f / 60.0f);

    float FrameDuration() const { return frameDuration_; }
    void SetFrameDuration(float dt) { frameDuration_ = dt; }

    // Called before every frame with its duration (e.g. to poll a web client).
    void AddBeforeFrame(std::function<void(float)> hook) { beforeFrame_.push_back(std::move(hook)); }

    void Frame();
    void Frames(int count);
    // Runs frames until at least `seconds` of frame time have passed; returns frames run.
    int RunSeconds(double seconds);
    // Runs frames until the predicate holds or the frame budget is spent; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // The first touch; each takes effect in the next frame.
    void BeginTouch(Vec2 position);
    void MoveTouch(Vec2 position);
    void EndTouch();
    void CancelTouch();

    void KeyDown(KeyCode key) { scene_.Input().SetKey(key, true); }
    void KeyUp(KeyCode key) { scene_.Input().SetKey(key, false); }

    // Taps the button or toggle at a scene path. Returns whether it acted
    // (false for a missing, hidden or unusable control).
    bool Tap(std::string_view path);

    Scene& GetScene() { return scene_; }

private:
    Scene& scene_;
    float frameDuration_;
    std::vector<std::function<void(float)>> beforeFrame_;
    std::optional<Touch> touch_;
};

}  // namespace kovalt
