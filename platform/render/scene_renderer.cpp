/*
 * Paints a frame of a scene: Draw fits the canvas to the output, clears it, builds the draw list,
 * paints its items in order and lays an open dropdown's list over them. DrawItem paints picture or
 * panel, controls, ball and label in that order, so later parts lie on top. Layout is in canvas
 * pixels and viewport_ turns it into output pixels, so viewport_ has to be set before anything is
 * clipped or drawn. LabelFit stands apart: it measures a label without drawing and without the
 * viewport.
 */
#include "platform/render/scene_renderer.h"

#include <cmath>

#include "platform/render/dropdown_list_layout.h"
#include "platform/render/house_style.h"
#include "platform/render/render_primitives.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene.h"
#include "platform/scene/slider.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"

namespace kovalt {

namespace {
// The look of a picture on a button that cannot be pressed, and of one held down.
constexpr Color kUnusableTint{0.6f, 0.6f, 0.6f, 0.5f};
constexpr Color kPressedTint{house::PRESSED_SHADE, house::PRESSED_SHADE, house::PRESSED_SHADE, 1};

// Italic, underline and strikethrough keep their defaults here, so only tags in the text can turn
// them on.
TextStyle LabelStyle(const Text& label) {
    TextStyle base;
    base.color = label.color;
    base.size = label.fontSize;
    base.bold = label.bold;
    base.face = label.typeface;
    return base;
}
}  // namespace

// Members are built in the order the class declares them, not the order written here. fonts_ has
// to come before text_, and text_ before controls_, because each is dereferenced to build the
// next.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts)
    : renderer_(renderer),
      fonts_(std::make_unique<FontCache>(std::move(fonts))),
      text_(std::make_unique<TextPainter>(renderer, *fonts_)),
      shapes_(renderer),
      controls_(std::make_unique<ControlPainter>(renderer, *text_, shapes_)),
      sprites_(renderer) {}

void SceneRenderer::Clip(const ScreenRect& canvasClip) {
    SDL_Rect clip = render::Covering(viewport_.ToOutput(canvasClip));
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SceneRenderer::Draw(Scene& scene, const ControlState& controls) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Worked out again for each frame, so a change of window or canvas size takes effect at the
    // next Draw.
    viewport_ = CanvasViewport::Fit(scene.CanvasSize(), w, h);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    DrawList list = BuildDrawList(scene);
    for (const auto& item : list.items) {
        // Skipped before Clip, because rounding outwards could turn an empty clip into a visible
        // one: x 10.4 with width 0 would cover pixel 10.
        if (item.clip.w <= 0 || item.clip.h <= 0) continue;
        Clip(item.clip);
        DrawItem(item, controls, scene.Clock().time);
    }

    // Drawn after all items and clipped only to the canvas, so the list lies over later items and
    // is not cut off by the clip of the dropdown's own item.
    if (Dropdown* open = controls.openDropdown.Get(); open && open->IsUsable()) {
        if (const kovalt::DrawItem* item = list.Find(open->Owner())) {
            Clip({0, 0, list.canvasSize.x, list.canvasSize.y});
            std::vector<ScreenRect> rows;
            // The same layout call, in canvas pixels, as in FindDropdownRowAt, so a tap finds the
            // row that is seen there. Change both together.
            for (const auto& row : DropdownListRows(*open, item->rect, list.canvasSize))
                rows.push_back(viewport_.ToOutput(row));
            controls_->DrawDropdownList(*open, rows, viewport_.Scale());
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    text_->EndFrame();
}

void SceneRenderer::DrawItem(const kovalt::DrawItem& item, const ControlState& controls, double time) {
    const SceneObject& object = *item.object;
    // Painting goes by `drawn`, while hit tests and the dropdown's rows go by `rect`.
    const ScreenRect rect = viewport_.ToOutput(item.drawn);
    const float scale = viewport_.Scale();
    auto* image = object.GetComponent<Image>();
    // DrawImage paints no panel for a dropdown or input field without a picture; this flag tells
    // their painters whether one is already there.
    const bool hasPicture = image && image->GetSprite();

    DrawImage(object, rect);
    if (auto* slider = object.GetComponent<Slider>()) controls_->DrawSlider(*slider, rect, scale);
    if (auto* toggle = object.GetComponent<Toggle>()) controls_->DrawToggle(*toggle, rect, scale);
    if (auto* dropdown = object.GetComponent<Dropdown>())
        controls_->DrawDropdown(*dropdown, rect, scale, hasPicture, controls.openDropdown == dropdown);
    if (auto* field = object.GetComponent<InputField>()) {
        // The caret blinks twice a second in frame time, so screenshots repeat exactly.
        const bool focused = controls.focusedField == field;
        // At time 3.2 the remainder is 0.2 and the caret shows; at 3.7 it is hidden.
        const bool caret = focused && std::fmod(time, 1.0) < 0.5;
        // A focused field that is still empty keeps its caret through the whole blink.
        controls_->DrawInputField(*field, rect, scale, hasPicture, focused,
                                  caret || (focused && field->Text().empty()));
    }
    DrawBall(object, rect);
    DrawLabel(object, rect);
}

void SceneRenderer::DrawImage(const SceneObject& object, const ScreenRect& rect) {
    auto* image = object.GetComponent<Image>();
    if (!image) return;
    const float scale = viewport_.Scale();
    Color tint = image->color;
    bool usable = true;
    if (auto* button = object.GetComponent<Button>()) {
        usable = button->IsUsable();
        // Multiplying darkens the image's own colour and leaves its alpha alone, so a pressed
        // button does not turn see-through.
        if (button->Pressed()) tint = render::Multiply(tint, kPressedTint);
    }
    const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
    const float radius = image->cornerRadius * scale;
    SpriteRef sprite = image->GetSprite();
    if (image->shadow && usable && tint.a > 0) {
        // A shadowed image is a panel: whole and unfaded, it hides the middle of its shadow.
        const bool covers =
            tint.a >= 1 && fill >= 1 && !object.GetComponent<Dropdown>() && !object.GetComponent<InputField>();
        // The tint's alpha goes along so that the shadow can fade with its panel. An unusable
        // button gets here with no shadow at all.
        shapes_.Shadow(rect, radius, scale, tint.a,
                       covers ? ShapePainter::Under::Opaque : ShapePainter::Under::SeeThrough);
    }
    if (sprite) {
        // A white tint on an unusable button becomes 0.6 grey at half alpha, so the picture stays
        // recognisable. The plain panel below changes colour instead and keeps its alpha.
        DrawPicture(*image, sprite, rect, usable ? tint : render::Multiply(tint, kUnusableTint));
    } else if (!object.GetComponent<Dropdown>() && !object.GetComponent<InputField>()) {
        // No picture: a panel of the colour (muted on a button that cannot be pressed).
        // Fields draw their own.
        if (!usable) tint = {house::MUTED.r, house::MUTED.g, house::MUTED.b, tint.a};
        // The panel is shortened from the right: a fill of 0.25 on 400 pixels draws 100. Shadow
        // and outline keep the full rectangle, so an outlined bar still shows its whole length.
        shapes_.Fill({rect.x, rect.y, rect.w * fill, rect.h}, radius, tint);
    }
    if (image->outlineWidth > 0) {
        Color outline = image->outlineColor;
        if (!usable) outline = {house::MUTED.r, house::MUTED.g, house::MUTED.b, outline.a};
        shapes_.Outline(rect, radius, image->outlineWidth * scale, outline);
    }
}

void SceneRenderer::DrawPicture(const Image& image, const SpriteRef& sprite, const ScreenRect& rect, Color tint) {
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    ScreenRect target =
        image.preserveAspect
            ? render::FitAspect(rect, static_cast<float>(sprite->width) / static_cast<float>(sprite->height))
            : rect;
    // A picture made at the size the canvas shows it, in a window smaller than the canvas, is
    // drawn from a copy at the window's size: scaling a full-screen stadium every frame cost the
    // window more than everything else on the screen.
    const float scale = viewport_.Scale();
    // At scale 0.5 a sprite 1080 wide is expected at 540. Both sides must come within a pixel of
    // that, so a picture the canvas itself stretches or shrinks does not count.
    const bool shrunkByWindow = scale < 1 && std::abs(target.w - static_cast<float>(sprite->width) * scale) < 1 &&
                                std::abs(target.h - static_cast<float>(sprite->height) * scale) < 1;
    // Only whole pictures use the shaped copy; a partly filled one is cut from the full sprite
    // further down.
    if ((image.cornerRadius > 0 || shrunkByWindow) && fill >= 1) {
        // Rounded (a baller in a circle): cut from a copy at the shown size.
        const int w = static_cast<int>(std::lround(target.w)), h = static_cast<int>(std::lround(target.h));
        // The radius is scaled because the copy is made in output pixels, like w and h. Without a
        // copy nothing is drawn.
        if (SDL_Texture* shaped = sprites_.GetShaped(sprite, w, h, image.cornerRadius * scale))
            render::DrawTexture(renderer_, shaped, nullptr, target, tint);
        return;
    }
    SDL_Texture* texture = sprites_.Get(sprite);
    if (!texture) return;
    // A filled bar shows its left part, cut from the picture rather than squeezed.
    SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(sprite->width) * fill)), sprite->height};
    // Source and target shrink by the same share, which keeps the picture's proportions: at 0.25,
    // a sprite 200 wide gives its first 50 columns to a quarter of the target.
    target.w *= fill;
    render::DrawTexture(renderer_, texture, &source, target, tint);
}

