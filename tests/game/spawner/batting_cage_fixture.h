#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/batting_cage_scene.h"
#include "app/scene/shell_scene.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/shell/shell_fakes.h"
#include "tests/support/test_packages.h"

namespace kovalt::testing {

// The ambient loops the shell and the cage ask for.
class CageAssets : public ShellAssets {
public:
    void LoadEverywhereBundles() override {}
    AudioClipRef GetAmbientClip(std::string_view name) override {
        for (auto& clip : clips)
            if (clip->name == name) return clip;
        return nullptr;
    }
    std::vector<std::shared_ptr<AudioClip>> clips{
        std::make_shared<AudioClip>(AudioClip{"GameTime_Ambient", 22050, 1, {0, 1}}),
        std::make_shared<AudioClip>(AudioClip{"BattingCage_Ambient", 22050, 1, {0, 1}})};
};

struct ThrownPitch {
    std::uint64_t frame;
    PitchKey pitch;
    bool operator==(const ThrownPitch&) const = default;
};

// The shell and the batting cage on the real scene, stepped at 60 frames a
// second; records every pitch thrown (the frame its ball appeared).
class BattingCageFixture : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60;

    BattingCageFixture() {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        EXPECT_TRUE(std::filesystem::exists(DataDirectory::Resolve({"audio", "umpire"})));
#endif
        platform.settings = &settings;
        platform.assets = &assets;
        shell = BuildShellScene(scene, platform);
        cage = BuildBattingCageScene(shell);
        view = cage.view;
        // Every frame, taps' frames included, writes down a new ball.
        runner.AddAfterFrame([this](float) {
            SceneObject* ball = view->animator.Get();
            if (ball && ball != lastBall.Get()) thrown.push_back({scene.Clock().frameCount, view->thrownPitch});
            lastBall = ball;
        });
        runner.Frame();  // start-up: the controller registers the windows
    }
    ~BattingCageFixture() override {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
    }

    void SignIn(BallType type, BattingLevel highest) {
        auto profile = PlayerProfile::Create();
        profile->ActiveGameType = type;
        PlayerProfile::SetInstance(profile);
        auto career = CareerProfile::Create();
        career->HighestLevel = highest;
        CareerProfile::SetInstance(career);
    }

    // Opens the cage as the home tab's button does, and runs its first frame,
    // for a player who has been here before (the first visit's instructions,
    // which cover the setup, stay away).
    void Open(BallType type = BallType::Baseball, BattingLevel highest = BattingLevel::LittleLeague) {
        settings.SetString(BattingCageView::INSTRUCTIONS_KEY, "true");
        OpenFirstVisit(type, highest);
    }
    void OpenFirstVisit(BallType type = BallType::Baseball, BattingLevel highest = BattingLevel::LittleLeague) {
        SignIn(type, highest);
        shell.controller->LaunchMode(ModeId::BattingCage);
        Step(1);
    }

    static bool PackagesBuilt() { return testing::PackagesBuilt(); }

    void ChooseLevel(const std::string& text) {
        auto& options = cage.levelList->options;
        auto it = std::find(options.begin(), options.end(), text);
        ASSERT_NE(it, options.end()) << text;
        ASSERT_TRUE(cage.levelList->Choose(static_cast<int>(it - options.begin())));
    }

    void SetCount(PitchKey pitch, int count) {
        Dropdown* list = cage.countRows.at(pitch)->List();
        ASSERT_TRUE(list->Choose(PitchDropdown::MAX_COUNT - count)) << "count list not usable";
    }

    // A tap is a finger's: its touch begins in one frame and ends, pressing the
    // control, as the next begins; both frames have run when it returns.
    static constexpr int TAP_LEAD = 1;
    bool Tap(SceneObject& object) { return runner.Tap(object.Path()); }
    // The frame a tap that just returned pressed in, counted as the frame before
    // it (a press then acts on the frame that follows, as an earlier tap did).
    std::uint64_t PressFrame() const { return Frame() - TAP_LEAD; }
    bool Tap(Component& component) { return Tap(component.Owner()); }
    bool TapAnswer(PitchKey pitch) { return Tap(*cage.play.answerButtons.at(pitch)); }

    void Start() { ASSERT_TRUE(Tap(*cage.startButton)); }

    // Frames, writing down each new ball.
    void Step(int frames) { runner.Frames(frames); }
    // Steps until the next pitch is thrown (or the budget is spent); returns its frame.
    std::uint64_t StepToNextPitch(int budget = 2000) {
        std::size_t before = thrown.size();
        for (int i = 0; i < budget && thrown.size() == before; ++i) Step(1);
        EXPECT_GT(thrown.size(), before) << "no pitch within " << budget << " frames";
        return thrown.empty() ? 0 : thrown.back().frame;
    }
    std::uint64_t Frame() const { return scene.Clock().frameCount; }

    enum class Mark { Default, Correct, Incorrect };
    Mark MarkOf(PitchKey pitch) const {
        const AnswerButton& button = *cage.play.answerButtons.at(pitch);
        Color color = button.buttonImage->color;
        if (color == button.correctColor) return Mark::Correct;
        if (color == button.incorrectColor) return Mark::Incorrect;
        return Mark::Default;
    }
    static bool IsBaseball(PitchKey pitch) { return static_cast<int>(pitch) > 0; }
    // The marks of the baseball answer set, by pitch.
    std::map<PitchKey, Mark> Marks() const {
        std::map<PitchKey, Mark> marks;
        for (auto& [pitch, button] : cage.play.answerButtons)
            if (IsBaseball(pitch)) marks[pitch] = MarkOf(pitch);
        return marks;
    }
    // Every baseball button plain but the ones given.
    static std::map<PitchKey, Mark> Marked(std::map<PitchKey, Mark> marked) {
        for (PitchKey pitch : BaseballPitchOrder()) marked.try_emplace(pitch, Mark::Default);
        return marked;
    }
    float TrackerValue() const { return cage.tracker->Value(); }

    MemorySettingsStore settings;
    CageAssets assets;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene, DT};
    ShellScene shell;
    BattingCageScene cage;
    BattingCageView* view = nullptr;
    Ref<SceneObject> lastBall;
    std::vector<ThrownPitch> thrown;
};

}  // namespace kovalt::testing
