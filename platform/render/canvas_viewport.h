#pragma once

#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

namespace kovalt {

// The portrait canvas scaled to fit an output of any shape, centred, with bars
// on the two sides that are left over. Output means device pixels, so text and
// pictures are drawn at the screen's own density.
class CanvasViewport {
public:
    static CanvasViewport Fit(Vec2 canvasSize, int outputWidth, int outputHeight);

    float Scale() const { return scale_; }
    Vec2 Offset() const { return offset_; }
    Vec2 CanvasSize() const { return canvas_; }

    ScreenRect ToOutput(const ScreenRect& canvasRect) const;
    Vec2 ToOutput(Vec2 canvasPoint) const;
    Vec2 ToCanvas(Vec2 outputPoint) const;
    // The canvas area itself, in output pixels.
    ScreenRect CanvasArea() const { return ToOutput(ScreenRect{0, 0, canvas_.x, canvas_.y}); }

private:
    Vec2 canvas_{1080, 1920};
    float scale_ = 1;
    Vec2 offset_{};
};

}  // namespace kovalt
