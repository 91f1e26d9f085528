// Frames per second and CPU time per frame while pitches fly in the batting
// cage, for the off-screen renderer and for a window (when a display is
// there, e.g. under xvfb-run), beside a reference measured in the same run:
// the same frames with no drawing at all.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/scene/batting_cage_scene.h"
#include "game/shell/catalog_shell_assets.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/render/software_surface.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_window.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt {
namespace {

constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60.0f;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A batting cage practice of sixty pitches, its first ball in the air.
class FlyingPitches {
public:
    FlyingPitches() {
        platform.settings = &settings;
        platform.assets = &assets;
        settings.SetString("battingcageinit", "true");
        shell = BuildShellScene(scene, platform);
        cage = BuildBattingCageScene(shell);
        cage.view->randomSeed = 1;
        auto profile = PlayerProfile::Create();
        profile->ActiveGameType = BallType::Baseball;
        PlayerProfile::SetInstance(profile);
        auto career = CareerProfile::Create();
        career->HighestLevel = BattingLevel::LittleLeague;
        CareerProfile::SetInstance(career);
    }

    // Runs frames on the loop until a ball flies; false when none comes.
    bool Start(FrameLoop& loop) {
        loop.Frame(kDt);
        shell.controller->LaunchMode(ModeId::BattingCage);
        loop.Frame(kDt);
        if (!cage.startButton->Press()) return false;
        for (int i = 0; i < 2000; ++i) {
            loop.Frame(kDt);
            if (cage.view->animator.Get()) return true;
        }
        return false;
    }
    bool BallShown() const { return cage.view->animator.Get() != nullptr; }

    Scene scene;
    MemorySettingsStore settings;
    CatalogShellAssets assets;
    KovaltMobile::Platform platform;
    ShellScene shell;
    BattingCageScene cage;
};

struct Figures {
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0;
    int ballFrames = 0;
};

// kFrames frames with a ball in the air, on a fresh cage.
Figures Measure(RenderSurface& surface, FrameLoop::Drawing drawing) {
    FlyingPitches game;
    SceneRenderer renderer(surface.Renderer(), FindFontFiles());
    FrameLoop loop(game.scene, surface, renderer, drawing);
    if (!game.Start(loop)) {
        std::fprintf(stderr, "render_bench: no pitch was thrown (are the asset packages built?)\n");
        return {};
    }
    // Only frames with a ball in the air count; the gaps between pitches run unmeasured.
    Figures figures;
    double wall = 0, cpu = 0;
    for (int i = 0; i < 100 * kFrames && figures.ballFrames < kFrames; ++i) {
        const bool flying = game.BallShown();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        loop.Frame(kDt);
        if (!flying) continue;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpu += CpuSeconds() - cpuStart;
        ++figures.ballFrames;
    }
    if (figures.ballFrames == 0) return figures;
    figures.framesPerSecond = figures.ballFrames / wall;
    figures.cpuMsPerFrame = cpu * 1000 / figures.ballFrames;
    return figures;
}

void Print(const char* name, const Figures& f, const Figures& reference) {
    std::printf("%-34s %9.1f fps  %8.3f ms CPU/frame  %7.1fx the reference CPU  (%d frames)\n", name,
                f.framesPerSecond, f.cpuMsPerFrame, reference.cpuMsPerFrame > 0 ? f.cpuMsPerFrame / reference.cpuMsPerFrame : 0,
                f.ballFrames);
}

}  // namespace
}  // namespace kovalt

int main() {
    using namespace kovalt;
#ifdef KOVALT_BUILD_DATA_DIR
    DataDirectory::SetRoot(KOVALT_BUILD_DATA_DIR);
#endif
    std::string error;
    auto offscreen = SoftwareSurface::Create(1080, 1920, error);
    if (!offscreen) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("The batting cage at %.0f frames a second of game time: %d frames with a pitch in the air each\n", 1 / kDt,
                kFrames);
    Figures reference = Measure(*offscreen, FrameLoop::Drawing::OnDemand);
    Print("reference: game logic, no drawing", reference, reference);
    Print("headless: software, 1080x1920", Measure(*offscreen, FrameLoop::Drawing::EveryFrame), reference);

    auto window = SdlWindow::Open({"Kovalt render bench", 540, 960, false}, error);
    if (!window) {
        std::printf("%-34s skipped: %s (run under xvfb-run -a)\n", "window: 540x960", error.c_str());
        return 0;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->Renderer(), &info);
    std::string name = std::string("window: 540x960, ") + info.name;
    Print(name.c_str(), Measure(*window, FrameLoop::Drawing::EveryFrame), reference);
    return 0;
}
