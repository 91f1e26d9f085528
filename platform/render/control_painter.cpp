#include "platform/render/control_painter.h"

#include <algorithm>

#include "platform/render/render_primitives.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"

namespace kovalt {

namespace {
constexpr Color kTrack{0.2f, 0.22f, 0.26f, 0.9f};
constexpr Color kFill{1.0f, 0.78f, 0.03f, 1};
constexpr Color kKnob{1, 1, 1, 1};
constexpr Color kBox{0.97f, 0.97f, 0.97f, 1};
constexpr Color kBorder{0.35f, 0.38f, 0.45f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kPlaceholder{0.5f, 0.5f, 0.55f, 1};
constexpr Color kChosen{0.75f, 0.85f, 1.0f, 1};
constexpr float kPadding = 16;

float Fade(bool usable) { return usable ? 1.0f : 0.5f; }
Color Faded(Color c, bool usable) { return {c.r, c.g, c.b, c.a * Fade(usable)}; }
// Labels of a control fill about half its height, like the game's buttons.
float FontSizeFor(const ScreenRect& rect, float scale) { return std::clamp(rect.h / scale * 0.5f, 20.0f, 64.0f); }
}  // namespace

void ControlPainter::Label(std::string_view text, Color color, const ScreenRect& rect, float fontSize, float scale,
                           TextAlign align) {
    TextStyle style;
    style.color = color;
    style.size = fontSize;
    text_.Draw(ParseRichText(text, style, false), rect, align, scale);
}

void ControlPainter::DrawSlider(const Slider& slider, const ScreenRect& r, float scale) {
    const bool usable = slider.IsUsable();
    const float t = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    ScreenRect track{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.4f};
    render::FillRect(renderer_, track, Faded(kTrack, usable));
    render::FillRect(renderer_, {track.x, track.y, track.w * t, track.h}, Faded(kFill, usable));
    if (slider.Interactable()) {
        const float knob = r.h;
        render::FillRect(renderer_, {r.x + r.w * t - knob / 4, r.y, knob / 2, knob}, Faded(kKnob, usable));
    }
    (void)scale;
}

void ControlPainter::DrawToggle(const Toggle& toggle, const ScreenRect& r, float scale) {
    const bool usable = toggle.IsUsable();
    const float side = std::min(r.w, r.h);
    ScreenRect box{r.x, r.y + (r.h - side) / 2, side, side};
    render::FillRect(renderer_, box, Faded(kBox, usable));
    render::OutlineRect(renderer_, box, Faded(kBorder, usable), std::max(1.0f, 4 * scale));
    if (toggle.IsOn()) {
        const float inset = side * 0.22f;
        render::FillRect(renderer_, {box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                         Faded(kInk, usable));
    }
}

void ControlPainter::DrawDropdown(const Dropdown& dropdown, const ScreenRect& r, float scale, bool hasPicture) {
    const bool usable = dropdown.IsUsable();
    if (!hasPicture) {
        render::FillRect(renderer_, r, Faded(kBox, usable));
        render::OutlineRect(renderer_, r, Faded(kBorder, usable), std::max(1.0f, 3 * scale));
    }
    const float arrow = std::min(r.h * 0.5f, r.w * 0.2f);
    render::FillArrowDown(renderer_, {r.x + r.w - arrow - kPadding * scale, r.y + (r.h - arrow) / 2, arrow, arrow},
                          Faded(kInk, usable));
    // A caption label of the scene's own draws itself; otherwise the control shows the choice.
    if (!dropdown.captionText) {
        ScreenRect text{r.x + kPadding * scale, r.y, r.w - 2 * kPadding * scale - arrow, r.h};
        Label(dropdown.ShownText(), Faded(kInk, usable), text, FontSizeFor(r, scale), scale, TextAlign::Left);
    }
}

void ControlPainter::DrawInputField(const InputField& field, const ScreenRect& r, float scale, bool hasPicture,
                                    bool showCaret) {
    const bool usable = field.IsUsable();
    if (!hasPicture) {
        render::FillRect(renderer_, r, Faded(kBox, usable));
        render::OutlineRect(renderer_, r, Faded(showCaret ? kFill : kBorder, usable), std::max(1.0f, 3 * scale));
    }
    ScreenRect box{r.x + kPadding * scale, r.y, r.w - 2 * kPadding * scale, r.h};
    TextStyle style;
    style.size = FontSizeFor(r, scale);
    std::string shown = field.ShownText();
    const bool placeholder = shown.empty() && !showCaret;
    if (placeholder) {
        style.color = Faded(kPlaceholder, usable);
        style.italic = true;
        shown = field.placeholder;
    } else {
        style.color = Faded(kInk, usable);
    }
    // One line, clipped to the box; text longer than the box shows its end,
    // where the typing happens.
    SDL_Rect previous{};
    const bool wasClipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &previous);
    SDL_Rect inner = render::Covering(box);
    SDL_Rect clip = inner;
    if (wasClipped && !SDL_IntersectRect(&previous, &inner, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    const float width = text_.Measure(TextRun{shown, style}, scale);
    const float caretRoom = showCaret ? 6 * scale : 0;
    const TextAlign align = width + caretRoom > box.w ? TextAlign::Right : TextAlign::Left;
    ScreenRect textBox = box;
    if (align == TextAlign::Right) textBox.w -= caretRoom;
    text_.Draw(ParseRichText(shown, style, false), textBox, align, scale, 1, TextPainter::Wrapping::None);
    if (showCaret) {
        const float x = align == TextAlign::Right ? textBox.x + textBox.w : box.x + width;
        const float h = style.size * scale * 1.1f;
        render::FillRect(renderer_, {x + 2 * scale, r.y + (r.h - h) / 2, std::max(1.0f, 3 * scale), h}, kInk);
    }
    SDL_RenderSetClipRect(renderer_, wasClipped ? &previous : nullptr);
}

void ControlPainter::DrawDropdownList(const Dropdown& dropdown, const std::vector<ScreenRect>& rows, float scale) {
    for (std::size_t i = 0; i < rows.size() && i < dropdown.options.size(); ++i) {
        const ScreenRect& row = rows[i];
        const bool chosen = static_cast<int>(i) == dropdown.Value();
        render::FillRect(renderer_, row, chosen ? kChosen : kBox);
        render::OutlineRect(renderer_, row, kBorder, std::max(1.0f, 2 * scale));
        ScreenRect text{row.x + kPadding * scale, row.y, row.w - 2 * kPadding * scale, row.h};
        Label(dropdown.options[i], kInk, text, FontSizeFor(row, scale), scale, TextAlign::Left);
    }
}

}  // namespace kovalt
