#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/render_surface.h"
#include "platform/scene/math.h"

namespace kovalt {

// The game's window: resizable, drawn at the screen's full pixel density, the
// canvas letterboxed inside by the renderer, presented in step with the
// display (vsync) when the driver allows it.
class SdlWindow final : public RenderSurface {
public:
    struct Options {
        std::string title = "Kovalt";
        int width = 540;
        int height = 960;
        bool vsync = true;
        // The whole screen at its own resolution, the canvas letterboxed in it.
        bool fullscreen = false;
    };

    // None, with the reason, when there is no display or SDL cannot open one.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    SDL_Renderer* Renderer() override { return renderer_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    SDL_Window* Window() const { return window_; }

    // From window coordinates (as mouse events give them) to output pixels,
    // which differ on high-density screens.
    Vec2 ToOutput(Vec2 windowPoint) const;
    // From a touch position (fractions of the window) to output pixels.
    Vec2 FractionToOutput(Vec2 fraction) const;

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace kovalt
