#include <gtest/gtest.h>

#include <vector>

#include "app/scene/motion.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/image.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

class MotionTest : public ::testing::Test {
protected:
    Scene scene;
    HeadlessRunner runner{scene};
};

TEST_F(MotionTest, APromptScalesInFromNinetyPercentOverAHundredAndFiftyMillisecondsEachTimeItShows) {
    auto& card = scene.Root().AddChild("Card");
    card.SetActive(false);
    card.AddComponent<motion::ScaleIn>();
    for (int shown = 0; shown < 2; ++shown) {
        card.SetActive(true);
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
    runner.Frame();
    EXPECT_EQ(text.text, "100");
    text.text = "400";
    runner.Frames(12);  // 0.2 s of 0.6
    const int midway = std::stoi(text.text);
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 400);
    runner.Frames(30);
    EXPECT_EQ(text.text, "400");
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
    stamp.Show("HIT!", {0, 1, 0, 1});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.text, "HIT!");
    runner.Frames(20);
    EXPECT_FLOAT_EQ(object.rect.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    EXPECT_EQ(label.color.g, 1.0f);
    runner.Frames(40);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace kovalt
