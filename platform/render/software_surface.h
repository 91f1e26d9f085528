#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/render_surface.h"

namespace kovalt {

// An off-screen picture drawn by SDL's software renderer: the same drawing code
// as a window, with no display, for headless runs and their screenshots.
class SoftwareSurface final : public RenderSurface {
public:
    // None (with the reason in `error`) when SDL cannot make the surface.
    static std::unique_ptr<SoftwareSurface> Create(int width, int height, std::string& error);
    SoftwareSurface(const SoftwareSurface&) = delete;
    SoftwareSurface& operator=(const SoftwareSurface&) = delete;
    ~SoftwareSurface() override;

    SDL_Renderer* Renderer() override { return renderer_; }
    void Present() override {}
    SDL_Surface* Surface() const { return surface_; }

private:
    SoftwareSurface() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace kovalt
