/*
 * Plays the battle lobby against a fake web service: a tap posts a request, the test answers it
 * with Reply, and the lists, fee dialog, announcement and field chooser are read from the scene.
 * Enter signs in, builds the lobby and opens it from the home tab; Load then answers the two list
 * requests, battles before friends, because the friend request follows the battle reply. An
 * accepted fee leads on to the composer or to the announcement. Coming back from a battle requests
 * the lists anew, so a test has to call Load again before it taps a row.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/lobby_scene.h"
#include "game/core/ui.h"
#include "platform/assets/data_directory.h"
#include "tests/game/battleflow/battle_flow_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;
using Profile = BattleCatalog::BattleProfile;

// The lobby of the real game scene, opened from the home tab by a player who
// reached the top level; the composer stands in as in the battle flow tests.
class LobbyTest : public SignInTest {
protected:
    static constexpr const char* WINDOW = "Canvas/ModeView/Battle";
    static constexpr const char* LISTS = "Canvas/ModeView/Battle/Lobby";
    static constexpr const char* ROWS = "Canvas/ModeView/Battle/Lobby/Scroll/Content";
    static constexpr const char* FEE = "Canvas/ModeView/Battle/BattleFee/Card";

    LobbyTest() {
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
#endif
        settings.SetInt("agesubmitted", 1);
        settings.SetInt("emailsubmitted", 1);
        settings.SetInt("idshown", 1);
    }

    // The default of 1250 seeds is what the payment test counts from: one fee of 20 leaves 1230.
    void Enter(std::int32_t seeds = 1250) {
        SignInReturningPlayer(BallType::Baseball, BattingLevel::Majors, seeds, [this] {
            lobby = BuildLobbyScene(shell, &pictures);
            auto& object = lobby.battle.composerLayer->AddChild("FakeComposer");
            composer = &object.AddComponent<FakeComposer>();
            // The composer writes its calls into the fixture's own list, where a test can read
            // them after the composer's object is hidden again.
            composer->calls = &flow;
            object.SetActive(false);
            // From here on the battle manager composes through the fake, so composing a pitch
            // leaves an entry in flow.
            lobby.battle.manager->pitchManager = *composer;
        });
        // Answered before the tap, so that no friend request is still open when the lobby makes
        // its own.
        Reply("/UserProfile/GetFriendDisplays", 200, "");  // the launch's own
        ASSERT_TRUE(Tap(std::string(HOME_BUTTONS) + "/Battle"));
    }
    // The order is fixed: the lobby asks for the friends once the battles have arrived.
    void Load(std::vector<Profile> battles, FriendCatalog friends = {}) {
        Reply("/BattlePitch/GetActiveBattles", 200, BattleCatalog{battles}.ToJson());
        Reply("/UserProfile/GetFriendDisplays", 200, friends.ToJson());
    }
    // The player is 42 and the opponent 9, and the two flags are independent. With home and
    // pitcher both false, 9 is home and pitches, while 42 is away and bats.
    static Profile Battle(std::int32_t id, Transition state, bool home, bool pitcher, std::int32_t fee) {
        Profile b;
        b.Id = id;
        b.TransitionId = state;
        b.HomeUserId = home ? 42 : 9;
        b.AwayUserId = home ? 9 : 42;
        b.PitcherId = pitcher ? 42 : 9;
        b.HomeDisplayName = home ? "Slugger" : "Closer";
        b.AwayDisplayName = home ? "Closer" : "Slugger";
        b.HomeBallerId = "zz1-rookie-xb";
        b.AwayBallerId = "zz2-rookie-xb";
        b.Fee = fee;
        return b;
    }
    std::vector<StartFriendBattleButton*> Rows(const char* list) const {
        std::vector<StartFriendBattleButton*> rows;
        // A removed row can still be found in the tree until its destruction is carried out, so
        // rows on their way out are skipped.
        for (auto* row : Object(std::string(ROWS) + "/" + list).GetComponentsInChildren<StartFriendBattleButton>(false))
            if (!row->Owner().IsBeingDestroyed()) rows.push_back(row);
        return rows;
    }
    bool Usable(const std::string& path) const { return Get<Button>(path).IsUsable(); }
    bool AnnouncementShown() const { return lobby.battle.announcement->Owner().ActiveInHierarchy(); }

    std::vector<std::string> flow;
    LobbyScene lobby;
    FakeComposer* composer = nullptr;
};

TEST_F(LobbyTest, RowsSayEachBattlesStateForThePlayersRoleAndEveryRowIsBuilt) {
    Enter();
    ASSERT_TRUE(Shown(WINDOW));
    // A finished battle first: its row must not keep the others from being built.
    Load(
        {Battle(11, Transition::Winner, true, false, 20), Battle(12, Transition::SentPitch, false, false, 0),
         Battle(13, Transition::SwitchPitchers, true, true, 20), Battle(14, Transition::PitchConsumed, true, false, 20),
         Battle(15, Transition::NewBattle, true, true, 20), Battle(16, Transition::Strikeout, false, false, 20)},
        FriendCatalog{{{9, "Closer", "zz2-rookie-xb"}, {5, "Setup", "zz3-rookie-xb"}}});
    ASSERT_TRUE(Shown(LISTS));
    std::vector<std::string> status;
    for (auto* row : Rows("Battles")) status.push_back(row->gameStatus->text);
    // Compared as one list, so the number and the order of the rows are checked along with their
    // texts.
    EXPECT_EQ(status, (std::vector<std::string>{"FINAL", "BATTER UP", "SEND PITCH", "SEND PITCH", "AT BAT", "AT BAT"}));
    // A row names the opponent. The player is the away side in this battle, so it is the home
    // side's name, and the shadow text has to repeat it.
    EXPECT_EQ(Rows("Battles")[1]->displayName->text, "Closer");
    EXPECT_EQ(Rows("Battles")[1]->displayShadow->text, "Closer");
    auto friends = Rows("Friends");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[1]->displayName->text, "Setup");
    // Friends use the same row component as battles but have no state to tell, so the status
    // object is switched off.
    EXPECT_FALSE(friends[1]->gameStatus->Owner().ActiveSelf());
    // Called without a row, since none of the battles loaded above is in this state.
    EXPECT_EQ(StartFriendBattleButton::TransitionToStatusString(Battle(1, Transition::Unassigned, true, true, 0)),
              "NEW BATTLE");
}

TEST_F(LobbyTest, AnUnpaidChallengeAsksForTheFeeAndDecliningRejectsItAndDropsTheRow) {
    Enter();
    // In battle 12 the player is away and the fee is 0, which brings up the dialog. Battle 13 is
    // there to prove that declining drops one row and not the list.
    Load({Battle(12, Transition::SentPitch, false, false, 0), Battle(13, Transition::SwitchPitchers, true, true, 0)});
    ASSERT_TRUE(Tap(Rows("Battles")[0]->Owner().Path()));
    EXPECT_TRUE(Shown(FEE));
    EXPECT_EQ(lobby.payment->battleId, 12);
    EXPECT_EQ(lobby.payment->opponentId, 9);
    EXPECT_FALSE(AnnouncementShown());
    ASSERT_TRUE(Tap(std::string(FEE) + "/Decline"));
    EXPECT_EQ(Field("/BattlePitch/RejectBattle", "battleId"), "12");
    EXPECT_EQ(Field("/BattlePitch/RejectBattle", "opponentId"), "9");
    Reply("/BattlePitch/RejectBattle", 200);
    // The reply marks the row for removal, and a frame lets it take effect.
    runner.Frame();
    EXPECT_FALSE(Shown(FEE));
    ASSERT_EQ(Rows("Battles").size(), 1u);
    EXPECT_EQ(Rows("Battles")[0]->Owner().Name(), "Battle13");
}

TEST_F(LobbyTest, APaidChallengeOrTheHomePlayersBattleOpensAtOnce) {
    Enter();
    // The two ways past the dialog: in battle 12 the player is away but 20 seeds are paid, in
    // battle 13 nothing is paid but the player is at home.
    Load({Battle(12, Transition::SentPitch, false, false, 20), Battle(13, Transition::SwitchPitchers, true, true, 0)});
    // Other steps may have posted progress already, so only the difference is checked.
    const std::size_t progressBefore = CountPosted("/SeasonPass/UpdateProgress");
    for (const char* row : {"Battle12", "Battle13"}) {
        ASSERT_TRUE(Tap(std::string(ROWS) + "/Battles/" + row));
        EXPECT_FALSE(Shown(FEE));
        EXPECT_TRUE(AnnouncementShown());
        // The back button returns to the lobby, which asks for its lists again; the Load below
        // answers that before the next row is tapped.
        ASSERT_TRUE(Tap(lobby.battle.announcement->backButton->Owner().Path()));
        Load({Battle(12, Transition::SentPitch, false, false, 20),
              Battle(13, Transition::SwitchPitchers, true, true, 0)});
    }
    EXPECT_EQ(CountPosted("/SeasonPass/UpdateProgress"), progressBefore + 2) << "once per return from a battle";
}

TEST_F(LobbyTest, PayingNeedsTwentySeedsAndARefusedRequestLeavesTheDialogUsable) {
    Enter();
    Load({});
    // One seed short of the fee, and exactly the fee: 19 must lock the pay button and 20 must free
    // it.
    for (auto [seeds, payable] : {std::pair{19, false}, {20, true}}) {
        SCOPED_TRACE(seeds);
        // Set before the dialog opens, so the pay button is judged with this count.
        PlayerProfile::Instance()->SeedCount = seeds;
        ASSERT_TRUE(Tap(std::string(LISTS) + "/Actions/Random"));
        EXPECT_EQ(Usable(std::string(FEE) + "/Pay"), payable);
        // Fails only when the button is interactable and yet cannot be used. Whether the waiver is
        // on offer is left open.
        EXPECT_TRUE(Usable(std::string(FEE) + "/WatchAd") || !lobby.payment->waiveFeeButton->Interactable());
        EXPECT_TRUE(Usable(std::string(FEE) + "/Decline"));
        if (payable) {
            ASSERT_TRUE(Tap(std::string(FEE) + "/Pay"));
            EXPECT_FALSE(Usable(std::string(FEE) + "/Decline")) << "one request at a time";
            // A random match has no battle yet, and -1 stands for that in the request.
            EXPECT_EQ(Field("/BattlePitch/AcceptBattle", "battleId"), "-1");
            // A refusal keeps the dialog up and gives the buttons back, so the player can pay
            // again or decline.
            Reply("/BattlePitch/AcceptBattle", 409);
            EXPECT_TRUE(Shown(FEE));
            EXPECT_TRUE(Usable(std::string(FEE) + "/Pay"));
            EXPECT_TRUE(Usable(std::string(FEE) + "/Decline"));
        }
        ASSERT_TRUE(Tap(std::string(FEE) + "/Decline"));
        EXPECT_FALSE(Shown(FEE));
    }
    // Declining a random match has no battle to reject, so it closes the dialog without telling
    // the service.
    EXPECT_EQ(CountPosted("/BattlePitch/RejectBattle"), 0u);
    EXPECT_EQ(CountPosted("/BattlePitch/MatchRandom"), 0u);
}

TEST_F(LobbyTest, ARandomMatchIsPaidThenOpensTheMatchedOrANewBattle) {
    Enter();
    Load({});
    ASSERT_TRUE(Tap(std::string(LISTS) + "/Actions/Random"));
    ASSERT_TRUE(Tap(std::string(FEE) + "/Pay"));
    Reply("/BattlePitch/AcceptBattle", 200);
    // 1250 seeds less the fee of 20. The matching request follows only after the payment is
    // accepted.
    EXPECT_EQ(PlayerProfile::Instance()->SeedCount, 1230);
    // No content means that nobody is waiting, so a new battle begins with the player as pitcher.
    Reply("/BattlePitch/MatchRandom", 204);
    // A new battle the player pitches: straight into the composer.
    EXPECT_EQ(flow, std::vector<std::string>{"compose -1"});
    EXPECT_FALSE(Shown(LISTS));
    // The opponent is not known yet, so this stands in the place of a name.
    EXPECT_EQ(lobby.view->activeBattle.AwayDisplayName, "Random");

    // Back to the lobby for the second half, which needs its lists answered again.
    lobby.battle.manager->CloseBattle(false);
    Load({});
    ASSERT_TRUE(Tap(std::string(LISTS) + "/Actions/Random"));
    lobby.payment->WaiveBattleFee();  // as the ads manager does once the ad is watched
    EXPECT_EQ(Field("/BattlePitch/AcceptBattle", "doWaiveFee"), "true");
    Reply("/BattlePitch/AcceptBattle", 200);
    // Here an opponent was waiting and has already pitched. The player bats, so the announcement
    // comes up and not the composer.
    Reply("/BattlePitch/MatchRandom", 200, Battle(30, Transition::SentPitch, false, false, 20).ToJson());
    EXPECT_TRUE(AnnouncementShown());
    EXPECT_EQ(lobby.battle.announcement->transitionButtonText->text, "PLAY BALL");
}

TEST_F(LobbyTest, AFriendWithABattleRunningGetsTheFadingNoticeAndNoDialog) {
    Enter();
    Load({}, FriendCatalog{{{9, "Closer", "zz2-rookie-xb"}}});
    ASSERT_TRUE(Tap(Rows("Friends")[0]->Owner().Path()));
    // A tap on a friend first asks the service whether a challenge is allowed; the dialog waits
    // for the answer.
    EXPECT_EQ(Field("/BattlePitch/ValidateChallengeRequest", "opponentId"), "9");
    Reply("/BattlePitch/ValidateChallengeRequest", 409);
    Text& status = *lobby.lists->statusText;
    EXPECT_EQ(status.text, "BATTLE IN PROGRESS");
    EXPECT_FALSE(Shown(FEE));
    // Long enough for the notice to fade out completely, since the alpha has to be exactly zero.
    runner.Frames(100);
    EXPECT_EQ(status.color.a, 0.0f);

    // The same friend again: the earlier refusal must not block a later challenge.
    ASSERT_TRUE(Tap(Rows("Friends")[0]->Owner().Path()));
    Reply("/BattlePitch/ValidateChallengeRequest", 200);
    EXPECT_TRUE(Shown(FEE));
    // The challenge has no battle yet, as with a random match.
    EXPECT_EQ(lobby.payment->battleId, -1);
}

TEST_F(LobbyTest, ManyVisitsLeaveOneSubscriptionOfEachHandler) {
    Enter();
    // Together with the opening in Enter the lobby is entered four times, so a handler added on
    // each visit and never removed would be there four times.
    for (int visit = 0; visit < 3; ++visit) {
        Load({});
        controller->LaunchNavigationView(false);
        ASSERT_TRUE(Tap(std::string(HOME_BUTTONS) + "/Battle"));
    }
    const std::size_t friendRequests = CountPosted("/UserProfile/GetFriendDisplays");
    // One battle reply must lead to one friend request. Doubled handlers would raise the count by
    // more than one.
    Reply("/BattlePitch/GetActiveBattles", 200, BattleCatalog{}.ToJson());
    EXPECT_EQ(CountPosted("/UserProfile/GetFriendDisplays"), friendRequests + 1);
    EXPECT_EQ(lobby.battle.manager->OnBattleClosed().SubscriberCount(), 1u);
}

TEST_F(LobbyTest, TheBattleButtonIsLockedUntilTheCareerReachesTheTopLevel) {
    // Signs in by hand instead of through Enter, because the career has to start below the top
    // level.
    settings.SetInt("playerId", 42);
    settings.SetString("banana", "stored-key");
    StartUp([this] { lobby = BuildLobbyScene(shell, &pictures); });
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", BallType::Baseball, 100));
    Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Minors));
    // The home tab is shown; its own career request has no answer yet.
    const std::string battle = std::string(HOME_BUTTONS) + "/Battle";
    ASSERT_TRUE(Shown(HOME));
    EXPECT_FALSE(Usable(battle));
    EXPECT_TRUE(Shown(battle + "/Lock/LockText"));
    EXPECT_EQ(Get<Text>(battle + "/Lock/LockText").text, "REACH MAJORS\r\nTO UNLOCK");
    // The later career answer frees the button while the home tab stays open; no new visit is
    // needed.
    Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Majors));
    EXPECT_TRUE(Usable(battle));
}

#ifdef KOVALT_TEST_DATA_DIR
// Needs the picture packages, so it is built only when a data directory is given.
TEST_F(LobbyTest, FieldsTheServiceListsAreChoosableAndAChoiceIsKept) {
    Enter();
    Load({});
    ASSERT_TRUE(Tap(std::string(LISTS) + "/Actions/HomeField"));
    // Opening a chooser that is already open must not send a second request.
    lobby.chooser->Open();
    EXPECT_EQ(CountPosted("/BattlePitch/GetBackgroundIDs"), 1u) << "asked once while loading";
    // Closed before the answer, the chooser asks again when it opens next.
    ASSERT_TRUE(Tap("Canvas/ModeView/Battle/HomeFields/Card/Close"));
    ASSERT_TRUE(Tap(std::string(LISTS) + "/Actions/HomeField"));
    EXPECT_EQ(CountPosted("/BattlePitch/GetBackgroundIDs"), 2u);
    // The entries are separated by colons and counted from zero. Here 0, 1 and 3 hold a value, 2
    // is empty, and 4 to 6 are absent, so the seven tiles come out usable, usable, locked, usable,
    // locked, locked, locked.
    Reply("/BattlePitch/GetBackgroundIDs", 200, "1:1::1");
    runner.Frame();  // the tiles are laid out
    const std::string fields = "Canvas/ModeView/Battle/HomeFields/Card/Fields";
    std::vector<bool> usable;
    for (int i = 0; i < 7; ++i)
        usable.push_back(Get<Button>(fields + "/Background" + std::to_string(i)).Interactable());
    EXPECT_EQ(usable, (std::vector<bool>{true, true, false, true, false, false, false}));

    settings.SetString("homebackgroundid", "S1T0_2048");
    // The choice lives in the settings and in the profile, so the test sets both to the same
    // field.
    PlayerProfile::Instance()->HomefieldSpriteID = "S1T0_2048";
    // Tapping the field already chosen leaves the choice as it is and does not clear it.
    ASSERT_TRUE(Tap(fields + "/Background0")) << runner.TapProblem();
    EXPECT_EQ(settings.GetString("homebackgroundid"), "S1T0_2048");
    ASSERT_TRUE(Tap(fields + "/Background3"));
    EXPECT_EQ(settings.GetString("homebackgroundid"), "S1T3_2048");
    EXPECT_EQ(PlayerProfile::Instance()->HomefieldSpriteID, "S1T3_2048");
    // The battle's backdrop changes with the tap, without reopening the lobby.
    EXPECT_EQ(lobby.battle.field->SpriteName(), "S1T3_2048");
}

TEST_F(LobbyTest, ACareerFieldIsShownBehindTheBattleToo) {
    Enter();
    Load({});
    // Hands the sprite name straight to the chooser, without opening it or tapping a tile.
    lobby.chooser->HydrateField("background-minors-bb_");
    EXPECT_EQ(lobby.battle.field->SpriteName(), "background-minors-bb_");
}
#endif

}  // namespace
}  // namespace kovalt
