/*
 * Copies the renderer's current output into a memory surface of the same size, encodes that as a
 * PNG under a temporary name and renames it onto the target. A step that fails ends the work with
 * its reason, and from the encoding on it also removes the temporary file.
 */
#include "platform/render/screenshot.h"

#include <SDL_image.h>

#include <memory>
#include <system_error>

namespace kovalt {

std::optional<std::string> SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    if (file.empty()) return "no file named";
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "is a directory: " + file.string();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return SDL_GetError();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!shot) return SDL_GetError();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
        return SDL_GetError();
    // Written beside the target and renamed, so a reader never sees half a picture.
    auto partial = file;
    partial += ".part";
    if (IMG_SavePNG(shot.get(), partial.c_str()) != 0) {
        std::string reason = IMG_GetError();
        std::filesystem::remove(partial, ec);
        return reason;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The message is built before the cleanup, because remove puts its own result into the
        // same ec.
        std::string reason = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return reason;
    }
    return std::nullopt;
}

}  // namespace kovalt
