/*
 * Gives driver tests a scene, an off-screen renderer, a frame loop and a lazily made driver. Run
 * sends a script through a headless session, the driver's callback collects the raw answer lines,
 * and Run parses them into JSON in order. DrawAt rebuilds the drawing chain and drops the driver,
 * while the scene and its objects stay.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/automation_driver.h"
#include "platform/automation/headless_session.h"
#include "platform/frame/frame_loop.h"
#include "platform/render/software_surface.h"
#include "platform/scene/scene.h"
#include "platform/sdl/rendered_output.h"

namespace kovalt::testing {

// The driver on a scene drawn off-screen at a quarter of the canvas size;
// Run feeds it a script and returns the answers, parsed.
class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override { DrawAt(270, 480); }

    // Draws off-screen at this size from now on (the canvas's own, 1080 by
    // 1920, for a screen whose pixels are checked).
    void DrawAt(int width, int height) {
        // Torn down from user to used: the driver refers to the loop, the loop's output to the
        // renderer and surface, and the renderer to the surface replaced below.
        driver.reset();
        loop.reset();
        renderer.reset();
        std::string error;
        surface = SoftwareSurface::Create(width, height, error);
        ASSERT_TRUE(surface) << error;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer(), FindFontFiles());
        loop = std::make_unique<FrameLoop>(
            scene, std::make_unique<RenderedOutput>(*surface, *renderer, RenderedOutput::Drawing::OnDemand));
    }

    AutomationDriver& Driver(const SettingsStore* settings = nullptr) {
        // Settings count only for the call that creates the driver. Later calls return the same
        // one until DrawAt drops it.
        if (!driver) {
            AutomationDriver::Options options;
            options.settings = settings;
            driver = std::make_unique<AutomationDriver>(*loop, options,
                                                        [this](const std::string& line) { raw.push_back(line); });
        }
        return *driver;
    }

    std::vector<nlohmann::json> Run(const std::string& script) {
        // Without this, answers from an earlier script would be counted again.
        raw.clear();
        std::istringstream in(script);
        RunHeadlessSession(Driver(), *loop, in);
        std::vector<nlohmann::json> answers;
        for (auto& line : raw) {
            // Answers are one JSON value per line, so a line break inside one would split it for a
            // reader.
            EXPECT_EQ(line.find('\n'), std::string::npos);
            answers.push_back(nlohmann::json::parse(line));
        }
        return answers;
    }
    nlohmann::json One(const std::string& command) {
        auto answers = Run(command + "\n");
        EXPECT_EQ(answers.size(), 1u) << command;
        // EXPECT does not stop the test, so an empty list must not be indexed; the caller gets a
        // null value instead.
        return answers.empty() ? nlohmann::json{} : answers[0];
    }

    // How many different colours a PNG file holds (sampled), 0 when it cannot be read.
    static std::size_t ColoursIn(const std::filesystem::path& file) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
        if (!loaded) return 0;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
        std::set<std::uint32_t> colours;
        // Looks at every third pixel of every third row. Rows are found by pitch, which may be
        // larger than width x 4.
        for (int y = 0; y < rgba->h; y += 3)
            for (int x = 0; x < rgba->w; x += 3)
                colours.insert(*reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                       y * rgba->pitch + x * 4));
        return colours.size();
    }

    // Declared before what uses it: members are destroyed in reverse, so the driver goes before
    // the loop, then the renderer, the surface and the scene.
    Scene scene;
    std::unique_ptr<SoftwareSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<AutomationDriver> driver;
    std::vector<std::string> raw;
};

}  // namespace kovalt::testing
