#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/control_state.h"
#include "platform/render/render_surface.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/input_state.h"
#include "platform/sdl/pointer_router.h"

namespace kovalt {

class Scene;

// One frame of the game, the same with a window and without: the input that
// arrived since the last frame (one touch phase a frame, so a quick click is
// still a Began then an Ended; keys held at least one frame; typing into the
// focused field), hooks before the frame (the web client), the scene's frame,
// hooks after it (the mixer), then drawing. Off-screen runs draw only when a
// screenshot is asked for.
class FrameLoop {
public:
    enum class Drawing { EveryFrame, OnDemand };

    FrameLoop(Scene& scene, RenderSurface& surface, SceneRenderer& renderer, Drawing drawing);

    void AddBeforeFrame(std::function<void(float)> hook) { before_.push_back(std::move(hook)); }
    void AddAfterFrame(std::function<void(float)> hook) { after_.push_back(std::move(hook)); }

    // A player's input, in canvas pixels; it reaches the game in the next frame.
    void QueueTouch(TouchPhase phase, Vec2 canvasPoint);
    void SetKey(KeyCode key, bool down);
    void QueueText(std::string utf8);
    void QueueBackspace();
    // Return in a field: its edit ends and it lets go of the keyboard.
    void QueueSubmit();

    // The player let go of everything (the window lost the focus): keys are
    // released and a touch that is down is cancelled.
    void LetGo();

    void Frame(float dt);

    // A tap on a control named by a script; it acts at once, as a touch's end would.
    bool TapControl(SceneObject& object) { return router_.TapControl(object); }

    // Draws the scene as it is now and writes it as a PNG; the reason when it cannot.
    std::optional<std::string> Screenshot(const std::filesystem::path& file);

    Scene& GetScene() { return scene_; }
    ControlState& Controls() { return controls_; }
    const CanvasViewport& Viewport() const { return renderer_.Viewport(); }
    SceneRenderer& Renderer() { return renderer_; }
    // Where the touch is now (none when no finger is down).
    const std::optional<Touch>& CurrentTouch() const { return touch_; }

private:
    struct Backspace {};
    struct Submit {};
    using Edit = std::variant<std::string, Backspace, Submit>;

    void ApplyTouch();
    void ApplyEdits();
    void AdvanceTouchPhase();
    void Draw();

    Scene& scene_;
    RenderSurface& surface_;
    SceneRenderer& renderer_;
    Drawing drawing_;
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
