#include "platform/sdl/sdl_window.h"

#include "platform/log/log.h"

namespace kovalt {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    window->videoStarted_ = true;
    // With no display SDL falls back to drivers that show nothing; a window
    // nobody can see is no window, unless someone asked for one by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no X11 or Wayland display is reachable (DISPLAY and WAYLAND_DISPLAY are unset or refuse)";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A full screen is made at the display's own size, so the renderer never
    // starts at the window's size and has to catch up with a resize.
    int width = options.width, height = options.height;
    SDL_DisplayMode desktop{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    window->window_ = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, flags);
    if (!window->renderer_) {
        log::Warning("Window: no accelerated renderer ({}); drawing in software", SDL_GetError());
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, 180, 320);
    // A full screen is watched, not pointed at.
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    return window;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlWindow::ToOutput(Vec2 p) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return p;
    return {p.x * static_cast<float>(ow) / static_cast<float>(ww),
            p.y * static_cast<float>(oh) / static_cast<float>(wh)};
}

Vec2 SdlWindow::FractionToOutput(Vec2 f) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return {f.x * static_cast<float>(ow), f.y * static_cast<float>(oh)};
}

}  // namespace kovalt