void SceneRenderer::DrawBall(const SceneObject& object, const ScreenRect& rect) {
    auto* animator = object.GetComponent<PitchAnimator>();
    if (!animator) return;
    // The animator may have no frame to show, and then no ball is drawn.
    SpriteRef frame = animator->CurrentFrame();
    if (!frame) return;
    SDL_Texture* texture = sprites_.Get(frame);
    if (!texture) return;
    ScreenRect target = render::FitAspect(rect, static_cast<float>(frame->width) / static_cast<float>(frame->height));
    render::DrawTexture(renderer_, texture, nullptr, target, Color{});
}

void SceneRenderer::DrawLabel(const SceneObject& object, const ScreenRect& rect) {
    auto* label = object.GetComponent<Text>();
    if (!label || label->text.empty()) return;
    // The rectangle is already in output pixels but the font sizes are still in canvas pixels, so
    // the scale goes along for the painter to apply.
    text_->Draw(ParseRichText(label->text, LabelStyle(*label), label->richText), rect, label->align, viewport_.Scale(),
                1, TextPainter::Wrapping::AtWidth, label->minFontSize);
}

// None for an object without a label or with an empty one. Style, parsing and minimum size have to
// stay the same as in DrawLabel, or the answer would describe a different text from the one drawn.
std::optional<TextFit> SceneRenderer::LabelFit(const SceneObject& object, const ScreenRect& canvasRect) {
    auto* label = object.GetComponent<Text>();
    if (!label || label->text.empty()) return std::nullopt;
    // Measured at the canvas's own size, so the answer does not hang on the window's.
    return text_->Fit(ParseRichText(label->text, LabelStyle(*label), label->richText), canvasRect, 1,
                      label->minFontSize);
}

}  // namespace kovalt
