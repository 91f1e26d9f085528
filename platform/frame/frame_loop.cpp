/*
 * Runs the game one frame at a time, feeding it queued input in a fixed order. Touches, keys and
 * edits arrive between frames; Frame hands a touch step to the router and the scene's input,
 * applies the edits, runs the hooks around the scene's frame and then lets the output draw.
 * Afterwards it ages the touch and releases the keys that were held back, so the scene and its
 * hooks have seen them first.
 */
#include "platform/frame/frame_loop.h"

#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"

namespace kovalt {

FrameLoop::FrameLoop(Scene& scene, std::unique_ptr<FrameOutput> output) : scene_(scene), output_(std::move(output)) {}

void FrameLoop::QueueTouch(TouchPhase phase, Vec2 point) { touches_.push_back({point, phase}); }

void FrameLoop::QueueTap(Vec2 point) {
    QueueTouch(TouchPhase::Began, point);
    QueueTouch(TouchPhase::Ended, point);
}

void FrameLoop::SetKey(KeyCode key, bool down) {
    if (down) {
        freshDown_.insert(key);
        // Down, up and down again within one frame must end as held, so the pending release is
        // withdrawn.
        releaseAfterFrame_.erase(key);
        scene_.Input().SetKey(key, true);
    } else if (freshDown_.count(key)) {
        // Pressed and released between two frames: the game still sees it held once.
        releaseAfterFrame_.insert(key);
    } else {
        scene_.Input().SetKey(key, false);
    }
}

void FrameLoop::LetGo() {
    scene_.Input().ClearKeys();
    freshDown_.clear();
    releaseAfterFrame_.clear();
    // The touch in progress decides; without one, a queued touch counts as down. If the queue
    // already ends that touch, the extra cancel arrives with no touch down and ApplyTouch drops
    // it.
    const bool down =
        touch_ ? touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled : !touches_.empty();
    if (down) QueueTouch(TouchPhase::Canceled, touch_ ? touch_->position : touches_.back().position);
}

void FrameLoop::QueueText(std::string utf8) { edits_.emplace_back(std::move(utf8)); }
void FrameLoop::QueueBackspace() { edits_.emplace_back(Backspace{}); }
void FrameLoop::QueueSubmit() { edits_.emplace_back(Submit{}); }

void FrameLoop::ApplyTouch() {
    if (touches_.empty()) {
        scene_.Input().SetTouch(touch_);
        return;
    }
    Touch next = touches_.front();
    touches_.pop_front();
    // A move or an end without a touch down (it began outside the window) is dropped.
    if (next.phase != TouchPhase::Began && !touch_) {
        scene_.Input().SetTouch(std::nullopt);
        return;
    }
    // Whether a touch began on a cover is settled at its start and carried along. It is read
    // before `touch_` is overwritten, since a queued touch does not know it.
    const bool covered = next.phase == TouchPhase::Began ? false : touch_->covered;
    touch_ = next;
    router_.Handle(scene_, next);
    touch_->covered = next.phase == TouchPhase::Began ? router_.BeganCovered() : covered;
    // Moves that arrived together all reach the controls (a drag is a drag even
    // if it came back), but the game sees one move a frame, at the latest place.
    while (next.phase == TouchPhase::Moved && !touches_.empty() && touches_.front().phase == TouchPhase::Moved) {
        next = touches_.front();
        touches_.pop_front();
        router_.Handle(scene_, next);
        touch_ = next;
        touch_->covered = covered;
    }
    scene_.Input().SetTouch(touch_);
}

void FrameLoop::ApplyEdits() {
    // Unlike touches, all waiting edits are applied in one frame. The focused field is looked up
    // for each, so edits queued after a submit find no field and are discarded.
    while (!edits_.empty()) {
        Edit edit = std::move(edits_.front());
        edits_.pop_front();
        InputField* field = controls_.focusedField.Get();
        if (!field || !field->IsUsable()) continue;
        if (auto* text = std::get_if<std::string>(&edit)) {
            field->Type(*text);
        } else if (std::holds_alternative<Backspace>(edit)) {
            field->Backspace();
        } else {
            controls_.focusedField = nullptr;
            field->EndEdit();
        }
    }
}

void FrameLoop::AdvanceTouchPhase() {
    if (!touch_) return;
    switch (touch_->phase) {
        case TouchPhase::Began:
        // A finger that stays down without new input is reported as stationary from the next frame
        // on.
        case TouchPhase::Moved: touch_->phase = TouchPhase::Stationary; break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: touch_.reset(); break;
        case TouchPhase::Stationary: break;
    }
}

void FrameLoop::Frame(float dt) {
    controls_.DropUnusable();
    ApplyTouch();
    ApplyEdits();
    for (auto& hook : before_) hook(dt);
    scene_.RunFrame(dt);
    for (auto& hook : after_) hook(dt);
    // The scene and the hooks may have changed controls, so the state is refreshed again before
    // the output reads it.
    controls_.DropUnusable();
    if (output_) output_->EndFrame(scene_, controls_);
    AdvanceTouchPhase();
    // The scene's input holds a touch only while a frame runs; ApplyTouch sets it again in the
    // next one.
    scene_.Input().SetTouch(std::nullopt);
    for (KeyCode key : releaseAfterFrame_) scene_.Input().SetKey(key, false);
    releaseAfterFrame_.clear();
    freshDown_.clear();
}

std::optional<std::string> FrameLoop::Screenshot(const std::filesystem::path& file) {
    if (!output_) return std::string("nothing is drawn here");
    return output_->Screenshot(scene_, controls_, file);
}

std::optional<bool> FrameLoop::LabelFits(const SceneObject& object, const ScreenRect& canvasRect) {
    return output_ ? output_->LabelFits(object, canvasRect) : std::nullopt;
}

const CanvasViewport& FrameLoop::Viewport() const {
    // Without an output the canvas is its own picture, unscaled.
    static const CanvasViewport kCanvas;
    // The fallback is static because a reference is returned.
    return output_ ? output_->Viewport() : kCanvas;
}

}  // namespace kovalt
