/*
 * Runs the controller with its DBHelper requests against a scripted web client and checks the
 * addresses asked for and where the season reply ends up. The client is polled before each frame,
 * so queued replies arrive as frames run. The profile and DBHelper are static, which is why they
 * are set up before the shell is built and reset when the fixture goes.
 */
#include <gtest/gtest.h>

#include "app/scene/shell_scene.h"
#include "game/shell/dbhelper_shell_requests.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/http/scripted_web_client.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/shell/shell_fakes.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// The controller's requests reach the web service through DBHelper.
class ShellRequestsTest : public ::testing::Test {
protected:
    ShellRequestsTest() {
        // Clears what an earlier test may have left before a new profile is created.
        PlayerProfile::ResetForTests();
        PlayerProfile::Create();
        DBHelper::Configure(web, settings, "https://service.test");
        platform.settings = &settings;
        platform.requests = &requests;
        shell = BuildShellScene(scene, platform);
        shell.controller->progressDisplay = shell.canvas->AddChild("Progress").AddComponent<FakeProgress>();
        runner.AddBeforeFrame([this](float) { web.Poll(); });
        // Stored before the first frame, which the tests run themselves, so the identity card does
        // not come up at start-up.
        settings.SetInt("idshown", 1);
    }
    ~ShellRequestsTest() override {
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
    }

    // Addresses come back in the order of sending, so comparing with a full list checks both order
    // and number.
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (auto& sent : web.Requests()) urls.push_back(sent.url);
        return urls;
    }

    ScriptedWebClient web;
    MemorySettingsStore settings;
    DBHelperShellRequests requests;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene};
    ShellScene shell;
};

TEST_F(ShellRequestsTest, LaunchAfterLoginRefreshesFriendsAndHandsTheSeasonReplyToTheDisplay) {
    // Replies are used in the order they were queued: the friends request takes the empty list and
    // the season request takes "1:12:2". Both are queued before the launch that sends the
    // requests.
    web.QueueReply({200, "[]"});
    web.QueueReply({200, "1:12:2"});
    runner.Frame();
    shell.controller->LaunchNavigationView(true);
    runner.Frames(3);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://service.test/UserProfile/GetFriendDisplays",
                                                "https://service.test/SeasonPass/UpdateProgress"}));
    // The controller holds the display through its interface, so it is cast back to the fake to
    // read the texts it received.
    auto* progress = dynamic_cast<FakeProgress*>(shell.controller->progressDisplay.Get());
    EXPECT_EQ(progress->texts, (std::vector<std::string>{"1:12:2"}));
}

TEST_F(ShellRequestsTest, BallTypeChangeAndTokenGoToTheirPaths) {
    runner.Frame();
    shell.controller->SetBallType(BallType::Softball);
    shell.controller->DoTheThing("tok");
    // No frame runs between the two calls and this check, so both requests must have been sent
    // during the calls themselves. No reply is queued, as just the paths matter here.
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://service.test/UserProfile/UpdateGameMode",
                                                "https://service.test/UserProfile/RegisterToken"}));
}

}  // namespace
}  // namespace kovalt
