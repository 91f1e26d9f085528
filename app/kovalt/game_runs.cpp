#include "app/kovalt/game_runs.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <exception>
#include <iostream>

#include "app/kovalt/kovalt_game.h"
#include "platform/automation/automation_driver.h"
#include "platform/automation/headless_session.h"
#include "platform/automation/line_reader.h"
#include "platform/log/log.h"
#include "platform/render/font_finder.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/software_surface.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/monotonic_frame_clock.h"
#include "platform/sdl/sdl_event_pump.h"
#include "platform/sdl/sdl_window.h"

namespace kovalt {

namespace {

constexpr float kFrameBudget = 1.0f / 60.0f;

void Answer(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

AutomationDriver::Options DriverOptions(KovaltGame& game, bool virtualClock) {
    AutomationDriver::Options options;
    options.settings = &game.Settings();
    options.virtualClock = virtualClock;
    return options;
}

void PrintNoDisplay(const std::string& reason) {
    std::cerr << "kovalt: there is no display to open the game's window on (" << reason << ").\n"
              << "To play it without a window, drive it from a script on a virtual clock:\n"
              << "  kovalt --headless --drive [--seed N] < commands.txt\n"
              << "(one command a line, e.g. \"frames 60\", \"tap text HOME\", \"screenshot home.png\", \"quit\";\n"
              << " see README.md), or run it under a virtual X server: xvfb-run -a kovalt\n";
}

}  // namespace

int RunInWindow(KovaltGame& game, const GameOptions& options) {
    std::string error;
    auto window = SdlWindow::Open({"Kovalt", options.windowWidth, options.windowHeight, true}, error);
    if (!window) {
        PrintNoDisplay(error);
        return 3;
    }
    SceneRenderer renderer(window->Renderer(), FindFontFiles());
    FrameLoop loop(game.GetScene(), *window, renderer, FrameLoop::Drawing::EveryFrame);
    loop.AddBeforeFrame([&game](float) { game.PollWeb(0); });
    auto audio = MixerAudio::Open();
    if (audio) {
        audio->Attach(&game.Controller().AudioSource, &game.Controller().BackgroundSource);
        loop.AddAfterFrame([&audio](float) { audio->Sync(); });
    }
    SdlEventPump pump(loop, *window);

    std::unique_ptr<AutomationDriver> driver;
    std::unique_ptr<LineReader> reader;
    std::deque<std::string> commands;
    if (options.drive) {
        driver = std::make_unique<AutomationDriver>(loop, DriverOptions(game, false), &Answer);
        reader = std::make_unique<LineReader>(STDIN_FILENO);
    }

    MonotonicFrameClock clock;
    while (pump.Pump()) {
        const Uint64 started = SDL_GetPerformanceCounter();
        if (driver) {
            for (auto& line : reader->Poll()) commands.push_back(std::move(line));
            // Commands wait their turn while frames or wait is running.
            while (!driver->Busy() && !commands.empty() && !driver->QuitRequested()) {
                driver->Submit(commands.front());
                commands.pop_front();
            }
            if (driver->QuitRequested()) break;
        }
        const float dt = clock.Tick();
        try {
            loop.Frame(dt);
        } catch (const std::exception& e) {
            // Only a script's run survives a failure in the game, to report it.
            if (!driver) throw;
            log::Error("Driver: a frame failed: {}", e.what());
            driver->FrameFailed(e.what());
        }
        if (driver) driver->AfterFrame(dt);
        // Vsync paces the frames where the display does it; some renderers only
        // claim to (software ones), so a frame that came back early waits out the rest.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < kFrameBudget) SDL_Delay(static_cast<Uint32>(std::lround((kFrameBudget - spent) * 1000)));
    }
    return 0;
}

int RunHeadless(KovaltGame& game, const GameOptions&) {
    std::string error;
    const auto canvas = game.GetScene().CanvasSize();
    auto surface = SoftwareSurface::Create(static_cast<int>(canvas.x), static_cast<int>(canvas.y), error);
    if (!surface) {
        std::cerr << "kovalt: cannot make the off-screen picture: " << error << '\n';
        return 1;
    }
    SceneRenderer renderer(surface->Renderer(), FindFontFiles());
    FrameLoop loop(game.GetScene(), *surface, renderer, FrameLoop::Drawing::OnDemand);
    // Frames run as fast as the virtual clock allows; a reply in flight gets a
    // few real milliseconds a frame to arrive.
    loop.AddBeforeFrame([&game](float) { game.PollWeb(5); });
    AutomationDriver driver(loop, DriverOptions(game, true), &Answer);
    RunHeadlessSession(driver, loop, std::cin);
    return 0;
}

}  // namespace kovalt
