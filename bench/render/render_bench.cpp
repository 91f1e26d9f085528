// Frames per second and CPU time per frame while pitches fly, in the game's
// batting cage and on the stadium screen (kovalt-jumbo), for the off-screen
// renderer and for a window (when a display is there, e.g. under xvfb-run),
// each beside a reference measured in the same run: the same frames with no
// drawing at all.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "app/scene/batting_cage_scene.h"
#include "app/scene/jumbo_scene.h"
#include "game/shell/catalog_shell_assets.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/frame/frame_loop.h"
#include "platform/render/software_surface.h"
#include "platform/sdl/rendered_output.h"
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

// Pitches in the air, on one program's scene.
class Workload {
public:
    virtual ~Workload() = default;
    virtual Scene& GetScene() = 0;
    // Runs frames on the loop until a ball flies; false when none comes.
    virtual bool Start(FrameLoop& loop) = 0;
    virtual bool BallShown() const = 0;
};

// A batting cage practice of sixty pitches, its first ball in the air.
class FlyingPitches : public Workload {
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

    Scene& GetScene() override { return scene; }
    bool Start(FrameLoop& loop) override {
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
    bool BallShown() const override { return cage.view->animator.Get() != nullptr; }

    Scene scene;
    MemorySettingsStore settings;
    CatalogShellAssets assets;
    KovaltMobile::Platform platform;
    ShellScene shell;
    BattingCageScene cage;
};

// The stadium screen's play: Space, then its three pitches, each answered
// wrong by the operator's key so the next one comes.
class JumboPitches : public Workload {
public:
    JumboPitches() : screens(BuildJumboScene(scene)) {}

    Scene& GetScene() override { return scene; }
    bool Start(FrameLoop& loop) override {
        loop.Frame(kDt);
        loop.SetKey(KeyCode::Space, true);
        loop.Frame(kDt);
        loop.SetKey(KeyCode::Space, false);
        for (int i = 0; i < 2000; ++i) {
            loop.Frame(kDt);
            if (BallShown()) return true;
        }
        return false;
    }
    bool BallShown() const override { return screens.play->ball.Get() != nullptr; }
    // Keeps the pitches coming: a wrong answer on each answer screen, and a
    // new play once the three are thrown.
    void Operate(FrameLoop& loop) {
        const bool answering = screens.play->TakesAnswers();
        loop.SetKey(KeyCode::Alpha3, answering);
        if (!screens.play->pitchActive && screens.play->pitchStack.empty() && !screens.play->Countdown->IsCounting()) {
            screens.jumbo->StartStudyView();
            screens.jumbo->StartPlayView();
        }
    }

    Scene scene{JUMBO_CANVAS};
    JumboScene screens;
};

struct Figures {
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0;
    int ballFrames = 0;
};

// kFrames frames with a ball in the air, on a fresh workload.
template <typename W>
Figures Measure(RenderSurface& surface, RenderedOutput::Drawing drawing) {
    W game;
    SceneRenderer renderer(surface.Renderer(), FindFontFiles());
    FrameLoop loop(game.GetScene(), std::make_unique<RenderedOutput>(surface, renderer, drawing));
    if (!game.Start(loop)) {
        std::fprintf(stderr, "render_bench: no pitch was thrown (are the asset packages built?)\n");
        return {};
    }
    // Only frames with a ball in the air count; the gaps between pitches run unmeasured.
    Figures figures;
    double wall = 0, cpu = 0;
    for (int i = 0; i < 100 * kFrames && figures.ballFrames < kFrames; ++i) {
        if constexpr (std::is_same_v<W, JumboPitches>) game.Operate(loop);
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
    std::printf("%-34s %9.1f fps  %8.3f ms CPU/frame  %7.1fx the reference CPU  (%d frames)\n", name, f.framesPerSecond,
                f.cpuMsPerFrame, reference.cpuMsPerFrame > 0 ? f.cpuMsPerFrame / reference.cpuMsPerFrame : 0,
                f.ballFrames);
}

}  // namespace
}  // namespace kovalt

namespace kovalt {
namespace {

struct Program {
    const char* name;
    int canvasWidth, canvasHeight;
    int windowWidth, windowHeight;
    Figures (*measure)(RenderSurface&, RenderedOutput::Drawing);
};

// One program's figures: logic alone, off-screen, and in a window.
void MeasureProgram(const Program& program) {
    std::string error;
    auto offscreen = SoftwareSurface::Create(program.canvasWidth, program.canvasHeight, error);
    if (!offscreen) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return;
    }
    std::printf("\n%s at %.0f frames a second of game time: %d frames with a pitch in the air each\n", program.name,
                1 / kDt, kFrames);
    const Figures reference = program.measure(*offscreen, RenderedOutput::Drawing::OnDemand);
    Print("reference: game logic, no drawing", reference, reference);
    const std::string headless =
        "headless: software, " + std::to_string(program.canvasWidth) + "x" + std::to_string(program.canvasHeight);
    Print(headless.c_str(), program.measure(*offscreen, RenderedOutput::Drawing::EveryFrame), reference);

    const std::string size = std::to_string(program.windowWidth) + "x" + std::to_string(program.windowHeight);
    auto window = SdlWindow::Open({"Kovalt render bench", program.windowWidth, program.windowHeight, false}, error);
    if (!window) {
        std::printf("%-34s skipped: %s (run under xvfb-run -a)\n", ("window: " + size).c_str(), error.c_str());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->Renderer(), &info);
    const std::string name = "window: " + size + ", " + info.name;
    Print(name.c_str(), program.measure(*window, RenderedOutput::Drawing::EveryFrame), reference);
}

}  // namespace
}  // namespace kovalt

int main() {
    using namespace kovalt;
#ifdef KOVALT_BUILD_DATA_DIR
    DataDirectory::SetRoot(KOVALT_BUILD_DATA_DIR);
#endif
    MeasureProgram({"kovalt: the batting cage", 1080, 1920, 540, 960, &Measure<FlyingPitches>});
    MeasureProgram({"kovalt-jumbo: the stadium screen", 1920, 1080, 960, 540, &Measure<JumboPitches>});
    return 0;
}
