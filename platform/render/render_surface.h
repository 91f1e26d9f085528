#pragma once

#include <SDL.h>

namespace kovalt {

// Where a frame is drawn: a window's renderer or an off-screen surface.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    virtual SDL_Renderer* Renderer() = 0;
    // Shows the frame that was drawn (nothing to do off-screen).
    virtual void Present() = 0;
};

}  // namespace kovalt
