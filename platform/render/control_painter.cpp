/*
 * Paints sliders, toggles, dropdowns and input fields from their current state, using shapes first
 * and text on top. Each draw call reads the control, derives its parts from the given rectangle
 * and keeps nothing for the next frame. House sizes and paddings are in canvas units and are
 * multiplied by scale when drawn, while the rectangles are in device pixels already. Order matters
 * throughout, since later shapes cover earlier ones.
 */
#include "platform/render/control_painter.h"

#include <algorithm>

#include "platform/render/house_style.h"
#include "platform/render/render_primitives.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/slider.h"
#include "platform/scene/toggle.h"

namespace kovalt {

namespace {
constexpr float kPadding = 24;
constexpr float kFieldRadius = 16;

float Fade(bool usable) { return usable ? 1.0f : 0.5f; }
// Multiplies the colour's own alpha, so one at 0.5 drops to 0.25 on an unusable control.
Color Faded(Color c, bool usable) { return {c.r, c.g, c.b, c.a * Fade(usable)}; }
// Labels of a control fill about half its height, within the type scale.
float FontSizeFor(const ScreenRect& rect, float scale) {
    // The height goes back to canvas units before it is compared with the type scale: 120 pixels
    // at scale 2 give 60 * 0.45 = 27, which is then clamped.
    return std::clamp(rect.h / scale * 0.45f, house::SMALLEST, house::LABEL_L);
}
}  // namespace

void ControlPainter::Label(std::string_view text, Color color, const ScreenRect& rect, float fontSize, float scale,
                           TextAlign align, bool bold) {
    TextStyle style;
    style.color = color;
    style.size = fontSize;
    style.bold = bold;
    text_.Draw(ParseRichText(text, style, false), rect, align, scale, 1, TextPainter::Wrapping::AtWidth,
               house::SMALLEST);
}

void ControlPainter::Field(const ScreenRect& r, float scale, bool usable, bool focused) {
    shapes_.Fill(r, kFieldRadius * scale, Faded(house::CHALK, usable));
    shapes_.Outline(r, kFieldRadius * scale, house::OUTLINE * scale,
                    Faded(focused ? house::GOLD : house::MUTED, usable));
}

void ControlPainter::DrawSlider(const Slider& slider, const ScreenRect& r, float scale) {
    // A bar with a fill picture of the scene's own shows its value through it.
    if (slider.fillImage) return;
    const bool usable = slider.IsUsable();
    // Clamped so that the fill cannot run past the track.
    const float t = std::clamp(slider.NormalizedValue(), 0.0f, 1.0f);
    const ScreenRect track{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.4f};
    shapes_.Fill(track, track.h / 2, Faded(house::NAVY, usable));
    shapes_.Fill({track.x, track.y, track.w * t, track.h}, track.h / 2, Faded(house::GOLD, usable));
    if (slider.Interactable()) {
        // The knob is as tall as the whole rectangle and centred on the end of the fill, so at 0
        // and 1 half of it reaches outside the rectangle. A slider that is not interactable stays
        // a plain bar.
        const float knob = r.h;
        shapes_.Fill({r.x + r.w * t - knob / 2, r.y, knob, knob}, knob / 2, Faded(house::CHALK, usable));
    }
    (void)scale;
}

void ControlPainter::DrawToggle(const Toggle& toggle, const ScreenRect& r, float scale) {
    // A switch: green with "ON" and the knob to the right, or navy with "OFF" and the knob to the left.
    const bool usable = toggle.IsUsable();
    const bool on = toggle.IsOn();
    // Half the width limits the height, so the track is at least twice as wide as tall. It keeps
    // to the right edge: in 200 x 60 it is 144 wide and starts at 56; in 100 x 60 the height falls
    // to 50 and the track takes all 100.
    const float h = std::min(r.h, r.w / 2);
    const ScreenRect track{r.x + r.w - std::min(r.w, h * 2.4f), r.y + (r.h - h) / 2, std::min(r.w, h * 2.4f), h};
    shapes_.Fill(track, h / 2, Faded(on ? house::HIT : house::NAVY, usable));
    if (!on) shapes_.Outline(track, h / 2, house::OUTLINE * scale, Faded(house::MUTED, usable));
    const float inset = h * 0.12f, knob = h - 2 * inset;
    const float knobX = on ? track.x + track.w - inset - knob : track.x + inset;
    shapes_.Fill({knobX, track.y + inset, knob, knob}, knob / 2, Faded(house::CHALK, usable));
    // The word gets what the knob leaves free, less an inset at each end and one between them.
    // With a track of 144 x 60, the inset is 7.2 and the knob 45.6, which leaves 76.8.
    const ScreenRect word = on ? ScreenRect{track.x + inset, track.y, track.w - knob - 3 * inset, h}
                               : ScreenRect{track.x + knob + 2 * inset, track.y, track.w - knob - 3 * inset, h};
    Label(on ? "ON" : "OFF", Faded(on ? house::INK : house::CHALK, usable), word,
          std::clamp(h / scale * 0.42f, house::SMALLEST, house::LABEL_M), scale, TextAlign::Center, true);
}

void ControlPainter::DrawDropdown(const Dropdown& dropdown, const ScreenRect& r, float scale, bool hasPicture,
                                  bool open) {
    const bool usable = dropdown.IsUsable();
    if (!hasPicture) Field(r, scale, usable, open);
    // Bounded by both sides, so a narrow dropdown keeps room for its text.
    const float arrow = std::min(r.h * 0.4f, r.w * 0.2f);
    render::FillArrowDown(renderer_, {r.x + r.w - arrow - kPadding * scale, r.y + (r.h - arrow) / 2, arrow, arrow},
                          Faded(house::INK, usable));
    // A caption label of the scene's own draws itself; otherwise the control shows the choice.
    if (!dropdown.captionText) {
        // Three paddings are taken off: left of the text, between text and arrow, and right of the
        // arrow.
        ScreenRect text{r.x + kPadding * scale, r.y, r.w - 3 * kPadding * scale - arrow, r.h};
        Label(dropdown.ShownText(), Faded(house::INK, usable), text, FontSizeFor(r, scale), scale, TextAlign::Left);
    }
}

void ControlPainter::DrawInputField(const InputField& field, const ScreenRect& r, float scale, bool hasPicture,
                                    bool focused, bool showCaret) {
    const bool usable = field.IsUsable();
    if (!hasPicture) Field(r, scale, usable, focused);
    ScreenRect box{r.x + kPadding * scale, r.y, r.w - 2 * kPadding * scale, r.h};
    TextStyle style;
    style.size = FontSizeFor(r, scale);
    std::string shown = field.ShownText();
    // With the caret showing, an empty field stays empty, so the hint does not stand behind the
    // caret.
    const bool placeholder = shown.empty() && !showCaret;
    if (placeholder) {
        style.color = Faded(house::PLACEHOLDER, usable);
        shown = field.placeholder;
    } else {
        style.color = Faded(house::INK, usable);
    }
    // One line, clipped to the box; text longer than the box shows its end,
    // where the typing happens.
    SDL_Rect previous{};
    // The renderer's clip is shared state, so it is saved here and put back at the end.
    const bool wasClipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &previous);
    SDL_Rect inner = render::Covering(box);
    SDL_Rect clip = inner;
    // A clip already in force is narrowed, not replaced, so the field cannot paint outside it.
    // When the two do not meet, the return comes before the clip is changed, so there is nothing
    // to restore.
    if (wasClipped && !SDL_IntersectRect(&previous, &inner, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    const float width = text_.Measure(TextRun{shown, style}, scale);
    const float caretRoom = showCaret ? 6 * scale : 0;
    // The caret's room counts towards the fit. At scale 1, text 296 wide in a box of 300 needs
    // 302, so it is right-aligned in a box cut to 294, and the caret, from 296 to 299, stays
    // inside.
    const TextAlign align = width + caretRoom > box.w ? TextAlign::Right : TextAlign::Left;
    ScreenRect textBox = box;
    if (align == TextAlign::Right) textBox.w -= caretRoom;
    text_.Draw(ParseRichText(shown, style, false), textBox, align, scale, 1, TextPainter::Wrapping::None);
    if (showCaret) {
        const float x = align == TextAlign::Right ? textBox.x + textBox.w : box.x + width;
        const float h = style.size * scale * 1.1f;
        // At least one pixel wide, so the caret does not vanish at small scales.
        render::FillRect(renderer_, {x + 2 * scale, r.y + (r.h - h) / 2, std::max(1.0f, 3 * scale), h}, house::INK);
    }
    // A null rectangle turns clipping off, which is how it was if no clip was set on entry.
    SDL_RenderSetClipRect(renderer_, wasClipped ? &previous : nullptr);
}

void ControlPainter::DrawDropdownList(const Dropdown& dropdown, const std::vector<ScreenRect>& rows, float scale) {
    if (rows.empty()) return;
    const ScreenRect& first = rows.front();
    const ScreenRect& last = rows.back();
    // The smaller y and the distance between the end rows give the extent in either row order:
    // rows 80 tall at 200 and 520 span 320 + 80 = 400.
    const ScreenRect all{std::min(first.x, last.x), std::min(first.y, last.y), first.w,
                         std::abs(last.y - first.y) + last.h};
    shapes_.Shadow(all, kFieldRadius * scale, scale);
    shapes_.Fill(all, kFieldRadius * scale, house::CHALK);
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < rows.size() && i < dropdown.options.size(); ++i) {
        const ScreenRect& row = rows[i];
        const bool chosen = static_cast<int>(i) == dropdown.Value();
        if (chosen) shapes_.Fill(row, kFieldRadius * scale, house::GOLD);
        // The dividing line lies on the row's top edge and is drawn after the row's fill, which
        // would cover it.
        if (i > 0)
            render::FillRect(renderer_,
                             {row.x + kPadding * scale, row.y, row.w - 2 * kPadding * scale, std::max(1.0f, 2 * scale)},
                             house::Hex(0xD5DAE5));
        ScreenRect text{row.x + kPadding * scale, row.y, row.w - 2 * kPadding * scale, row.h};
        Label(dropdown.options[i], house::INK, text, FontSizeFor(row, scale), scale, TextAlign::Left, chosen);
    }
    // Drawn last, so the fill of a chosen first or last row does not hide the border.
    shapes_.Outline(all, kFieldRadius * scale, house::OUTLINE * scale, house::GOLD);
}

}  // namespace kovalt
