#include "platform/headless/headless_runner.h"

#include "platform/scene/button.h"
#include "platform/scene/toggle.h"

namespace kovalt {

HeadlessRunner::HeadlessRunner(Scene& scene, float frameDuration) : scene_(scene), frameDuration_(frameDuration) {}

void HeadlessRunner::Frame() {
    for (auto& hook : beforeFrame_) hook(frameDuration_);
    scene_.Input().SetTouch(touch_);
    scene_.RunFrame(frameDuration_);
    // A phase lasts one frame: a touch that began is then held, one that ended is gone.
    if (touch_) {
        switch (touch_->phase) {
            case TouchPhase::Began:
            case TouchPhase::Moved: touch_->phase = TouchPhase::Stationary; break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: touch_.reset(); break;
            case TouchPhase::Stationary: break;
        }
    }
    scene_.Input().SetTouch(std::nullopt);
}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

int HeadlessRunner::RunSeconds(double seconds) {
    int frames = 0;
    double target = scene_.Clock().time + seconds - 1e-9;
    while (scene_.Clock().time < target) {
        Frame();
        ++frames;
    }
    return frames;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Frame();
    }
    return predicate();
}

void HeadlessRunner::BeginTouch(Vec2 position) { touch_ = Touch{position, TouchPhase::Began}; }

void HeadlessRunner::MoveTouch(Vec2 position) {
    if (!touch_) return;
    touch_->position = position;
    touch_->phase = TouchPhase::Moved;
}

void HeadlessRunner::EndTouch() {
    if (touch_) touch_->phase = TouchPhase::Ended;
}

void HeadlessRunner::CancelTouch() {
    if (touch_) touch_->phase = TouchPhase::Canceled;
}

bool HeadlessRunner::Tap(std::string_view path) {
    SceneObject* object = scene_.Find(path);
    if (!object) return false;
    if (auto* button = object->GetComponent<Button>()) return button->Press();
    if (auto* toggle = object->GetComponent<Toggle>()) return toggle->Press();
    return false;
}

}  // namespace kovalt
