/*
 * Steps the frame loop by the current frame duration and feeds it touches. Touches are only
 * queued, and later frames act on them; touchAt_ keeps the finger's place, and while it is empty,
 * moves, ends and cancels are ignored. Tap gets its point from AimAt, then runs frames until no
 * touch is pending.
 */
#include "platform/headless/headless_runner.h"

#include "platform/frame/tap_aim.h"

namespace kovalt {

HeadlessRunner::HeadlessRunner(Scene& scene, float frameDuration) : loop_(scene), frameDuration_(frameDuration) {}

void HeadlessRunner::Frame() { loop_.Frame(frameDuration_); }

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

int HeadlessRunner::RunSeconds(double seconds) {
    int frames = 0;
    // The slack absorbs rounding in the summed frame times, which could otherwise cost one frame
    // more.
    double target = GetScene().Clock().time + seconds - 1e-9;
    while (GetScene().Clock().time < target) {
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
    // Checks once more, so the effect of the last frame counts too.
    return predicate();
}

void HeadlessRunner::BeginTouch(Vec2 position) {
    touchAt_ = position;
    loop_.QueueTouch(TouchPhase::Began, position);
}

void HeadlessRunner::MoveTouch(Vec2 position) {
    if (!touchAt_) return;
    touchAt_ = position;
    loop_.QueueTouch(TouchPhase::Moved, position);
}

void HeadlessRunner::EndTouch() {
    if (!touchAt_) return;
    loop_.QueueTouch(TouchPhase::Ended, *touchAt_);
    touchAt_.reset();
}

void HeadlessRunner::CancelTouch() {
    if (!touchAt_) return;
    loop_.QueueTouch(TouchPhase::Canceled, *touchAt_);
    touchAt_.reset();
}

bool HeadlessRunner::Tap(std::string_view path) {
    SceneObject* object = GetScene().Find(path);
    if (!object) {
        tapProblem_ = "no object at " + std::string(path);
        return false;
    }
    const std::string name = object->Path();
    // The frames below may destroy the object, so the name is copied and the object watched
    // through a Ref.
    Ref<SceneObject> target(object);
    TapAim aim = AimAt(GetScene(), loop_.Controls(), *object);
    if (!aim.point) {
        tapProblem_ = name + " " + aim.problem;
        return false;
    }
    // Clears the earlier result, so a past tap on the same control can't pass for this one.
    loop_.ForgetLastTap();
    loop_.QueueTap(*aim.point);
    while (loop_.TouchesPending()) Frame();
    const bool acted = target && loop_.LastTapped() == target.Get();
    tapProblem_ = acted ? std::string() : name + " did not take the tap";
    return acted;
}

}  // namespace kovalt
