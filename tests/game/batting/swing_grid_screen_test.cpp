/*
 * Draws the swing grid on a 1080 by 1920 software surface and plays it with the text commands a
 * script would send. SetUp builds a chain in which surface, renderer, frame loop and driver each
 * rest on the one before, with the shell and grid scenes put into the scene the loop runs. A
 * command goes through a headless session, and the driver's callback stores the JSON answer for
 * the helpers to read. The tests call the hit manager directly just to activate it, load pitches
 * and start the run.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene/shell_scene.h"
#include "app/scene/swing_grid_scene.h"
#include "game/core/pitch_grid.h"
#include "platform/assets/data_directory.h"
#include "platform/automation/automation_driver.h"
#include "platform/automation/headless_session.h"
#include "platform/frame/frame_loop.h"
#include "platform/render/software_surface.h"
#include "platform/scene/layout.h"
#include "platform/sdl/rendered_output.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt {
namespace {

// The swing grid drawn by the game's renderer at full size and played through
// the driver, as a script (or a finger) would: its cells are big enough to
// tap, lie in grid order, and a tap on the pitch's cell is a hit.
class SwingGridScreenTest : public ::testing::Test {
protected:
    // This is SetUp and not a constructor because ASSERT_TRUE returns from the function when it
    // fails, which a constructor does not allow. A surface that could not be created thus stops
    // the test before the renderer dereferences it.
    void SetUp() override {
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
#endif
        std::string error;
        surface = SoftwareSurface::Create(1080, 1920, error);
        ASSERT_TRUE(surface) << error;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer(), FindFontFiles());
        loop = std::make_unique<FrameLoop>(
            scene, std::make_unique<RenderedOutput>(*surface, *renderer, RenderedOutput::Drawing::OnDemand));
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        grid = BuildSwingGridScene(*shell.canvas);
        driver = std::make_unique<AutomationDriver>(*loop, AutomationDriver::Options{},
                                                    [this](const std::string& line) { answers.push_back(line); });
        // An unset variable and an empty one both fall back to the test framework's temporary
        // directory.
        const char* shots = std::getenv("KOVALT_SCREENSHOT_DIR");
        shotDir = shots && *shots ? std::filesystem::path(shots) : std::filesystem::path(::testing::TempDir());
    }

    // Old answers are cleared first, so the count of one proves that this command was answered
    // exactly once. With no answer the result is a null JSON value, and the failure is already
    // recorded.
    nlohmann::json Run(const std::string& command) {
        answers.clear();
        std::istringstream in(command + "\n");
        RunHeadlessSession(*driver, *loop, in);
        EXPECT_EQ(answers.size(), 1u) << command;
        return answers.empty() ? nlohmann::json{} : nlohmann::json::parse(answers.back());
    }
    // The whole path must match, so an answer that lists other objects does not count as shown.
    bool Shown(const std::string& path) {
        const nlohmann::json dump = Run("dump " + path);
        for (auto& object : dump["objects"])
            if (object["path"] == path) return true;
        return false;
    }
    // A screenshot that shows something: many colours.
    void Shot(const std::string& name) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // steps still run.
        auto file = shotDir / (name + ".png");
        ASSERT_EQ(Run("screenshot " + file.string())["ok"], true);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
        ASSERT_TRUE(loaded) << file;
        // The loaded image may have any pixel layout. Converting it fixes four bytes a pixel,
        // which the x * 4 offset and the 32-bit reads below depend on; rows are stepped by pitch
        // because they may be padded.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
        // Sampling every sixth pixel both ways reads 180 by 320 points of a full-size picture,
        // 57,600 in all. A picture of one flat colour would leave a single entry in the set.
        std::set<std::uint32_t> colours;
        for (int y = 0; y < rgba->h; y += 6)
            for (int x = 0; x < rgba->w; x += 6)
                colours.insert(*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                       y * rgba->pitch + x * 4));
        EXPECT_GT(colours.size(), 8u) << name << " looks blank";
    }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    // Members are destroyed in reverse order, so the driver goes before the loop it refers to, and
    // the loop before the renderer, the surface and the scene. Keep that order when adding a
    // member.
    std::unique_ptr<SoftwareSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<AutomationDriver> driver;
    std::vector<std::string> answers;
    ShellScene shell;
    SwingGridScene grid;
    std::filesystem::path shotDir;
};

TEST_F(SwingGridScreenTest, TheCellsAreBigEnoughToTapAndLieInGridOrder) {
    Run("frames 1");
    grid.hitManager->Activate(BallType::Baseball);
    ScreenRect previous{};
    for (int cell = 0; cell < pitch_grid::CELLS; ++cell) {
        const ScreenRect r = ComputeScreenRect(grid.cells[static_cast<std::size_t>(cell)]->Owner(), scene.CanvasSize());
        EXPECT_GE(r.w, 120) << cell;
        EXPECT_GE(r.h, 120) << cell;
        EXPECT_TRUE(r.x >= 48 && r.x + r.w <= 1080 - 48 && r.y >= 48 && r.y + r.h <= 1920 - 48) << cell;
        // Rows hold five cells. Cell 6 must start at least 16 to the right of cell 5 at the same
        // height, while cell 5 is measured against cell 4, the end of the row above, and must
        // start at least 16 below it. Cell 0 has nothing to be compared with.
        if (cell % 5 != 0) {
            EXPECT_GE(r.x, previous.x + previous.w + 16) << cell << " is right of the one before";
            EXPECT_EQ(r.y, previous.y) << cell;
        } else if (cell > 0) {
            EXPECT_GE(r.y, previous.y + previous.h + 16) << cell << " starts the next row down";
        }
        previous = r;
    }
}

TEST_F(SwingGridScreenTest, AScriptBatsAPitchOnTheGridAndSeesTheHit) {
    Run("frames 1");
    grid.hitManager->Activate(BallType::Baseball);
    ASSERT_TRUE(grid.hitManager->LoadPitches({"Right", "4:12"}));
    grid.hitManager->ConsumePitches();
    // At 60 frames a second this is about 1.17 s into the 3 s gap before the pitch, so the
    // countdown has gone from 3 to 2.
    Run("frames 70");
    EXPECT_TRUE(Shown(grid.countdown->Owner().Path() + "/2"));
    // 70 + 125 = 195 frames, about 15 past the 180-frame gap and well inside the curveball's
    // flight of 33 frames.
    Run("frames 125");  // the ball is on its way from cell 6 to cell 12
    Shot("swing-grid");
    // A finger on the middle of cell 12, through the frame loop's touch and the hit test.
    const ScreenRect cell = ComputeScreenRect(grid.cells[12]->Owner(), scene.CanvasSize());
    const std::string at = std::to_string(static_cast<int>(cell.x + cell.w / 2)) + " " +
                           std::to_string(static_cast<int>(cell.y + cell.h / 2));
    // The frame between begin and end lets the loop see the finger down before it is lifted; the
    // frame after the end lets the tap land.
    Run("touch begin " + at);
    Run("frames 1");
    Run("touch end " + at);
    Run("frames 1");
    EXPECT_TRUE(Shown(grid.hitImage->Path()));
    Shot("swing-grid-hit");
    // The result is displayed for 60 frames, so 61 take it just past its end.
    Run("frames 61");
    EXPECT_FALSE(Shown(grid.hitImage->Path()));
}

}  // namespace
}  // namespace kovalt
