#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/canvas_viewport.h"
#include "platform/render/control_state.h"

namespace kovalt {

class Scene;
class SceneObject;

// Where the frame loop's frames are drawn: a window every frame, an off-screen
// picture only when a screenshot is asked for. A loop without one (the
// headless runner) draws nothing.
class FrameOutput {
public:
    virtual ~FrameOutput() = default;

    // After each frame's logic.
    virtual void EndFrame(Scene& scene, const ControlState& controls) = 0;
    // Draws the scene as it is now and writes it as a PNG; the reason when it cannot.
    virtual std::optional<std::string> Screenshot(Scene& scene, const ControlState& controls,
                                                  const std::filesystem::path& file) = 0;
    // How the canvas lies in the output, to place a pointer given in output pixels.
    virtual const CanvasViewport& Viewport() const = 0;
    // Whether an object's label fits its canvas rectangle as drawn here.
    virtual std::optional<bool> LabelFits(const SceneObject& object, const ScreenRect& canvasRect) = 0;
};

}  // namespace kovalt
