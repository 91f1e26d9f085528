/*
 * Starts the shell on the catalogue-backed assets instead of a fake, once with the test data and
 * once with a directory that does not exist. The data root must be set before StartUp, because
 * that is when the packages are opened.
 */
#include <gtest/gtest.h>

#include "app/scene/shell_scene.h"
#include "game/core/audio.h"
#include "game/core/ballers.h"
#include "game/shell/catalog_shell_assets.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/log/log.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt {
namespace {

class ShellAssetsTest : public ::testing::Test {
protected:
    // The bundles and the data root are static and outlive the fixture, so they are put back here.
    // Otherwise the missing directory of one test would carry over into the next.
    ~ShellAssetsTest() override {
        Ballers::UnloadBundle();
        Audio::UnloadSystemBundle();
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
    }

    void StartUp() {
        // Marks the identity card as already shown, so start-up does not open it.
        settings.SetInt("idshown", 1);
        platform.settings = &settings;
        platform.assets = &assets;
        shell = BuildShellScene(scene, platform);
        runner.Frame();
    }

    MemorySettingsStore settings;
    CatalogShellAssets assets;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene};
    ShellScene shell;
};

TEST_F(ShellAssetsTest, StartUpOpensTheBallersAndTheAmbientLoopPlaysOnTheNavigationView) {
    DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
    StartUp();
    // The returned handle is weak. It has not expired as long as the opened bundle keeps the asset
    // alive.
    EXPECT_FALSE(Ballers::Get256("zz1-basic-bb").expired());
    shell.controller->LaunchNavigationView(false);
    EXPECT_EQ(shell.controller->BackgroundSource.ClipName(), "GameTime_Ambient");
    EXPECT_TRUE(shell.controller->BackgroundSource.IsPlaying());
}

TEST_F(ShellAssetsTest, MissingPackagesAreLoggedAndTheGameGoesOnSilently) {
    DataDirectory::SetRoot("/nonexistent/kovalt-data");
    // Earlier tests may have logged lines. Clearing them makes the first line below belong to this
    // start-up.
    log::ClearRecentLines();
    StartUp();
    auto lines = log::RecentLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, log::Level::Error);
    shell.controller->LaunchNavigationView(false);
    EXPECT_FALSE(shell.controller->BackgroundSource.HasClip());
    EXPECT_EQ(shell.controller->activeViewId, ViewId::Navigation);
}

}  // namespace
}  // namespace kovalt
