/*
 * Checks that pictures hold decoded pixels only while something on show needs them. Screens name
 * their pictures and are switched on and off, while the art component hands out handles that
 * outlast the pixels. An image whose picture the game picks is followed frame by frame instead, so
 * that test runs a frame after each change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scene/screen_art.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

// The screens' pictures, from the package the build made.
class ScreenArtTest : public ::testing::Test {
protected:
    // The data root is shared by the whole process and one test moves it, so it is set again
    // before each test.
    void SetUp() override {
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        art = &scene.Root().AddComponent<ScreenArt>();
    }
    // The screen stays off until its names are set, so pixels are first needed when a test
    // switches it on.
    SceneObject& Screen(std::string name, std::vector<std::string> pictures) {
        auto& screen = scene.Root().AddChild(std::move(name));
        screen.SetActive(false);
        PicturesOf(screen, *art).names = std::move(pictures);
        return screen;
    }
    // A picture can exist without pixels, so the buffer is measured too: four bytes a pixel, 24
    // for a 2 by 3 picture.
    bool HasPixels(const std::string& name) {
        auto sprite = art->Picture(name).lock();
        return sprite && sprite->width > 0 &&
               sprite->rgba.size() == static_cast<std::size_t>(sprite->width * sprite->height * 4);
    }

    Scene scene;
    HeadlessRunner runner{scene};
    ScreenArt* art = nullptr;
};

TEST_F(ScreenArtTest, PicturesHaveTheirPixelsOnlyWhileAScreenShowingThemIsShown) {
    auto& home = Screen("Home", {"seed", "tab-home"});
    auto& settings = Screen("Settings", {"seed"});
    // Holding the picture keeps its address from being reused, so the comparison near the end
    // proves it is the same object.
    const auto seed = art->Picture("seed").lock();
    EXPECT_FALSE(HasPixels("seed"));

    home.SetActive(true);
    EXPECT_TRUE(HasPixels("seed"));
    EXPECT_TRUE(HasPixels("tab-home"));
    // Settings opens before Home closes, so seed never loses its last user while tab-home does.
    settings.SetActive(true);  // shared, not decoded again
    home.SetActive(false);
    EXPECT_TRUE(HasPixels("seed"));
    EXPECT_FALSE(HasPixels("tab-home"));
    settings.SetActive(false);
    EXPECT_FALSE(HasPixels("seed"));
    EXPECT_EQ(art->Decoded(), 0u);
    // The handles handed out stay the same picture, which gets its pixels back when shown again.
    settings.SetActive(true);
    EXPECT_EQ(art->Picture("seed").lock(), seed);
    EXPECT_TRUE(HasPixels("seed"));
}

TEST_F(ScreenArtTest, AnImageChosenByTheGameHoldsOnlyThePictureItShows) {
    auto& panel = scene.Root().AddChild("Instructions");
    auto& image = panel.AddComponent<Image>();
    panel.AddComponent<FollowedPicture>().art = *art;
    image.SetSprite(art->Picture("instructions-battingcage-bb"));
    // Asking for a handle alone must not decode the picture; only the one set on the image gets
    // pixels.
    art->Picture("instructions-battingcage-sb");
    runner.Frame();
    EXPECT_TRUE(HasPixels("instructions-battingcage-bb"));
    EXPECT_FALSE(HasPixels("instructions-battingcage-sb"));
    image.SetSprite(art->Picture("instructions-battingcage-sb"));
    runner.Frame();
    EXPECT_FALSE(HasPixels("instructions-battingcage-bb"));
    EXPECT_TRUE(HasPixels("instructions-battingcage-sb"));
    panel.SetActive(false);
    EXPECT_EQ(art->Decoded(), 0u);
}

TEST_F(ScreenArtTest, WithoutThePackageScreensShowNoPicturesAndGoOn) {
    const auto empty = std::filesystem::path(::testing::TempDir()) / "kovalt-no-packages";
    std::filesystem::create_directories(empty);
    // The art component already exists here, so this also relies on it not having loaded the
    // package when it was added.
    DataDirectory::SetRoot(empty);
    auto& home = Screen("Home", {"seed"});
    home.SetActive(true);
    EXPECT_FALSE(HasPixels("seed"));
    EXPECT_FALSE(HasPixels("no-such-picture"));
}

}  // namespace
}  // namespace kovalt
