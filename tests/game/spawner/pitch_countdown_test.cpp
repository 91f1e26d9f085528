/*
 * Tests when a PitchCountdown shows its digits, clears and expires, counted in frames. A rig
 * builds a countdown in a scene of its own with a fixed frame time, and a headless runner advances
 * it. The rig's Record and its expiry handler both write to one timeline, so digit changes and
 * expiry land in a single ordered list that is compared whole. An extra, missing or late event
 * therefore fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/spawner/pitch_countdown.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

using Timeline = std::vector<std::pair<std::uint64_t, std::string>>;

// A countdown with its three digits, and the frames at which what it shows changes.
struct CountdownRig {
    // The digits must be assigned before the first frame runs. The expiry handler captures this,
    // so a rig has to stay at the address where it was built.
    explicit CountdownRig(float dt) : runner(scene, dt) {
        countdown.Three = AddDigit("Three");
        countdown.Two = AddDigit("Two");
        countdown.One = AddDigit("One");
        expiry = countdown.OnTimerExpired().Subscribe([this](PitchCountdown& sender, const EventArgs&) {
            EXPECT_EQ(&sender, &countdown);
            timeline.emplace_back(scene.Clock().frameCount, "expired");
        });
    }

    // A digit starts inactive, so the rig begins with nothing shown and the first "3" counts as a
    // change.
    SceneObject& AddDigit(const char* name) {
        auto& digit = object.AddChild(name);
        digit.SetActive(false);
        return digit;
    }

    // The digits are joined rather than picked one at a time: if two were active together this
    // would give "32", which matches no expected timeline entry.
    std::string Shown() const {
        std::string shown;
        if (countdown.Three->ActiveSelf()) shown += "3";
        if (countdown.Two->ActiveSelf()) shown += "2";
        if (countdown.One->ActiveSelf()) shown += "1";
        return shown;
    }

    // Stores changes only, measured from what is shown at the call. Whatever happens between two
    // calls leaves no entry, while the frame numbers run on from one call to the next. An expiry
    // is added from inside Frame(), ahead of a digit change in the same frame.
    void Record(int frames) {
        std::string last = Shown();
        for (int i = 0; i < frames; ++i) {
            runner.Frame();
            if (Shown() != last) {
                last = Shown();
                timeline.emplace_back(scene.Clock().frameCount, last.empty() ? "clear" : last);
            }
        }
    }

    // The order of these members matters: runner, object and countdown are each initialized from a
    // member declared above them.
    Scene scene;
    HeadlessRunner runner;
    SceneObject& object = scene.Root().AddChild("Countdown");
    PitchCountdown& countdown = object.AddComponent<PitchCountdown>();
    Subscription expiry;
    Timeline timeline;
};

// The clear at 2.0 s and the expiry are separate frames; a frame takes at most
// one digit step, so coarse frames delay the later digits.
TEST(PitchCountdownTest, DigitsAndExpiryFollowFrameTime) {
    struct Case {
        float dt;
        Timeline expected;
    };
    // The steps are due at 0.5, 1.0, 1.5, 2.0 and 3.0 s, each on the first frame that reaches its
    // time. At 0.3 s a frame, "3" comes on frame 2 (0.6 s), "2" on frame 4 (1.2 s) and "1" on
    // frame 5 (1.5 s).
    const std::vector<Case> cases = {
        {1.0f / 60, {{30, "3"}, {60, "2"}, {90, "1"}, {120, "clear"}, {180, "expired"}}},
        {1.0f / 64, {{32, "3"}, {64, "2"}, {96, "1"}, {128, "clear"}, {192, "expired"}}},
        {0.1f, {{5, "3"}, {10, "2"}, {15, "1"}, {20, "clear"}, {30, "expired"}}},
        {0.3f, {{2, "3"}, {4, "2"}, {5, "1"}, {7, "clear"}, {10, "expired"}}},
        {0.6f, {{1, "3"}, {2, "2"}, {3, "1"}, {4, "clear"}, {5, "expired"}}},
    };
    for (const auto& c : cases) {
        CountdownRig rig(c.dt);
        rig.countdown.StartCountdown();
        // The slowest case expires on frame 192, so 250 frames also leave room to catch a second
        // expiry.
        rig.Record(250);
        EXPECT_EQ(rig.timeline, c.expected) << "frame duration " << c.dt;
        EXPECT_FALSE(rig.countdown.IsCounting());
        EXPECT_FALSE(rig.countdown.firstShown || rig.countdown.secondShown || rig.countdown.thirdShown);
    }
}

TEST(PitchCountdownTest, HidingTheCountdownEndsItWithoutExpiry) {
    CountdownRig rig(1.0f / 60);
    rig.countdown.StartCountdown();
    rig.Record(40);
    rig.object.SetActive(false);
    // Record takes its starting value after the hiding, so a digit cleared by the hiding itself
    // would add no entry. The 300 frames hidden and 300 shown again each outlast the 180 a full
    // countdown needs.
    rig.Record(300);
    rig.object.SetActive(true);
    rig.Record(300);
    EXPECT_EQ(rig.timeline, (Timeline{{30, "3"}}));
    EXPECT_FALSE(rig.countdown.IsCounting());
}

TEST(PitchCountdownTest, StartingAgainBeginsFromZeroAndExpiresOnce) {
    CountdownRig rig(1.0f / 60);
    rig.countdown.StartCountdown();
    rig.Record(100);
    // The restart comes at frame 100, so the new entries are the usual ones plus 100: 130 for "3"
    // and 280 for the expiry. The first run would have expired at 180, and no such entry may
    // appear.
    rig.countdown.StartCountdown();
    EXPECT_EQ(rig.Shown(), "");
    rig.Record(200);
    EXPECT_EQ(
        rig.timeline,
        (Timeline{
            {30, "3"}, {60, "2"}, {90, "1"}, {130, "3"}, {160, "2"}, {190, "1"}, {220, "clear"}, {280, "expired"}}));
}

TEST(PitchCountdownTest, ResetHidesDigitsAndClearsFlags) {
    CountdownRig rig(1.0f / 60);
    rig.countdown.StartCountdown();
    // Frame 95 lies between "1" at 90 and the clear at 120, so all three digit steps have been
    // taken when the reset comes.
    rig.runner.Frames(95);
    ASSERT_EQ(rig.Shown(), "1");
    rig.countdown.ResetCountdown();
    EXPECT_EQ(rig.Shown(), "");
    EXPECT_FALSE(rig.countdown.firstShown || rig.countdown.secondShown || rig.countdown.thirdShown);
}

}  // namespace
}  // namespace kovalt
