/*
 * Runs the frame loop on a real window over a small scene with one button, and feeds it input
 * through SDL's own event queue. The helpers only queue events; nothing reacts until Run pumps
 * them and draws frames. The canvas is 1080 by 1920 and the window 270 by 480, so positions shrink
 * to a quarter between the two.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/frame/frame_loop.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/button.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/sdl/rendered_output.h"
#include "platform/sdl/sdl_event_pump.h"
#include "platform/sdl/sdl_window.h"
#include "tests/platform/settings/temp_directory.h"

// Runs under a virtual X server (xvfb-run): a real window, real SDL events.
namespace kovalt {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = SdlWindow::Open({"Kovalt test", 270, 480, false}, error);
        ASSERT_TRUE(window) << "no display: " << error;
        renderer = std::make_unique<SceneRenderer>(window->Renderer(), FindFontFiles());
        loop = std::make_unique<FrameLoop>(
            scene, std::make_unique<RenderedOutput>(*window, *renderer, RenderedOutput::Drawing::EveryFrame));
        pump = std::make_unique<SdlEventPump>(*loop, *window);

        auto& back = scene.Root().AddChild("Back");
        back.rect.anchorMin = {0, 0};
        back.rect.anchorMax = {1, 1};
        back.rect.size = {0, 0};
        back.AddComponent<Image>().color = {0.1f, 0.35f, 0.18f, 1};
        auto& o = scene.Root().AddChild("Play");
        // Centred and drawn at a quarter of its size, the button covers x from 67.5 to 202.5 and y
        // from 120 to 360 in the window.
        o.rect.size = {540, 960};  // the middle quarter of the canvas
        o.AddComponent<Image>().color = {1, 0.78f, 0.03f, 1};
        button = &o.AddComponent<Button>();
        button->onClick.AddListener([this] { ++presses; });
    }
    // Undoes SetUp backwards: the pump refers to the loop and the window, the loop's output to the
    // window and the renderer, and the renderer draws with the window's SDL renderer.
    void TearDown() override {
        pump.reset();
        loop.reset();
        renderer.reset();
        window.reset();
    }

    // Pumps before each frame, so events queued before the call are handed over ahead of its first
    // frame. The time step is fixed and does not depend on how fast the test runs.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            pump->Pump();
            loop->Frame(1.0f / 60);
        }
    }
    // Takes window coordinates. Press and release are queued together, so both are already waiting
    // when the next pump runs.
    void Click(int x, int y) {
        Uint32 id = SDL_GetWindowID(window->Window());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = id;
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
    }

    // SDL gives finger positions as fractions of the window, so 0.5, 0.5 is the same point as a
    // click at 135, 240.
    void Finger(Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    Scene scene;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<SdlEventPump> pump;
    Button* button = nullptr;
    int presses = 0;
};

TEST_F(WindowTest, AClickInTheWindowPressesTheButtonUnderIt) {
    Run(2);
    Click(135, 240);  // the window's centre
    Run(3);
    EXPECT_EQ(presses, 1);
    Click(10, 10);  // outside the button
    Run(3);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, TheFirstFingerIsTheTouchAndOthersAreIgnored) {
    Run(2);
    Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1);
    Finger(SDL_FINGERDOWN, 0.05f, 0.05f, 2);  // a second finger elsewhere
    // The second finger lifts while the first is still down. If that ended or moved the touch, the
    // first finger's release on the button would not give the one press expected below.
    Finger(SDL_FINGERUP, 0.05f, 0.05f, 2);
    Finger(SDL_FINGERUP, 0.5f, 0.5f, 1);
    Run(3);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, TypingGoesIntoTheFieldTappedLast) {
    auto& o = scene.Root().AddChild("Name");
    // Scene positions grow upwards and window positions downwards, so 700 above the centre is 175
    // window pixels up, at y 65. The field is 30 pixels high there and stays clear of the button,
    // which starts at y 120.
    o.rect.position = {0, 700};
    o.rect.size = {800, 120};
    auto& field = o.AddComponent<InputField>();
    Run(2);
    Click(135, 240 - 700 / 4);  // the field's centre, at a quarter of the canvas size
    Run(3);
    ASSERT_EQ(loop->Controls().focusedField, &field);
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "Casey", sizeof e.text.text);
    SDL_PushEvent(&e);
    Run(2);
    EXPECT_EQ(field.Text(), "Casey");
    Click(135, 240);  // the button: the field lets go of the keyboard
    Run(3);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, AResizedWindowLetterboxesTheCanvasAndClicksFollow) {
    SDL_SetWindowSize(window->Window(), 960, 480);
    Run(3);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->Renderer(), &w, &h);
    // The numbers below hold only once the window really has the new width.
    ASSERT_EQ(w, 960);
    const auto& viewport = loop->Viewport();
    // Height is the limit: 480 / 1920 gives 0.25, while the width alone would allow 960 / 1080.
    // The canvas stays 270 pixels wide with a bar of 345 on either side, so x 480 is canvas centre
    // and x 50 is in the bar.
    EXPECT_FLOAT_EQ(viewport.Scale(), 0.25f);
    EXPECT_FLOAT_EQ(viewport.Offset().x, (960 - 270) / 2.0f);
    Click(480, 240);
    Run(3);
    EXPECT_EQ(presses, 1);
    Click(50, 240);  // in the bar beside the canvas
    Run(3);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, ScreenshotsOfTheWindowShowTheScene) {
    Run(2);
    testing::TempDirectory dir;  // its own: other runs on this machine take screenshots too
    auto file = dir.Path() / "window.png";
    ASSERT_EQ(loop->Screenshot(file), std::nullopt);
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace kovalt
