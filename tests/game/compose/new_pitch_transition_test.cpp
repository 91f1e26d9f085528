/*
 * Checks the panel that tells the batter which hand the opponent pitches with, and its button to
 * the hitter's instructions. The panel is built in a real shell scene but without a battle
 * manager, so the tests pass battle profiles straight to DisplayTransition. They read the result
 * from which objects are active, and step frames before they tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/enum_names.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/compose/composer_fixture.h"

namespace kovalt {
namespace {

// The batter's announcement of the opponent's hand, on the real scene.
class NewPitchTransitionTest : public ::testing::Test {
protected:
    // The instructions are built before the displays, which take them as an argument. The card is
    // switched off first, so the panel starts hidden and DisplayTransition has to show it.
    NewPitchTransitionTest() {
        testing::SignIn();
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        auto& window = screen_parts::AddFullPanel(*shell.canvas, "Battle");
        auto& announcement = screen_parts::AddFullPanel(window, "Announcement");
        instructions = &BuildPitchInstructions(window);
        auto& card = screen_parts::AddCard(announcement, "NewPitch", {0, 40}, {984, 640});
        card.SetActive(false);
        panel = &AddNewPitchDisplays(card, *instructions);
        runner.Frame();
    }
    ~NewPitchTransitionTest() override { PlayerProfile::ResetForTests(); }

    bool Shown(const Ref<SceneObject>& object) const { return object->ActiveInHierarchy(); }

    // Members are destroyed in reverse order, so the scene and its runner go before the platform
    // and settings the shell was built with. The runner must also follow the scene it is
    // constructed from.
    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene};
    ShellScene shell;
    PitchInstructions* instructions = nullptr;
    NewPitchTransition* panel = nullptr;
};

TEST_F(NewPitchTransitionTest, ThePanelShowsTheOpponentsHandAndRightForAHandNotChosenYet) {
    // The opponent's hand is given by role; the loop puts it on the away side when the player,
    // number 42, is at home, and on the home side otherwise.
    struct Case {
        bool home;
        PitchHand opponent;
        bool leftShown;
    };
    for (const Case& c : {Case{true, PitchHand::Left, true}, Case{true, PitchHand::Right, false},
                          Case{true, PitchHand::Unassigned, false}, Case{false, PitchHand::Left, true},
                          Case{false, PitchHand::Unassigned, false}}) {
        BattleCatalog::BattleProfile battle;
        battle.HomeUserId = c.home ? 42 : 77;
        battle.AwayUserId = c.home ? 77 : 42;
        // The player's own hand is the other one, so reading the wrong side shows.
        (c.home ? battle.AwayPitchHand : battle.HomePitchHand) = c.opponent;
        (c.home ? battle.HomePitchHand : battle.AwayPitchHand) =
            c.opponent == PitchHand::Left ? PitchHand::Right : PitchHand::Left;
        panel->DisplayTransition(battle);
        EXPECT_TRUE(panel->Owner().ActiveSelf());
        EXPECT_EQ(Shown(panel->LeftDisplay), c.leftShown) << c.home << EnumName(c.opponent);
        // Exactly one display may show. An Unassigned opponent must show the right one, even
        // though the player's own hand is then set to Left.
        EXPECT_EQ(Shown(panel->RightDisplay), !c.leftShown) << c.home << EnumName(c.opponent);
        panel->Owner().SetActive(false);
        // ActiveSelf is used here because the hidden panel alone would make ActiveInHierarchy
        // false. Hiding the panel must switch off both displays themselves, so no old hand is left
        // for the next showing.
        EXPECT_FALSE(panel->LeftDisplay->ActiveSelf());
        EXPECT_FALSE(panel->RightDisplay->ActiveSelf());
    }
}

TEST_F(NewPitchTransitionTest, ItsInfoButtonOpensTheHittersInstructionsOfTheBallTypeOnceWhileShown) {
    BattleCatalog::BattleProfile battle;
    battle.BallType = BallType::Softball;
    battle.HomeUserId = 77;
    battle.AwayUserId = 42;
    // Shown twice (the flow may load the announcement twice) and hidden and shown again.
    panel->DisplayTransition(battle);
    panel->DisplayTransition(battle);
    panel->Owner().SetActive(false);
    runner.Frame();
    // While the panel is hidden its button must not be reachable, even though it has already been
    // wired.
    EXPECT_FALSE(runner.Tap(panel->infoButton->Owner().Path()));
    panel->DisplayTransition(battle);
    runner.Frame();
    ASSERT_TRUE(runner.Tap(panel->infoButton->Owner().Path())) << runner.TapProblem();
    runner.Frame();
    EXPECT_TRUE(Shown(instructions->hitterInstructionsSB));
    EXPECT_FALSE(Shown(instructions->hitterInstructionsBB));
    // After three showings there must still be one handler; adding one per showing would give 3
    // here.
    EXPECT_EQ(panel->infoButton->onClick.Count(), 1u);
}

}  // namespace
}  // namespace kovalt
