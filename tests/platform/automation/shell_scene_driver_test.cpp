/*
 * Builds the application's shell scene on in-memory settings and a settable clock, drives it with
 * text commands and reads the JSON answers. Frames are run before anything is inspected, so that
 * start-up and taps have taken effect. The controller is called directly only to move past the
 * login view.
 */
#include "app/scene/shell_scene.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/time/settable_clock.h"
#include "tests/platform/automation/driver_fixture.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

// The game's own frame, driven as a script would: start-up shows the login
// view; with the navigation shown, the tab buttons switch tabs by their text.
class ShellSceneDriverTest : public testing::DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        // Both pointers must be set before the platform is passed to BuildShellScene. They refer
        // to members of this fixture.
        platform.settings = &settings;
        platform.clock = &clock;
        shell = BuildShellScene(scene, platform);
        Driver(&settings);
    }

    bool Shown(const nlohmann::json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return true;
        return false;
    }

    MemorySettingsStore settings;
    SettableClock clock;
    KovaltMobile::Platform platform;
    ShellScene shell;
};

TEST_F(ShellSceneDriverTest, StartUpShowsTheLoginViewAndTabsSwitchByTheirText) {
    ASSERT_EQ(One("frames 1")["ok"], true);
    auto first = One("dump");
    EXPECT_TRUE(Shown(first, "Canvas/LoginView"));
    EXPECT_FALSE(Shown(first, "Canvas/NavigationView"));

    shell.controller->LaunchNavigationView(true);
    shell.controller->FocusTab(TabId::Home);
    // There is one answer for each command, in order: 1 is the tap and 3 the dump. The frame
    // between them lets the tab switch happen first.
    auto answers = Run("frames 1\ntap text STORE\nframes 1\ndump Canvas/NavigationView\n");
    ASSERT_EQ(answers.size(), 4u);
    // The tap is given a label's text, but the answer names the button that it reached.
    EXPECT_EQ(answers[1]["path"], "Canvas/NavigationView/NavigationHub/StoreButton");
    EXPECT_TRUE(Shown(answers[3], "Canvas/NavigationView/Tabs/Store"));
    EXPECT_FALSE(Shown(answers[3], "Canvas/NavigationView/Tabs/Home"));
}

TEST_F(ShellSceneDriverTest, ScreenshotsOfTheShellAreNotBlank) {
    ASSERT_EQ(One("frames 1")["ok"], true);  // start-up registers the views
    shell.controller->LaunchNavigationView(true);
    shell.controller->FocusTab(TabId::Home);
    testing::TempDirectory dir;
    auto file = dir.Path() / "home.png";
    auto answers = Run("frames 2\nscreenshot " + file.string() + "\n");
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_EQ(answers[1]["ok"], true) << answers[1].dump();
    // A blank picture would have a single colour; at least four are required here.
    EXPECT_GT(ColoursIn(file), 3u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace kovalt
