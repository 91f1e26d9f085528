#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/canvas_viewport.h"
#include "platform/render/control_painter.h"
#include "platform/render/control_state.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_cache.h"
#include "platform/render/shape_painter.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_painter.h"

namespace kovalt {

class Image;
class Scene;
class SceneObject;

// Draws the scene tree onto an SDL renderer's whole output: the canvas scaled
// to fit and centred, bars around it. Objects are drawn in scene order, each
// as its shadow, its picture or panel (rounded where asked), its outline, its
// control, its ball frame and its label, then its children; scroll areas clip
// what lies below them; an open dropdown list goes on top of everything. A
// pressed button is drawn smaller and darker, an unusable one muted and flat.
// The scene is only read.
class SceneRenderer {
public:
    // Without fonts (none found) labels are not drawn; everything else is.
    SceneRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(Scene& scene, const ControlState& controls);

    // The viewport of the last drawn frame (for mapping pointer positions).
    const CanvasViewport& Viewport() const { return viewport_; }
    std::size_t CachedSprites() const { return sprites_.Count(); }
    // How an object's label goes into its canvas rectangle as it would be drawn now.
    std::optional<TextFit> LabelFit(const SceneObject& object, const ScreenRect& canvasRect);

private:
    void DrawItem(const kovalt::DrawItem& item, const ControlState& controls, double time);
    void DrawPicture(const Image& image, const SpriteRef& sprite, const ScreenRect& rect, Color tint);
    void DrawImage(const SceneObject& object, const ScreenRect& rect);
    void DrawBall(const SceneObject& object, const ScreenRect& rect);
    void DrawLabel(const SceneObject& object, const ScreenRect& rect);
    void Clip(const ScreenRect& canvasClip);

    SDL_Renderer* renderer_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextPainter> text_;
    ShapePainter shapes_;
    std::unique_ptr<ControlPainter> controls_;
    SpriteTextures sprites_;
    CanvasViewport viewport_;
};

}  // namespace kovalt
