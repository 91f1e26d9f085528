/*
 * Finds the scale and offset that fit a canvas into an output, then maps points and rectangles
 * with them. ToCanvas undoes ToOutput for points while the scale is positive.
 */
#include "platform/render/canvas_viewport.h"

#include <algorithm>

namespace kovalt {

CanvasViewport CanvasViewport::Fit(Vec2 canvasSize, int outputWidth, int outputHeight) {
    CanvasViewport viewport;
    viewport.canvas_ = canvasSize;
    if (canvasSize.x <= 0 || canvasSize.y <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        viewport.scale_ = 0;
        return viewport;
    }
    const auto w = static_cast<float>(outputWidth);
    const auto h = static_cast<float>(outputHeight);
    // The smaller ratio lets both sides fit: 1080 x 1920 in 1920 x 1080 gives 0.5625, a width of
    // 607.5 and an x offset of 656.25.
    viewport.scale_ = std::min(w / canvasSize.x, h / canvasSize.y);
    viewport.offset_ = {(w - canvasSize.x * viewport.scale_) / 2, (h - canvasSize.y * viewport.scale_) / 2};
    return viewport;
}

ScreenRect CanvasViewport::ToOutput(const ScreenRect& r) const {
    return {offset_.x + r.x * scale_, offset_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

Vec2 CanvasViewport::ToOutput(Vec2 p) const { return {offset_.x + p.x * scale_, offset_.y + p.y * scale_}; }

Vec2 CanvasViewport::ToCanvas(Vec2 p) const {
    // Scale 0 marks a canvas or output without area; the answer lies outside the canvas instead of
    // dividing by zero.
    if (scale_ <= 0) return {-1, -1};
    return {(p.x - offset_.x) / scale_, (p.y - offset_.y) / scale_};
}

}  // namespace kovalt
