/*
 * Checks the rows that offer a count for each pitch, the slider that tracks recorded pitches, and
 * the rows that show hits by pitch type. The scenes are built by hand, with just the components
 * and children these checks use. Both managers pick the baseball or softball group from the shared
 * player profile, so SignIn has to come before ConfigureDropdowns or ConfigureResults.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/pitch_profile.h"
#include "game/swing/dropdowns_manager.h"
#include "game/swing/pitch_dropdown.h"
#include "game/swing/pitch_result.h"
#include "game/swing/pitch_results_manager.h"
#include "game/swing/pitch_tracker.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"
#include "platform/scene/slider.h"

namespace kovalt {
namespace {

class PitchRowsTest : public ::testing::Test {
protected:
    // The profile instance is shared by the whole process, so it is cleared before and after each
    // test to keep one test's ball type out of the next.
    PitchRowsTest() { PlayerProfile::ResetForTests(); }
    ~PitchRowsTest() override { PlayerProfile::ResetForTests(); }

    // A test may call this again to change the ball type: a new profile replaces the current one,
    // and the next configure call has to follow it.
    void SignIn(BallType type) {
        auto profile = PlayerProfile::Create();
        profile->ActiveGameType = type;
        PlayerProfile::SetInstance(profile);
    }

    Scene scene;
    HeadlessRunner runner{scene};
};

TEST_F(PitchRowsTest, ACountRowOffersTwentyDownToZeroAndStartsAtTwenty) {
    auto& row = scene.Root().AddChild("Row");
    auto& dropdown = row.AddComponent<PitchDropdown>();
    dropdown.pitchKey = PitchKey::BB4SeamChangeup;
    dropdown.pitchLabel = row.AddChild("Label").AddComponent<Text>();
    auto& list = row.AddChild("List").AddComponent<Dropdown>();
    list.captionText = list.Owner().AddChild("Caption").AddComponent<Text>();
    runner.Frame();

    // Index i holds the text of 20 - i, so the counts 20 to 0 make 21 options and index 0, the
    // starting choice, is 20.
    ASSERT_EQ(list.options.size(), 21u);
    EXPECT_EQ(list.options.front(), "20");
    EXPECT_EQ(list.options[1], "19");
    EXPECT_EQ(list.options.back(), "0");
    EXPECT_EQ(list.captionText->text, "20");
    EXPECT_EQ(dropdown.Count(), 20);
    EXPECT_EQ(dropdown.pitchLabel->text, "4 SEAM CHANGEUP");
    EXPECT_EQ(dropdown.PitchKey(), PitchKey::BB4SeamChangeup);
    // SetValue takes an index, not a count: index 20 is the option "0".
    list.SetValue(20);
    EXPECT_EQ(dropdown.Count(), 0);
    // The count is read from the chosen option's text. Text that is no number must give no count,
    // which differs from a count of 0.
    list.options[20] = "many";
    EXPECT_EQ(dropdown.Count(), std::nullopt);
}

TEST_F(PitchRowsTest, TheTrackerMovesAnEqualShareForHitsAndStrikes) {
    auto& bar = scene.Root().AddChild("Tracker");
    auto& slider = bar.AddComponent<Slider>();
    auto& tracker = bar.AddComponent<PitchTracker>();
    // A start away from zero makes the effect of the reset visible.
    slider.SetValue(0.7f);
    tracker.ResetTracker();
    EXPECT_EQ(slider.Value(), 0.0f);
    // With a step of 1/60, 30 records reach 0.5 and 60 reach 1.
    tracker.ConfigureTracker(1.0f / 60);
    // The flag is true for 10 of these 30 calls and false for 20; the bar must move the same
    // distance for both. The tolerance allows for rounding in repeated float additions.
    for (int i = 0; i < 30; ++i) tracker.RecordHit(i % 3 == 0);
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-5);
    for (int i = 0; i < 30; ++i) tracker.RecordHit(false);
    EXPECT_NEAR(slider.Value(), 1.0f, 1e-5);
}

class DropdownsManagerTest : public PitchRowsTest {
protected:
    DropdownsManagerTest() {
        manager.baseballDropdowns = baseball;
        manager.softballDropdowns = softball;
        // The sign of the key divides the groups: 1 to 6 are baseball pitches, -6 to -1 softball
        // pitches.
        for (int key = 1; key <= 6; ++key) AddRow(baseball, static_cast<PitchKey>(key));
        for (int key = -6; key <= -1; ++key) AddRow(softball, static_cast<PitchKey>(key));
    }

    void AddRow(SceneObject& group, PitchKey key) {
        auto& row = group.AddChild(std::to_string(static_cast<int>(key)));
        row.AddComponent<PitchDropdown>().pitchKey = key;
        row.AddChild("List").AddComponent<Dropdown>();
    }

    // The rows shown, by pitch, with their counts.
    std::map<PitchKey, std::optional<int>> Shown() {
        std::map<PitchKey, std::optional<int>> shown;
        // Passing false leaves out inactive objects, including rows under a hidden group, so the
        // map holds just what the player would see.
        for (auto* row : panel.GetComponentsInChildren<PitchDropdown>(false)) shown[row->PitchKey()] = row->Count();
        return shown;
    }

    // Members are initialised in the order declared, so panel has to stay ahead of the three built
    // from it. The constructor body runs after them all and may use them.
    SceneObject& panel = scene.Root().AddChild("Setup");
    DropdownsManager& manager = panel.AddComponent<DropdownsManager>();
    SceneObject& baseball = panel.AddChild("Baseball");
    SceneObject& softball = panel.AddChild("Softball");
};

TEST_F(DropdownsManagerTest, OnlyTheRowsOfTheLevelsPitchesInThePlayersGroupAreShown) {
    SignIn(BallType::Baseball);
    // The group starts hidden, so the manager has to turn it on and not just turn the other off.
    baseball.SetActive(false);
    manager.ConfigureDropdowns(PitchProfile(BallType::Baseball, BattingLevel::LittleLeague).Pitches);
    runner.Frame();
    EXPECT_FALSE(softball.ActiveSelf());
    EXPECT_EQ(Shown(), (std::map<PitchKey, std::optional<int>>{
                           {PitchKey::BB2Seam, 20}, {PitchKey::BB4Seam, 20}, {PitchKey::BB4SeamChangeup, 20}}));

    // The same manager is configured a second time, so the groups must swap and no baseball row
    // may linger.
    SignIn(BallType::Softball);
    manager.ConfigureDropdowns(PitchProfile(BallType::Softball, BattingLevel::HighSchool).Pitches);
    EXPECT_FALSE(baseball.ActiveSelf());
    EXPECT_EQ(Shown(), (std::map<PitchKey, std::optional<int>>{{PitchKey::SB4Seam, 20},
                                                               {PitchKey::SBDropball, 20},
                                                               {PitchKey::SBChangeup, 20},
                                                               {PitchKey::SBCurveball, 20}}));
}

class PitchResultsTest : public PitchRowsTest {
protected:
    PitchResultsTest() {
        manager.baseballDropdowns = baseball;
        manager.softballDropdowns = softball;
        for (auto key : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BBCurveball}) AddRow(baseball, key);
        for (auto key : {PitchKey::SB4Seam, PitchKey::SBDropball}) AddRow(softball, key);
    }

    void AddRow(SceneObject& group, PitchKey key) {
        auto& row = group.AddChild(std::to_string(static_cast<int>(key)));
        auto& result = row.AddComponent<PitchResult>();
        result.PitchKey = key;
        result.ResultText = row.AddChild("Count").AddComponent<Text>();
        // The map only borrows the component; the row in the scene owns it.
        rows[key] = &result;
    }

    // This reads the row's own flag, so a row could count as shown even inside a hidden group. The
    // tests check the groups separately.
    bool Shown(PitchKey key) const { return rows.at(key)->Owner().ActiveSelf(); }
    std::string Count(PitchKey key) const { return rows.at(key)->ResultText->text; }

    SceneObject& panel = scene.Root().AddChild("Results");
    PitchResultsManager& manager = panel.AddComponent<PitchResultsManager>();
    SceneObject& baseball = panel.AddChild("Baseball");
    SceneObject& softball = panel.AddChild("Softball");
    std::map<PitchKey, PitchResult*> rows;
};

TEST_F(PitchResultsTest, RowsOfThrownTypesShowTheirHitsAndOthersHide) {
    SignIn(BallType::Baseball);
    // A row hidden earlier must come back when its type was thrown.
    rows[PitchKey::BB4Seam]->Owner().SetActive(false);
    // Being in the map decides whether a row shows, not the hits: the curveball with 0 hits shows
    // "0", while the absent two-seam row hides.
    manager.ConfigureResults({{PitchKey::BBCurveball, 0}, {PitchKey::BB4Seam, 17}});
    EXPECT_TRUE(baseball.ActiveSelf());
    EXPECT_FALSE(softball.ActiveSelf());
    EXPECT_FALSE(Shown(PitchKey::BB2Seam));
    EXPECT_TRUE(Shown(PitchKey::BB4Seam));
    EXPECT_EQ(Count(PitchKey::BB4Seam), "17");
    EXPECT_TRUE(Shown(PitchKey::BBCurveball));
    EXPECT_EQ(Count(PitchKey::BBCurveball), "0");
}

TEST_F(PitchResultsTest, AnyTypeButBaseballSeesTheSoftballGroup) {
    for (BallType type : {BallType::Softball, BallType::Unassigned}) {
        SignIn(type);
        // Both flags are set the wrong way round before each pass. Without this, the second pass
        // would find them already right from the first and prove nothing.
        baseball.SetActive(true);
        softball.SetActive(false);
        manager.ConfigureResults({{PitchKey::SBDropball, 3}});
        EXPECT_FALSE(baseball.ActiveSelf());
        EXPECT_TRUE(softball.ActiveSelf());
        EXPECT_TRUE(Shown(PitchKey::SBDropball));
        EXPECT_EQ(Count(PitchKey::SBDropball), "3");
        EXPECT_FALSE(Shown(PitchKey::SB4Seam));
    }
}

}  // namespace
}  // namespace kovalt
