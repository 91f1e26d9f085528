#pragma once

#include <SDL.h>

#include "platform/scene/math.h"
#include "platform/scene/rect_transform.h"

// Small drawing helpers shared by the painters: rectangles in device pixels
// with straight-alpha colours.
namespace kovalt::render {

Color Multiply(Color a, Color b);
void FillRect(SDL_Renderer* renderer, const ScreenRect& rect, Color color);
void OutlineRect(SDL_Renderer* renderer, const ScreenRect& rect, Color color, float thickness);
// A triangle pointing down, centred in the rectangle.
void FillArrowDown(SDL_Renderer* renderer, const ScreenRect& rect, Color color);
// The pixel rectangle that covers a float rectangle (for clipping).
SDL_Rect Covering(const ScreenRect& rect);
// A texture drawn into a rectangle tinted by a colour; `source` may be null for all of it.
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const ScreenRect& rect,
                 Color tint);
// The largest rectangle of the given aspect (w / h) centred inside another.
ScreenRect FitAspect(const ScreenRect& rect, float aspect);

}  // namespace kovalt::render
