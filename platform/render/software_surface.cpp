/*
 * Pairs a 32-bit surface with a software renderer that draws into its pixels. The renderer refers
 * to the surface, so it is made second and destroyed first.
 */
#include "platform/render/software_surface.h"

namespace kovalt {

std::unique_ptr<SoftwareSurface> SoftwareSurface::Create(int width, int height, std::string& error) {
    std::unique_ptr<SoftwareSurface> target(new SoftwareSurface());
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target->surface_) {
        error = SDL_GetError();
        return nullptr;
    }
    target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    // Returning here destroys target, whose destructor frees the surface already made.
    if (!target->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    return target;
}

SoftwareSurface::~SoftwareSurface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace kovalt
