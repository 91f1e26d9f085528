#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/frame/frame_output.h"
#include "platform/frame/pointer_router.h"
#include "platform/render/control_state.h"
#include "platform/scene/input_state.h"

namespace kovalt {

class Scene;

// One frame of the game, the same with a window, off-screen and in tests: the
// input that arrived since the last frame (one touch phase a frame, so a
// quick click is still a Began then an Ended, each judged by the hit test;
// keys held at least one frame; typing into the focused field), hooks before
// the frame (the web client), the scene's frame, hooks after it (the mixer),
// then the output. Every touch, whether a finger's, a script's or a test's,
// reaches the controls only through here.
class FrameLoop {
public:
    // Without an output nothing is drawn (screenshots say so).
    explicit FrameLoop(Scene& scene, std::unique_ptr<FrameOutput> output = nullptr);

    void AddBeforeFrame(std::function<void(float)> hook) { before_.push_back(std::move(hook)); }
    void AddAfterFrame(std::function<void(float)> hook) { after_.push_back(std::move(hook)); }

    // A player's input, in canvas pixels; it reaches the game in the next frame.
    void QueueTouch(TouchPhase phase, Vec2 canvasPoint);
    // A touch that begins and ends at one point: it lands in the next two frames.
    void QueueTap(Vec2 canvasPoint);
    void SetKey(KeyCode key, bool down);
    void QueueText(std::string utf8);
    void QueueBackspace();
    // Return in a field: its edit ends and it lets go of the keyboard.
    void QueueSubmit();

    // The player let go of everything (the window lost the focus): keys are
    // released and a touch that is down is cancelled.
    void LetGo();

    void Frame(float dt);

    // Touches queued that have not reached the game yet.
    bool TouchesPending() const { return !touches_.empty(); }
    // The control the last completed tap acted on (none if it landed on nothing
    // usable, on a cover, or was a drag); cleared by Forget.
    SceneObject* LastTapped() const { return router_.LastTapped(); }
    void ForgetLastTap() { router_.ForgetLastTap(); }

    // Draws the scene as it is now and writes it as a PNG; the reason when it cannot.
    std::optional<std::string> Screenshot(const std::filesystem::path& file);

    Scene& GetScene() { return scene_; }
    ControlState& Controls() { return controls_; }
    const CanvasViewport& Viewport() const;
    // Whether an object's label fits its canvas rectangle as it would be drawn
    // now; unknown when nothing draws.
    std::optional<bool> LabelFits(const SceneObject& object, const ScreenRect& canvasRect);
    // Where the touch is now (none when no finger is down).
    const std::optional<Touch>& CurrentTouch() const { return touch_; }

private:
    struct Backspace {};
    struct Submit {};
    using Edit = std::variant<std::string, Backspace, Submit>;

    void ApplyTouch();
    void ApplyEdits();
    void AdvanceTouchPhase();

    Scene& scene_;
    std::unique_ptr<FrameOutput> output_;
    ControlState controls_;
    PointerRouter router_{controls_};
    std::vector<std::function<void(float)>> before_;
    std::vector<std::function<void(float)>> after_;
    std::deque<Touch> touches_;
    std::optional<Touch> touch_;
    std::set<KeyCode> freshDown_;
    std::set<KeyCode> releaseAfterFrame_;
    std::deque<Edit> edits_;
};

}  // namespace kovalt
