#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scene/jumbo_scene.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/test_packages.h"

namespace kovalt::testing {

// The stadium screen on the real scene, stepped at 60 frames a second by the
// operator's keys; writes down every pitch thrown (the frame its ball
// appeared) and the moment each countdown began. Moments are frame counts at
// the end of a frame: a key pressed at moment m is seen in frame m + 1, and a
// step due 0.5 s after it comes in frame m + 30.
class JumboFixture : public ::testing::Test {
protected:
    using PitchKey = jumbo::PlayView::PitchKey;
    using ViewId = jumbo::FanInteractionManager::ViewId;
    static constexpr float DT = 1.0f / 60;

    struct Thrown {
        std::uint64_t frame;
        PitchKey pitch;
        bool operator==(const Thrown&) const = default;
    };

    explicit JumboFixture(const JumboSponsor& sponsor = {}) {
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        EXPECT_TRUE(std::filesystem::exists(DataDirectory::Resolve({"jumbo"})));
#endif
        screens = BuildJumboScene(scene, sponsor);
        play = screens.play;
        Step(1);  // creation: the controller and the manager wake, the study screen shows
    }

    static bool PackagesBuilt() { return testing::PackagesBuilt(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runner.Frame();
            SceneObject* ball = play->ball.Get();
            if (ball && ball != lastBall.Get()) thrown.push_back({Frame(), play->thrownPitch});
            lastBall = ball;
            const bool counting = play->Countdown->IsCounting();
            if (counting && !wasCounting) countdowns.push_back(Frame() - 1);
            wasCounting = counting;
        }
    }
    // Steps until the predicate holds (false when it does not within the budget).
    bool StepUntil(const std::function<bool()>& done, int budget = 2000) {
        for (int i = 0; i < budget && !done(); ++i) Step(1);
        return done();
    }
    std::uint64_t StepToNextPitch() {
        const std::size_t before = thrown.size();
        EXPECT_TRUE(StepUntil([&] { return thrown.size() > before; })) << "no pitch came";
        return thrown.empty() ? 0 : thrown.back().frame;
    }
    // Steps to the answer screen of the next pitch.
    void StepToAnswers() {
        EXPECT_TRUE(StepUntil([&] { return Shown(play->SwingView); })) << "no answer screen";
    }

    // A key pressed and held for one frame, as an operator's quick press;
    // returns the moment it went down.
    std::uint64_t Press(KeyCode key) {
        const auto pressed = Frame();
        runner.KeyDown(key);
        Step(1);
        runner.KeyUp(key);
        return pressed;
    }
    void StartPlay() {
        ASSERT_EQ(ActiveView(), ViewId::Study);
        playStarted = Press(KeyCode::Space);
    }
    // Steps to the end of a frame.
    void StepTo(std::uint64_t frame) {
        ASSERT_GE(frame, Frame());
        Step(static_cast<int>(frame - Frame()));
    }

    ViewId ActiveView() const {
        auto* view = screens.manager->activeView.Get();
        return view ? view->ViewId() : ViewId::Unassigned;
    }
    static bool Shown(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    bool BorderShown(std::size_t button) const { return Shown(screens.answerButtons.at(button)->SelectedBorder); }
    int BordersShown() const {
        int shown = 0;
        for (std::size_t i = 0; i < screens.answerButtons.size(); ++i) shown += BorderShown(i) ? 1 : 0;
        return shown;
    }
    std::uint64_t Frame() const { return scene.Clock().frameCount; }
    std::string CallPlayed() const { return screens.jumbo->AudioSource.ClipName(); }

    Scene scene{JUMBO_CANVAS};
    HeadlessRunner runner{scene, DT};
    JumboScene screens;
    jumbo::PlayView* play = nullptr;
    Ref<SceneObject> lastBall;
    bool wasCounting = false;
    std::vector<Thrown> thrown;
    std::vector<std::uint64_t> countdowns;
    std::uint64_t playStarted = 0;
};

}  // namespace kovalt::testing
