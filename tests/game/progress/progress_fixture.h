/*
 * Signs a returning player in and gives the progress tests short ways to open tabs and the season
 * pass and to read texts and pictures. The constructor loads the ballers bundle and the destructor
 * unloads it, so each test has its own load. Derived tests call SignIn first, because it starts
 * the shell, builds the progress scene and answers the requests; the other helpers need that
 * scene.
 */
#pragma once

#include <string>

#include "app/scene/progress_scene.h"
#include "game/core/ballers.h"
#include "platform/assets/data_directory.h"
#include "tests/game/shell/sign_in_fixture.h"

// The signed-in shell with the season pass, the challenges and the
// statistics on the headless backend, the packages the build made, requests
// answered by hand.
namespace kovalt::testing {

class ProgressFixture : public SignInTest {
protected:
    static constexpr const char* HUB = "Canvas/NavigationView/NavigationHub";
    static constexpr const char* PASS = "Canvas/ModeView/SeasonPass";
    static constexpr const char* TRACK = "Canvas/ModeView/SeasonPass/Track";
    static constexpr const char* FREE = "Canvas/ModeView/SeasonPass/Track/Content/FreeRewards";
    static constexpr const char* PAID = "Canvas/ModeView/SeasonPass/Track/Content/PaidRewards";
    static constexpr const char* CHALLENGES = "Canvas/NavigationView/Tabs/Challenges";
    static constexpr const char* STATS = "Canvas/NavigationView/Tabs/Leaderboard";
    static constexpr const char* BOARDS = "Canvas/NavigationView/Tabs/Leaderboard/Leaderboards";
    static constexpr const char* ROWS = "Canvas/NavigationView/Tabs/Leaderboard/Leaderboards/List/Content";

    ProgressFixture() {
        // The root is set before the bundle is loaded. EXPECT is used because ASSERT returns from
        // the function, which a constructor does not allow.
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        EXPECT_TRUE(Ballers::LoadBundle());
    }
    ~ProgressFixture() override { Ballers::UnloadBundle(); }

    void SignIn(BallType game = BallType::Baseball, const std::string& name = "Slugger") {
        // The account and key are stored before StartUp, so the shell signs in by itself and the
        // login reply below has a request to answer.
        settings.SetInt("playerId", 42);
        settings.SetString("banana", "stored-key");
        // A returning player: the start-up prompts were answered before.
        for (const char* answered : {"agesubmitted", "emailsubmitted", "idshown"}) settings.SetInt(answered, 1);
        StartUp([this] { progress = BuildProgressScene(shell, services); });
        Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, name, game, 100));
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Majors));
        // The career reply is given twice, as one reply would leave a second request waiting.
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Majors));
    }

    void OpenTab(const std::string& name) {
        // "Challenges" becomes the path of ChallengesButton under the hub. A failure here ends
        // this helper, not the test.
        ASSERT_TRUE(Tap(std::string(HUB) + "/" + name + "Button")) << runner.TapProblem();
    }
    void OpenSeasonPass() {
        // The season pass button is on the Home tab, so that tab is opened first.
        OpenTab("Home");
        ASSERT_TRUE(Tap(std::string(HOME_BUTTONS) + "/SeasonPass/Open")) << runner.TapProblem();
        ASSERT_TRUE(Shown(PASS));
    }
    void CloseSeasonPass() { ASSERT_TRUE(Tap(std::string(PASS) + "/BackButton")); }

    // This method hides the component type of the same name, hence kovalt::Text.
    std::string Text(std::string_view path) const { return Get<kovalt::Text>(path).text; }
    std::string Picture(std::string_view path) const { return Get<Image>(path).SpriteName(); }

    // Empty until SignIn has run. As a member of the derived class it is destroyed before the
    // shell in the base.
    ProgressScene progress;
};

}  // namespace kovalt::testing
