/*
 * Runs a scene frame by frame, either in an SDL window in real time or on an off-screen surface on
 * a virtual clock. Both ways build the same chain: a renderer over the surface, a FrameLoop that
 * owns the output, the caller's beforeFrame hook, and an AutomationDriver when a script is in
 * charge. The window way takes commands between frames, while the off-screen way hands the loop to
 * RunHeadlessSession. After either run the quitting hook may draw more frames while the loop is
 * still alive. The DesktopRun and its scene must outlive the call, since the hooks refer to them.
 */
#include "app/desktop/desktop_run.h"

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <exception>
#include <iostream>
#include <memory>

#include "platform/automation/automation_driver.h"
#include "platform/automation/headless_session.h"
#include "platform/automation/line_reader.h"
#include "platform/frame/frame_loop.h"
#include "platform/log/log.h"
#include "platform/render/font_finder.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/software_surface.h"
#include "platform/scene/scene.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/monotonic_frame_clock.h"
#include "platform/sdl/rendered_output.h"
#include "platform/sdl/sdl_event_pump.h"
#include "platform/sdl/sdl_window.h"

namespace kovalt {

namespace {

constexpr float kFrameBudget = 1.0f / 60.0f;

// Flushed on each line, so that a script waiting at the other end of a pipe gets its answer before
// it has to send the next command.
void Answer(const std::string& line) { std::cout << line << '\n' << std::flush; }

// settings may be null, as in DesktopRun; the clock is the only option that differs between the
// two ways to run.
AutomationDriver::Options DriverOptions(const DesktopRun& run, bool virtualClock) {
    AutomationDriver::Options options;
    options.settings = run.settings;
    options.virtualClock = virtualClock;
    return options;
}

// Goes to standard error, since standard output carries the driver's answers.
void PrintNoDisplay(const DesktopRun& run, const std::string& reason) {
    std::cerr << run.program << ": there is no display to open the window on (" << reason << ").\n"
              << "To run it without a window, drive it from a script on a virtual clock:\n"
              << "  " << run.headlessCommand << "\n"
              << "(one command a line, e.g. " << run.exampleCommands << ";\n"
              << " see README.md), or run it under a virtual X server: xvfb-run -a " << run.program << "\n";
}

}  // namespace

std::filesystem::path AssetsDirectory(const std::filesystem::path& given) {
    // The caller's choice wins over the build's directory; with neither, the relative path below
    // is looked up from the working directory.
    if (!given.empty()) return given;
#ifdef KOVALT_BUILD_DATA_DIR
    return KOVALT_BUILD_DATA_DIR;
#else
    return "data";
#endif
}

int RunInWindow(const DesktopRun& run) {
    std::string error;
    auto window = SdlWindow::Open({run.title, run.windowWidth, run.windowHeight, true, run.fullscreen}, error);
    // Exit code 3 sets a missing window apart from the 1 that RunHeadless returns for a failed
    // surface.
    if (!window) {
        PrintNoDisplay(run, error);
        return 3;
    }
    SceneRenderer renderer(window->Renderer(), FindFontFiles());
    FrameLoop loop(*run.scene,
                   std::make_unique<RenderedOutput>(*window, renderer, RenderedOutput::Drawing::EveryFrame));
    if (run.beforeFrame) loop.AddBeforeFrame([&run](float) { run.beforeFrame(0); });
    auto audio = MixerAudio::Open();
    // A null result leaves the run silent but does not stop it. The hook holds the pointer by
    // reference, which works because audio outlives the last Frame, those of the quitting hook
    // included.
    if (audio) {
        audio->Attach(run.effects, run.background);
        loop.AddAfterFrame([&audio](float) { audio->Sync(); });
    }
    SdlEventPump pump(loop, *window);

    std::unique_ptr<AutomationDriver> driver;
    std::unique_ptr<LineReader> reader;
    std::deque<std::string> commands;
    // Without drive both pointers stay null and standard input is left unread; the loop below
    // tests driver to tell a scripted run.
    if (run.drive) {
        driver = std::make_unique<AutomationDriver>(loop, DriverOptions(run, false), &Answer);
        reader = std::make_unique<LineReader>(STDIN_FILENO);
    }

    MonotonicFrameClock clock;
    while (pump.Pump()) {
        // Taken before the commands are handled, so that their time counts towards the frame's
        // budget too.
        const Uint64 started = SDL_GetPerformanceCounter();
        if (driver) {
            for (auto& line : reader->Poll()) commands.push_back(std::move(line));
            // Commands wait their turn while frames or wait is running.
            while (!driver->Busy() && !commands.empty() && !driver->QuitRequested()) {
                driver->Submit(commands.front());
                commands.pop_front();
            }
            // Leaves before another frame is run; commands still queued behind the quit are
            // dropped.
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
        // Runs after a failed frame as well, with the same dt the scene was given.
        if (driver) driver->AfterFrame(dt);
        // Vsync paces the frames where the display does it; some renderers only
        // claim to (software ones), so a frame that came back early waits out the rest.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        // A frame that took 4 ms has about 12.67 ms left and sleeps for 13; one that used up its
        // budget does not sleep, and the lost time is not made up later.
        if (spent < kFrameBudget) SDL_Delay(static_cast<Uint32>(std::lround((kFrameBudget - spent) * 1000)));
    }
    // These frames bypass the pump, the driver and the delay: the hook alone decides how many
    // there are and how long each lasts.
    if (run.quitting) run.quitting([&loop](float dt) { loop.Frame(dt); });
    return 0;
}

int RunHeadless(const DesktopRun& run) {
    std::string error;
    // The picture takes the scene's own canvas size, with fractions cut off; the window size in
    // run plays no part here.
    const auto canvas = run.scene->CanvasSize();
    auto surface = SoftwareSurface::Create(static_cast<int>(canvas.x), static_cast<int>(canvas.y), error);
    if (!surface) {
        std::cerr << run.program << ": cannot make the off-screen picture: " << error << '\n';
        return 1;
    }
    SceneRenderer renderer(surface->Renderer(), FindFontFiles());
    FrameLoop loop(*run.scene, std::make_unique<RenderedOutput>(*surface, renderer, RenderedOutput::Drawing::OnDemand));
    // Frames run as fast as the virtual clock allows; outside work (a reply in
    // flight) gets a few real milliseconds a frame to arrive.
    if (run.beforeFrame) loop.AddBeforeFrame([&run](float) { run.beforeFrame(5); });
    AutomationDriver driver(loop, DriverOptions(run, true), &Answer);
    RunHeadlessSession(driver, loop, std::cin);
    if (run.quitting) run.quitting([&loop](float dt) { loop.Frame(dt); });
    return 0;
}

}  // namespace kovalt
