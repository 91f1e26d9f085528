/*
 * Taps through adding the opponent as a friend from the battle scoreboard: the picture opens a
 * prompt, its button posts the request, and the reply decides the status text and the player's
 * friend list. The tests answer requests by hand, which lets them tap again while one is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/battleflow/battle_flow_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class PlayerButtonTest : public BattleFlowTest {
protected:
    // The player is on the home side in these tests, so the opponent's controls are the away ones.
    std::string Opponent() const { return Path(battle.scoreboard->awayBallerButton->Owner()); }
    std::string Prompt() const { return Path(battle.battleScreen->FindChild("FriendPrompt")->Child(0)); }
    std::string Add() const { return Prompt() + "/AddFriend"; }
    Text& Status() const { return *battle.scoreboard->awayPlayerButton->StatusText; }
    const std::vector<std::int32_t>& Friends() const { return PlayerProfile::Instance()->Friends; }
};

TEST_F(PlayerButtonTest, TheOpponentsPictureOpensThePromptAndTwoQuickTapsSendOneAdd) {
    battle.manager->OpenBattle(Battle(Transition::SwitchPitchers, true, true, 2));
    EXPECT_TRUE(Tap(Opponent()));
    EXPECT_TRUE(Shown(Prompt()));
    EXPECT_TRUE(Tap(Add()));
    // The result is ignored because the tap may find nothing to press; what counts is that one
    // request was posted.
    Tap(Add());
    EXPECT_EQ(CountPosted("/UserProfile/AddFriend"), 1u);
    EXPECT_EQ(Field("/UserProfile/AddFriend", "friendId"), "9");
    Reply("/UserProfile/AddFriend", 200);
    Reply("/UserProfile/GetFriendDisplays", 200, "");  // the launch's own
    Reply("/UserProfile/GetFriendDisplays", 200, FriendCatalog{{{9, "Closer", "zz2-rookie-xb"}}}.ToJson());
    EXPECT_EQ(Status().text, "FRIEND ADDED");
    EXPECT_FALSE(Shown(Prompt()));
    EXPECT_EQ(Friends(), std::vector<std::int32_t>{9});
}

// The number must be gone from the friend list after a refusal. Three rounds with one post each
// show that neither a 500 nor a 404 leaves the button locked.
TEST_F(PlayerButtonTest, ARefusedAddIsDroppedAgainAndAnyReplyReleasesThePrompt) {
    battle.manager->OpenBattle(Battle(Transition::SwitchPitchers, true, true, 2));
    Tap(Opponent());
    Tap(Add());
    Reply("/UserProfile/AddFriend", 500);
    EXPECT_EQ(Status().text, "FRIEND ADD FAILED");
    EXPECT_TRUE(Friends().empty()) << "a refused number would make the service refuse every later list";

    // An answer that is neither success nor failure still frees the button.
    Tap(Opponent());
    Tap(Add());
    Reply("/UserProfile/AddFriend", 404);
    EXPECT_TRUE(Friends().empty());
    Tap(Opponent());
    Tap(Add());
    EXPECT_EQ(CountPosted("/UserProfile/AddFriend"), 3u);
}

TEST_F(PlayerButtonTest, NoPromptForARandomOpponentNotYetKnown) {
    // The opponent number is -1, so there is no user whom a friend request could name.
    auto random = BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(-1, "Random", "zz1-basic-bb"));
    battle.manager->OpenBattle(random);
    Tap(Opponent());
    EXPECT_FALSE(Shown(Prompt()));
}

}  // namespace
}  // namespace kovalt
