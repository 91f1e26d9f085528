/*
 * Checks which answer buttons a player sees and how a single button looks once judged. The manager
 * is handed one parent object per sport and reads the signed-in profile's ball type to pick
 * between them, so a test signs in before calling ShowButtons. The profile is shared by the
 * process and is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/spawner/answer_button.h"
#include "game/spawner/pitch_type_manager.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

class AnswerButtonsTest : public ::testing::Test {
protected:
    AnswerButtonsTest() {
        PlayerProfile::ResetForTests();
        manager.baseballButtons = baseball;
        manager.softballButtons = softball;
    }
    ~AnswerButtonsTest() override { PlayerProfile::ResetForTests(); }

    void SignIn(BallType type) {
        auto profile = PlayerProfile::Create();
        profile->ActiveGameType = type;
        PlayerProfile::SetInstance(profile);
    }

    // The order of these members matters: each reference is taken from an object declared above
    // it.
    Scene scene;
    SceneObject& parent = scene.Root().AddChild("Answers");
    PitchTypeManager& manager = parent.AddComponent<PitchTypeManager>();
    SceneObject& baseball = parent.AddChild("Baseball");
    SceneObject& softball = parent.AddChild("Softball");
};

TEST_F(AnswerButtonsTest, ShowButtonsShowsOnlyThePlayersSet) {
    SignIn(BallType::Softball);
    manager.ShowButtons();
    EXPECT_FALSE(baseball.ActiveSelf());
    EXPECT_TRUE(softball.ActiveSelf());
    // Changes the live profile without a new sign-in, so the second call must read the ball type
    // afresh.
    PlayerProfile::Instance()->ActiveGameType = BallType::Baseball;
    manager.ShowButtons();
    EXPECT_TRUE(baseball.ActiveSelf());
    EXPECT_FALSE(softball.ActiveSelf());
}

TEST_F(AnswerButtonsTest, AnUnassignedBallTypeChangesNothingAndHideHidesBoth) {
    // Gives the two sets different states, so a call that showed or hid both would be noticed.
    softball.SetActive(false);
    SignIn(BallType::Unassigned);
    manager.ShowButtons();
    EXPECT_TRUE(baseball.ActiveSelf());
    EXPECT_FALSE(softball.ActiveSelf());
    manager.HideButtons();
    EXPECT_FALSE(baseball.ActiveSelf());
    EXPECT_FALSE(softball.ActiveSelf());
}

TEST_F(AnswerButtonsTest, LooksSetPictureAndTintOfTheButtonsOwnImage) {
    auto correct = std::make_shared<Sprite>(Sprite{"answer-correct", 1, 1, {0, 255, 0, 255}});
    auto& object = baseball.AddChild("Slider");
    auto& image = object.AddComponent<Image>();
    auto& button = object.AddComponent<AnswerButton>();
    button.correctSprite = correct;
    button.ShowCorrect();
    EXPECT_EQ(image.SpriteName(), "answer-correct");
    EXPECT_EQ(image.color, button.correctColor);
    button.ShowIncorrect();
    // Only the correct sprite was assigned, so the incorrect look replaces it with no picture and
    // the tint alone carries the meaning.
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.color, button.incorrectColor);
    button.CleanButton();
    EXPECT_EQ(image.color, button.defaultColor);
    EXPECT_NE(button.correctColor, button.incorrectColor);
    EXPECT_NE(button.correctColor, button.defaultColor);
}

}  // namespace
}  // namespace kovalt
