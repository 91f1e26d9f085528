#pragma once

#include "platform/frame/frame_output.h"
#include "platform/render/render_surface.h"
#include "platform/render/scene_renderer.h"

namespace kovalt {

// The frame loop's frames drawn by the scene renderer into a window (every
// frame, then shown) or an off-screen surface (only for screenshots).
class RenderedOutput : public FrameOutput {
public:
    enum class Drawing { EveryFrame, OnDemand };

    RenderedOutput(RenderSurface& surface, SceneRenderer& renderer, Drawing drawing)
        : surface_(surface), renderer_(renderer), drawing_(drawing) {}

    void EndFrame(Scene& scene, const ControlState& controls) override;
    std::optional<std::string> Screenshot(Scene& scene, const ControlState& controls,
                                          const std::filesystem::path& file) override;
    const CanvasViewport& Viewport() const override { return renderer_.Viewport(); }
    std::optional<bool> LabelFits(const SceneObject& object, const ScreenRect& canvasRect) override;

private:
    RenderSurface& surface_;
    SceneRenderer& renderer_;
    Drawing drawing_;
};

}  // namespace kovalt
