/*
 * Measures how a thrown ball flies: how long it stays in view, how its scale grows, and which
 * animation it plays. Each flight is started directly from a stack of one pitch, without the
 * countdown or the stream of pitches. The ball's scale is sampled once a frame until the view's
 * animator reference is empty, so the number of samples gives the flight time. The samples are
 * then checked against a pitch table built apart from the view.
 */
#include <cmath>
#include <vector>

#include "game/core/pitch_profile.h"
#include "platform/scene/pitch_animator.h"
#include "tests/game/spawner/batting_cage_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class PitchFlightTest : public BattingCageFixture {
protected:
    // Throws one pitch straight from the stack and records the ball's scale on
    // each frame it is shown; returns those scales.
    std::vector<float> Fly(PitchKey pitch) {
        // The stack is replaced before the routine starts, so the routine finds exactly this
        // pitch.
        view->pitchStack = {pitch};
        StartRoutine(*view, view->PitchBall());
        std::vector<float> scales;
        // The first sample is taken before any step, so scales[k] belongs to the moment k frames
        // after the ball appeared.
        while (SceneObject* ball = view->animator.Get()) {
            scales.push_back(ball->rect.scale.x);
            Step(1);
        }
        Step(STRIKE_FRAMES + 1);  // let the answer window close
        return scales;
    }

    static constexpr int STRIKE_FRAMES = 90;
    // Read from the template when the fixture is built, as the base for the expected sizes.
    const float startScale = cage.play.ballTemplate->rect.scale.x;
};

TEST_F(PitchFlightTest, EveryPitchFliesItsTableTimeToWithinOneFrameAndGrowsLinearlySixtyfold) {
    for (BallType type : {BallType::Baseball, BallType::Softball}) {
        Open(type, BattingLevel::Majors);
        for (int level = 0; level <= static_cast<int>(BattingLevel::Majors); ++level) {
            view->SetProfile(static_cast<BattingLevel>(level));
            const PitchProfile table(type, static_cast<BattingLevel>(level));
            for (const auto& [pitch, seconds] : table.Pitches) {
                auto scales = Fly(pitch);
                const double flown = static_cast<double>(scales.size()) * DT;
                // A flight can end only on a frame, so it may miss the table's time by up to one
                // frame; the 1e-6 absorbs rounding.
                EXPECT_LE(std::fabs(flown - seconds), DT + 1e-6)
                    << "pitch " << static_cast<int>(pitch) << " level " << level << ": " << scales.size() << " frames";
                ASSERT_FALSE(scales.empty());
                EXPECT_FLOAT_EQ(scales.front(), startScale);
                for (std::size_t k = 0; k < scales.size(); ++k) {
                    // Linear growth from 1 to 60 times the start scale: the ball gains 59 start
                    // scales over the flight, so halfway through it stands at 30.5 times.
                    const float expected = startScale + (startScale * 59.0f) * static_cast<float>(k * DT / seconds);
                    EXPECT_NEAR(scales[k], expected, startScale * 1e-3f) << "frame " << k;
                }
                // The last frame shown is within one frame's growth of the full size.
                EXPECT_GE(scales.back(), startScale * 60.0f - startScale * 59.0f * DT / seconds - 1e-5f);
            }
        }
        // Leaves the cage so that the next round can open it with the other ball type.
        ASSERT_TRUE(Tap(*cage.backButton));
        Step(1);
    }
}

TEST_F(PitchFlightTest, TheBallPlaysThePitchsAnimation) {
    Open();
    view->pitchStack = {PitchKey::BBSlider};
    view->SetProfile(BattingLevel::Majors);
    // The ball exists as soon as the routine is started, so its animator can be read without a
    // step.
    StartRoutine(*view, view->PitchBall());
    auto* animator = view->animator->GetComponent<PitchAnimator>();
    ASSERT_NE(animator, nullptr);
    if (PackagesBuilt())
        EXPECT_EQ(animator->ControllerName(), "Animations/Baseball/BBSlider");
    else
        EXPECT_EQ(animator->Controller(), nullptr);  // no built-in resources: the ball shows no frames
}

TEST_F(PitchFlightTest, TwentyTenShowsTheNextThreeBallsAtFullSizeAndTheFourthGrows) {
    Open();
    // Sets the state directly, flag and count together, so the effect is tested without activating
    // the power.
    view->twentyTenActivated = true;
    view->twentyTenPitches = 3;
    for (int i = 0; i < 3; ++i) {
        auto scales = Fly(PitchKey::BB2Seam);
        // A ball shown at full size still takes its whole flight, 36 frames here; only its growth
        // is left out.
        ASSERT_EQ(scales.size(), 36u);
        for (float scale : scales) EXPECT_FLOAT_EQ(scale, startScale * 60.0f) << "ball " << i;
    }
    // The third ball uses up the count and clears the flag, so the next flight starts small again.
    EXPECT_FALSE(view->twentyTenActivated);
    EXPECT_EQ(view->twentyTenPitches, 0);
    auto scales = Fly(PitchKey::BB2Seam);
    EXPECT_FLOAT_EQ(scales.front(), startScale);
}

}  // namespace
}  // namespace kovalt
