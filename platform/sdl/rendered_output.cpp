/*
 * Draws the scene through the renderer and, in EveryFrame mode, presents it at the end of the
 * frame.
 */
#include "platform/sdl/rendered_output.h"

#include "platform/render/screenshot.h"

namespace kovalt {

void RenderedOutput::EndFrame(Scene& scene, const ControlState& controls) {
    if (drawing_ != Drawing::EveryFrame) return;
    renderer_.Draw(scene, controls);
    surface_.Present();
}

std::optional<std::string> RenderedOutput::Screenshot(Scene& scene, const ControlState& controls,
                                                      const std::filesystem::path& file) {
    // Drawn afresh in either mode, so the saved picture shows the scene as passed in; nothing is
    // presented.
    renderer_.Draw(scene, controls);
    return SaveScreenshot(surface_.Renderer(), file);
}

std::optional<bool> RenderedOutput::LabelFits(const SceneObject& object, const ScreenRect& canvasRect) {
    auto fit = renderer_.LabelFit(object, canvasRect);
    if (!fit) return std::nullopt;
    return fit->fits;
}

}  // namespace kovalt
