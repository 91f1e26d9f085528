/*
 * Plays the scene's animations on a headless runner and checks where their parts stand after a
 * given number of frames. A frame counts as a sixtieth of a second, so the durations under test
 * become frame counts, such as 9 frames for 150 ms. The tests switch objects on and off to start
 * and end an animation, step the runner, then read scale, position, colour or text directly from
 * the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scene/moment.h"
#include "app/scene/motion.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

class MotionTest : public ::testing::Test {
protected:
    // The runner is built on the scene, so the scene must be declared first.
    Scene scene;
    HeadlessRunner runner{scene};
};

TEST_F(MotionTest, APromptScalesInFromNinetyPercentOverAHundredAndFiftyMillisecondsEachTimeItShows) {
    auto& card = scene.Root().AddChild("Card");
    // Switched off before the component is added, so that the first showing is the one started in
    // the loop.
    card.SetActive(false);
    card.AddComponent<motion::ScaleIn>();
    // The second pass shows that the animation starts over at each showing instead of staying
    // finished.
    for (int shown = 0; shown < 2; ++shown) {
        card.SetActive(true);
        // The first sample is taken before a frame runs, so scales[n] is the scale after n frames
        // and the start value must be set by the activation itself.
        std::vector<float> scales{card.rect.scale.x};
        for (int frame = 0; frame < 10; ++frame) {
            runner.Frame();
            scales.push_back(card.rect.scale.x);
        }
        EXPECT_FLOAT_EQ(scales.front(), 0.9f);
        for (std::size_t i = 1; i < scales.size(); ++i) EXPECT_GE(scales[i], scales[i - 1]);
        EXPECT_LT(scales[8], 1.0f);        // still growing after 8 frames (133 ms)
        EXPECT_FLOAT_EQ(scales[9], 1.0f);  // done at 150 ms
        card.SetActive(false);
    }
}

TEST_F(MotionTest, AScreenFadesInFromNightAndItsCoverGoesAway) {
    auto& screen = scene.Root().AddChild("Screen");
    screen.SetActive(false);
    SceneObject& cover = motion::AddFadeIn(screen);
    screen.SetActive(true);
    ASSERT_TRUE(cover.ActiveSelf());
    EXPECT_FLOAT_EQ(cover.GetComponent<Image>()->color.a, 1.0f);
    // The two steps make 12 frames, 0.2 s: the cover is under half opaque at the middle and
    // switched off by the end, not merely transparent.
    runner.Frames(6);
    const float half = cover.GetComponent<Image>()->color.a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.5f);
    runner.Frames(6);
    EXPECT_FALSE(cover.ActiveSelf());
}

TEST_F(MotionTest, SeedsCountUpToANewTotalAndAFirstOrSmallerTotalShowsAtOnce) {
    auto& seeds = scene.Root().AddChild("Seeds");
    auto& text = seeds.AddComponent<Text>();
    seeds.AddComponent<motion::CountUp>();
    text.text = "100";
    // The first total has nothing to count from, so it must stand unchanged after one frame.
    runner.Frame();
    EXPECT_EQ(text.text, "100");
    text.text = "400";
    runner.Frames(12);  // 0.2 s of 0.6
    const int midway = std::stoi(text.text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 400);
    // With the 12 frames before, this makes 42 frames or 0.7 s, past the end of the count.
    runner.Frames(30);
    EXPECT_EQ(text.text, "400");
    // A drop from 400 to 50 must not count down; one frame later the text is still what was
    // written.
    text.text = "50";
    runner.Frame();
    EXPECT_EQ(text.text, "50");
}

TEST_F(MotionTest, AStampScalesInHoldsAndFadesOut) {
    auto& object = scene.Root().AddChild("Stamp");
    auto& stamp = object.AddComponent<motion::Stamp>();
    auto& label = object.AddChild("Call").AddComponent<Text>();
    stamp.label = label;
    object.SetActive(false);
    // Show switches the object on itself, so the test starts with it off.
    stamp.Show("HIT!", {0, 1, 0, 1});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.text, "HIT!");
    // After 20 frames, a third of a second, the stamp is at full size and has not begun to fade;
    // after 60, one second, it has switched itself off.
    runner.Frames(20);
    EXPECT_FLOAT_EQ(object.rect.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    EXPECT_EQ(label.color.g, 1.0f);
    runner.Frames(40);
    EXPECT_FALSE(object.ActiveSelf());
}

// A moment on its own small scene: a banner, two rewards, a count the game writes after showing it.
class MomentTest : public MotionTest {
protected:
    // Runs after the members below are built, so the parts are handed over while the moment is
    // still off. The banner's place, y 300, is set before the first showing because that is where
    // the drop must end.
    MomentTest() {
        root.SetActive(false);
        banner.rect.position = {0, 300};
        moment.banner = banner;
        moment.rewards = {first, second};
        moment.count = count;
    }
    // Members are built in this order: root comes first because the others are added under it.
    SceneObject& root = scene.Root().AddChild("Moment");
    SceneObject& banner = root.AddChild("Banner");
    SceneObject& first = root.AddChild("First");
    SceneObject& second = root.AddChild("Second");
    Image& card = first.AddComponent<Image>();
    Text& count = first.AddChild("Count").AddComponent<Text>();
    Image& baller = second.AddComponent<Image>();
    motion::Moment& moment = root.AddComponent<motion::Moment>();
};

TEST_F(MomentTest, TheBannerDropsInThenTheRewardsPopInOneByOneThenTheSeedsCountUp) {
    // Frames until `done`, at most a second's worth.
    auto framesUntil = [this](const std::function<bool()>& done) {
        // The limit turns a part that never arrives into a failed count instead of an endless
        // loop: 60 frames is far from the expected 15 or 24.
        int frames = 0;
        while (!done() && frames < 60) {
            runner.Frame();
            ++frames;
        }
        return frames;
    };
    root.SetActive(true);
    // Written after activation, so the moment has to pick up the text later than the moment it is
    // switched on.
    count.text = "12 SEEDS EARNED";
    // No frame has run yet: activation alone must move the banner away and hide the rewards, or
    // they would show in place first.
    EXPECT_GT(banner.rect.position.y, 800.0f);  // above its place
    EXPECT_EQ(card.color.a, 0.0f);
    EXPECT_EQ(count.color.a, 0.0f) << "a reward comes in with everything on it";
    EXPECT_LT(first.rect.position.y, 0.0f);  // below its place

    runner.Frames(6);  // a quarter of the 0.4 s drop
    EXPECT_GT(banner.rect.position.y, 300.0f);
    EXPECT_LT(banner.rect.position.y, 900.0f);
    EXPECT_EQ(card.color.a, 0.0f) << "rewards wait for the banner";
    // The landing is compared exactly, so the drop must end on 300 itself. The 6 frames already
    // run are added to reach 24, which is 0.4 s.
    EXPECT_NEAR(6 + framesUntil([&] { return banner.rect.position.y == 300.0f; }), 24, 1);

    // Counted from the banner's landing: each reward takes 15 frames, 0.25 s, and the second
    // starts when the first is done.
    EXPECT_NEAR(framesUntil([&] { return card.color.a == 1.0f; }), 15, 1);
    EXPECT_EQ(first.rect.position.y, 0.0f);
    EXPECT_EQ(count.color.a, 1.0f);
    EXPECT_EQ(baller.color.a, 0.0f) << "one after the other";
    EXPECT_NEAR(framesUntil([&] { return baller.color.a == 1.0f; }), 15, 1);

    EXPECT_EQ(count.text, "0 SEEDS EARNED");
    runner.Frames(24);  // halfway through the 0.8 s count
    // stoi reads the leading number and stops at the space, so the words after it do not matter
    // here.
    const int midway = std::stoi(count.text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 12);
    EXPECT_EQ(count.text.substr(count.text.find(' ')), " SEEDS EARNED");
    EXPECT_FALSE(moment.Settled());
    EXPECT_NEAR(24 + framesUntil([&] { return moment.Settled(); }), 48, 1);
    EXPECT_EQ(count.text, "12 SEEDS EARNED");

    // Each showing is a moment of its own; one closed midway leaves its parts in place.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_GT(banner.rect.position.y, 800.0f);
    // Five frames are well inside the 24 of the drop, so closing must put the parts in their final
    // places itself.
    runner.Frames(5);
    root.SetActive(false);
    EXPECT_EQ(banner.rect.position.y, 300.0f);
    EXPECT_EQ(first.rect.position.y, 0.0f);
    EXPECT_EQ(card.color.a, 1.0f);
}

TEST_F(MomentTest, ACountTheGameRewritesWhileItCountsIsLeftAsTheGameWroteIt) {
    root.SetActive(true);
    count.text = "+400";
    runner.Frames(24 + 30 + 12);  // the drop, both rewards and a little of the count
    ASSERT_NE(count.text, "+400");
    EXPECT_EQ(count.text[0], '+');
    // The count has run 12 of its 48 frames. A text other than the one the moment last wrote
    // belongs to the game, so counting ends there; the 60 frames that follow would otherwise
    // finish at +400.
    count.text = "+500";
    runner.Frames(60);
    EXPECT_EQ(count.text, "+500");
    EXPECT_TRUE(moment.Settled());
}

}  // namespace
}  // namespace kovalt
