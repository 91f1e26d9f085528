#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scene/ads_scene.h"
#include "app/scene/career_scene.h"
#include "app/scene/shell_scene.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/spawner/batting_cage_fixture.h"
#include "tests/game/spawner/fake_career_service.h"
#include "tests/support/test_packages.h"

namespace kovalt::testing {

// The shell, the career window and the house ads on the real scene, against
// a small model of the web service, stepped at 60 frames a second.
class CareerFixture : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60;
    static constexpr int FLASH = 60;  // the hit or strike flash, 1.0 s
    static constexpr int GAP = 120;   // between pitches, 2.0 s

    CareerFixture() {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
#endif
        DBHelper::Configure(service, settings, "https://service.test");
        platform.settings = &settings;
        platform.assets = &assets;
        shell = BuildShellScene(scene, platform);
        career = BuildCareerScene(shell);
        career.view->randomSeed = 7;
        ads = BuildAdsScene(shell, career, AdsMode::House);
        view = career.view;
        runner.AddBeforeFrame([this](float) { service.Poll(); });
        runner.Frame();
    }
    ~CareerFixture() override {
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
    }

    static bool PackagesBuilt() { return testing::PackagesBuilt(); }

    // Signs in with the career where the service has it, opens the career as
    // the home tab's button does, and waits for its setup screen.
    void Open(BattingLevel level = BattingLevel::LittleLeague, BallType type = BallType::Baseball) {
        auto profile = PlayerProfile::Create();
        profile->ActiveGameType = type;
        PlayerProfile::SetInstance(profile);
        service.level = static_cast<int>(level);
        settings.SetString("careerinit", "true");
        shell.controller->LaunchMode(ModeId::Career);
        ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); })) << "no setup screen";
    }

    static bool Shown(const SceneObject& object) { return object.ActiveInHierarchy(); }
    static bool Shown(const Component& component) { return component.Owner().ActiveInHierarchy(); }

    bool Tap(const SceneObject& object) { return runner.Tap(object.Path()); }
    bool Tap(const Component& component) { return Tap(component.Owner()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runner.Frame();
            SceneObject* ball = view->animator.Get();
            if (ball && ball != lastBall.Get()) {
                thrown.push_back(view->thrownPitch);
                firstScales.push_back(ball->rect.scale.x);
            }
            lastBall = ball;
        }
    }
    bool StepUntil(const std::function<bool()>& done, int budget = 3000) {
        for (int i = 0; i < budget; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // Steps until the next ball is in the air; false if none comes.
    bool NextPitch() {
        const std::size_t before = thrown.size();
        return StepUntil([&] { return thrown.size() > before; });
    }

    void Start() { ASSERT_TRUE(Tap(*career.startButton)) << "the start control is not usable"; }
    // The next pitch, answered right a few frames into its flight.
    void Hit() {
        ASSERT_TRUE(NextPitch());
        Step(5);
        ASSERT_TRUE(Tap(*career.play.answerButtons.at(view->thrownPitch)));
    }
    // The next pitch, answered wrong.
    void Miss() {
        ASSERT_TRUE(NextPitch());
        Step(5);
        PitchKey wrong = view->thrownPitch == PitchKey::BB2Seam ? PitchKey::BB4Seam : PitchKey::BB2Seam;
        ASSERT_TRUE(Tap(*career.play.answerButtons.at(wrong)));
    }
    // Until the result screen (or the budget runs out).
    bool UntilResult() {
        return StepUntil([&] { return Shown(*career.resultPanel); });
    }

    std::string ResultText() const { return career.result->resultText->text; }
    std::string SoundPlayed() const { return shell.controller->AudioSource.ClipName(); }
    BattingLevel Level() const { return CareerProfile::Instance()->CurrentLevel; }
    std::size_t Sent(const std::string& path) const { return service.To(path).size(); }

    MemorySettingsStore settings;
    CageAssets assets;
    KovaltMobile::Platform platform;
    FakeCareerService service;
    Scene scene;
    HeadlessRunner runner{scene, DT};
    ShellScene shell;
    CareerScene career;
    AdsScene ads;
    CareerView* view = nullptr;
    Ref<SceneObject> lastBall;
    std::vector<PitchKey> thrown;
    std::vector<float> firstScales;
};

}  // namespace kovalt::testing
