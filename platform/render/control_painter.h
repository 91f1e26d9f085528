#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/shape_painter.h"
#include "platform/render/text_painter.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

class Dropdown;
class InputField;
class Slider;
class Toggle;

// The house look of the interactive controls: chalk fields with a border that
// turns gold while focused, switches that say ON or OFF, rounded bars. A
// control whose object shows a picture of its own is drawn over it without a
// field. Rectangles are in device pixels; `scale` is the canvas-to-device
// factor. Unusable controls are drawn faded.
class ControlPainter {
public:
    ControlPainter(SDL_Renderer* renderer, TextPainter& text, ShapePainter& shapes)
        : renderer_(renderer), text_(text), shapes_(shapes) {}

    void DrawSlider(const Slider& slider, const ScreenRect& rect, float scale);
    void DrawToggle(const Toggle& toggle, const ScreenRect& rect, float scale);
    void DrawDropdown(const Dropdown& dropdown, const ScreenRect& rect, float scale, bool hasPicture, bool open);
    void DrawInputField(const InputField& field, const ScreenRect& rect, float scale, bool hasPicture, bool focused,
                        bool showCaret);
    // The open list: one row per option, the chosen one marked.
    void DrawDropdownList(const Dropdown& dropdown, const std::vector<ScreenRect>& rows, float scale);

private:
    void Label(std::string_view text, Color color, const ScreenRect& rect, float fontSize, float scale, TextAlign align,
               bool bold = false);
    void Field(const ScreenRect& rect, float scale, bool usable, bool focused);

    SDL_Renderer* renderer_;
    TextPainter& text_;
    ShapePainter& shapes_;
};

}  // namespace kovalt
