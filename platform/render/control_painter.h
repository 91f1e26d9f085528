#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/text_painter.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

class Dropdown;
class InputField;
class Slider;
class Toggle;

// The built-in look of the interactive controls, drawn over the object's own
// picture when it has one. Rectangles are in device pixels; `scale` is the
// canvas-to-device factor. Unusable controls are drawn faded.
class ControlPainter {
public:
    ControlPainter(SDL_Renderer* renderer, TextPainter& text) : renderer_(renderer), text_(text) {}

    void DrawSlider(const Slider& slider, const ScreenRect& rect, float scale);
    void DrawToggle(const Toggle& toggle, const ScreenRect& rect, float scale);
    void DrawDropdown(const Dropdown& dropdown, const ScreenRect& rect, float scale, bool hasPicture);
    void DrawInputField(const InputField& field, const ScreenRect& rect, float scale, bool hasPicture, bool showCaret);
    // The open list: one row per option, the chosen one marked.
    void DrawDropdownList(const Dropdown& dropdown, const std::vector<ScreenRect>& rows, float scale);

private:
    void Label(std::string_view text, Color color, const ScreenRect& rect, float fontSize, float scale,
               TextAlign align);

    SDL_Renderer* renderer_;
    TextPainter& text_;
};

}  // namespace kovalt
