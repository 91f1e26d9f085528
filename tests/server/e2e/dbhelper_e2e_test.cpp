#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/webservice/battle_catalog.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "tests/server/e2e/game_session.h"
#include "tests/support/server_process.h"

// The game's own requests against a running kovalt-server: players sign up,
// play their careers, shop, become friends and play a whole battle, each
// side seeing what the service decided.
namespace kovalt::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Account = GameSession::Account;
using Battle = BattleCatalog::BattleProfile;

// A packet as the composer sends it and as the batter's game splits it.
struct Pitching {
    PitchHand hand;
    std::string packet;
    std::vector<std::string> pitches;
};

const Pitching HOME_PITCHES{
    PitchHand::Right, "Right,4:12,1:7,3:17,5:13,2:6,6:13", {"Right", "4:12", "1:7", "3:17", "5:13", "2:6", "6:13"}};
const Pitching AWAY_PITCHES{
    PitchHand::Left, "Left,1:12,2:11,3:17,4:13,5:12,6:7", {"Left", "1:12", "2:11", "3:17", "4:13", "5:12", "6:7"}};

class DBHelperEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Running()) << server_.StartError();
        session_ = std::make_unique<GameSession>(server_.Root(), server_.Certificate());
    }

    void TearDown() override {
        // The client goes first, so no idle connection holds the stop up.
        session_.reset();
        if (server_.Running()) {
            EXPECT_EQ(server_.Stop(), 0) << server_.ErrorOutput();
        }
    }

    DBHelper::Callback Mark(std::string name) {
        return [this, name] { calls_.push_back(name); };
    }
    DBHelper::StringCallback Keep(std::string& text) {
        return [this, &text](const std::string& data) {
            calls_.push_back("text");
            text = data;
        };
    }
    DBHelper::LoadPitchesCallback KeepPitches(std::vector<std::string>& pitches) {
        return [this, &pitches](std::vector<std::string> loaded) {
            calls_.push_back("pitches");
            pitches = std::move(loaded);
        };
    }

    // Runs one request to its end and answers the callbacks it ran, in order.
    std::vector<std::string> Run(Routine routine) {
        calls_.clear();
        EXPECT_TRUE(session_->Await(std::move(routine))) << "no reply within the frame budget";
        return calls_;
    }
    std::optional<int> Status(std::string_view path) const { return session_->LastStatus(path); }

    Account& Use(Account& account) {
        session_->Use(account);
        return account;
    }

    // Account setup as the game does it: create, sign in, load the career.
    Account& SignUp(const std::string& name, const std::string& ballerId) {
        Account& account = session_->NewAccount(name, BallType::Baseball, ballerId);
        EXPECT_THAT(Run(DBHelper::TryCreateAccount("--", Mark("created"))), ElementsAre("created"));
        EXPECT_GT(account.settings.GetInt("playerId"), 0);
        EXPECT_EQ(account.settings.GetString("banana").size(), 64u) << "a 256-bit key in hex";
        EXPECT_THAT(SignIn(), ElementsAre("signed in"));
        EXPECT_EQ(account.Id(), account.settings.GetInt("playerId"));
        EXPECT_EQ(account.player->DisplayName, name);
        EXPECT_EQ(account.player->ActiveGameType, BallType::Baseball);
        EXPECT_EQ(account.player->SelectedBallerId, ballerId);
        EXPECT_EQ(account.player->SeedCount, 0);
        EXPECT_EQ(account.player->HomefieldSpriteID, "S1T0_2048");
        EXPECT_THAT(Run(DBHelper::GetCareerProfile(Mark("career"))), ElementsAre("career"));
        EXPECT_TRUE(account.career && account.career->CurrentLevel == BattingLevel::LittleLeague);
        return account;
    }

    std::vector<std::string> SignIn() {
        return Run(DBHelper::TryBananaLogin(Mark("signed in"), Mark("refused"), Mark("outdated")));
    }
    // The seed total as a fresh sign-in shows it, not as the game counted it.
    std::int32_t SeedsAfterSignIn() {
        EXPECT_THAT(SignIn(), ElementsAre("signed in"));
        return PlayerProfile::Instance()->SeedCount;
    }
    void ReloadCareer() { EXPECT_THAT(Run(DBHelper::GetCareerProfile(Mark("career"))), ElementsAre("career")); }

    // The level's five hits, each reply's seed total shown, then the win that
    // passes it, sent once the fifth hit has its reply, as the game sends it.
    void PassLevel() {
        auto level = static_cast<std::int32_t>(CareerProfile::Instance()->CurrentLevel);
        for (int hit = 0; hit < 5; ++hit) {
            std::int32_t before = PlayerProfile::Instance()->SeedCount;
            Run(DBHelper::RegisterCareerHit());
            EXPECT_EQ(Status("/UserProfile/RegisterCareerHit"), 200);
            EXPECT_EQ(PlayerProfile::Instance()->SeedCount, before + level + 1) << "a hit earns its level's number";
        }
        Run(DBHelper::RegisterCareerWin(false));
        EXPECT_EQ(Status("/UserProfile/RegisterCareerWin"), 200);
        ReloadCareer();
        EXPECT_EQ(static_cast<std::int32_t>(CareerProfile::Instance()->CurrentLevel), level + 1);
    }

    std::vector<Battle> ActiveBattles() {
        EXPECT_THAT(Run(DBHelper::GetActiveBattles(
                        [this](DBHelper::ReplySender&, const EventArgs&) { calls_.push_back("loaded"); })),
                    ElementsAre("loaded"));
        auto catalog = BattleCatalog::Instance();
        return catalog ? catalog->Values : std::vector<Battle>{};
    }
    // The one battle in the current player's lobby.
    Battle OnlyBattle() {
        auto battles = ActiveBattles();
        EXPECT_EQ(battles.size(), 1u);
        return battles.empty() ? Battle{} : battles.front();
    }

    static void ExpectState(const Battle& battle, std::int32_t half, Transition state, const Account& pitcher,
                            std::int32_t homeScore, std::int32_t awayScore) {
        EXPECT_EQ(battle.Half, half);
        EXPECT_EQ(battle.TransitionId, state);
        EXPECT_EQ(battle.PitcherId, pitcher.Id());
        EXPECT_EQ(battle.HomeScore, homeScore);
        EXPECT_EQ(battle.AwayScore, awayScore);
    }

    ServerProcess server_{KOVALT_SERVER_BINARY};
    std::unique_ptr<GameSession> session_;
    std::vector<std::string> calls_;
};

TEST_F(DBHelperEndToEndTest, SignUpPlayACareerRunAndBuyAPower) {
    Account& slugger = SignUp("HomeSlugger", "zz1-basic-bb");
    ASSERT_TRUE(slugger.career);

    // A win with no hits behind it passes nothing.
    Run(DBHelper::RegisterCareerWin(false));
    EXPECT_EQ(Status("/UserProfile/RegisterCareerWin"), 409);
    EXPECT_EQ(slugger.player->SeedCount, 0);

    // Little League to the top: each level's hits and pass, 100 seeds in all.
    struct Step {
        BattingLevel reached;
        std::int32_t seeds;
    };
    for (auto [reached, seeds] : {Step{BattingLevel::HighSchool, 10}, Step{BattingLevel::College, 30},
                                  Step{BattingLevel::Minors, 60}, Step{BattingLevel::Majors, 100}}) {
        SCOPED_TRACE(static_cast<int>(reached));
        PassLevel();
        EXPECT_EQ(slugger.career->CurrentLevel, reached);
        EXPECT_EQ(slugger.career->HighestLevel, reached);
        EXPECT_EQ(slugger.player->SeedCount, seeds);
    }
    EXPECT_EQ(slugger.career->LittleLeagueHits, 5);
    EXPECT_EQ(slugger.career->HighSchoolHits, 5);
    EXPECT_EQ(slugger.career->CollegeHits, 5);
    EXPECT_EQ(slugger.career->MinorsHits, 5);

    // The top level has no pass; its hits go on earning.
    for (int hit = 0; hit < 4; ++hit) Run(DBHelper::RegisterCareerHit());
    EXPECT_EQ(slugger.player->SeedCount, 120);
    Run(DBHelper::RegisterCareerWin(false));
    EXPECT_EQ(Status("/UserProfile/RegisterCareerWin"), 409);
    ReloadCareer();
    EXPECT_EQ(slugger.career->CurrentLevel, BattingLevel::Majors);
    EXPECT_EQ(slugger.career->MajorsHits, 4);
    EXPECT_EQ(SeedsAfterSignIn(), 120);

    EXPECT_THAT(Run(DBHelper::TrySuperPowerPurchase("Agent", Mark("bought"), Mark("refused"))), ElementsAre("bought"));
    EXPECT_EQ(Status("/UserProfile/TrySuperPowerPurchase"), 200);
    EXPECT_EQ(SeedsAfterSignIn(), 20);

    // 20 seeds do not reach a 100-seed power.
    EXPECT_THAT(Run(DBHelper::TrySuperPowerPurchase("TwentyTen", Mark("bought"), Mark("refused"))),
                ElementsAre("refused"));
    EXPECT_EQ(Status("/UserProfile/TrySuperPowerPurchase"), 402);
    EXPECT_EQ(SeedsAfterSignIn(), 20);

    ReloadCareer();
    EXPECT_EQ(slugger.career->AgentPowerCount, 1);
    EXPECT_EQ(slugger.career->TwentyTenVisionPowerCount, 0);
}

TEST_F(DBHelperEndToEndTest, TwoFriendsPlayAWholeBattleFromTheChallengeToTheWinner) {
    // Two levels each: 30 seeds, enough for a battle fee of 20.
    Account& home = SignUp("HomeSlugger", "zz1-basic-bb");
    PassLevel();
    PassLevel();
    Account& away = SignUp("AwayAce", "zz2-rookie-xb");
    PassLevel();
    PassLevel();
    ASSERT_EQ(away.player->SeedCount, 30);

    // The challenger adds the other as a friend; their own number is refused.
    Use(home);
    EXPECT_THAT(Run(DBHelper::AddFriend(std::to_string(home.Id()), Mark("added"), Mark("refused"))),
                ElementsAre("refused"));
    EXPECT_THAT(Run(DBHelper::AddFriend(std::to_string(away.Id()), Mark("added"), Mark("refused"))),
                ElementsAre("added"));
    ASSERT_TRUE(home.player->TryAddFriend(away.Id()));
    Run(DBHelper::UpdateFriends());
    EXPECT_EQ(Status("/UserProfile/UpdateFriends"), 200);
    EXPECT_THAT(Run(DBHelper::GetFriendInfo(Mark("friends"))), ElementsAre("friends"));
    ASSERT_TRUE(FriendCatalog::Instance());
    EXPECT_THAT(FriendCatalog::Instance()->Values,
                ElementsAre(FriendCatalog::DisplayProfile(away.Id(), "AwayAce", "zz2-rookie-xb")));

    // The challenge: fee, then the first six pitches.
    EXPECT_THAT(Run(DBHelper::ValidateChallengeRequest(away.Id(), Mark("free"), Mark("busy"))), ElementsAre("free"));
    EXPECT_THAT(Run(DBHelper::Acceptbattle(-1, Mark("fee paid"))), ElementsAre("fee paid"));
    EXPECT_EQ(home.player->SeedCount, 10);
    EXPECT_THAT(Run(DBHelper::StartBattlePitch(away.Id(), HOME_PITCHES.hand, HOME_PITCHES.packet, Mark("started"))),
                ElementsAre("started"));
    EXPECT_THAT(Run(DBHelper::ValidateChallengeRequest(away.Id(), Mark("free"), Mark("busy"))), ElementsAre("busy"));
    EXPECT_EQ(SeedsAfterSignIn(), 10);
    EXPECT_THAT(home.player->Friends, ElementsAre(away.Id()));

    Battle challenge = OnlyBattle();
    ExpectState(challenge, 1, Transition::NewBattle, home, 0, 0);
    EXPECT_EQ(challenge.BallType, BallType::Baseball);
    EXPECT_EQ(challenge.HomeUserId, home.Id());
    EXPECT_EQ(challenge.AwayUserId, away.Id());
    EXPECT_EQ(challenge.HomePitchHand, PitchHand::Right);
    EXPECT_EQ(challenge.HomeDisplayName, "HomeSlugger");
    EXPECT_EQ(challenge.AwayDisplayName, "AwayAce");
    EXPECT_EQ(challenge.AwayBallerId, "zz2-rookie-xb");
    EXPECT_EQ(challenge.HomefieldSpriteID, "S1T0_2048");
    EXPECT_EQ(challenge.Fee, 0);
    const std::int32_t battleId = challenge.Id;

    // The challenged player sees the same battle and must pay before batting.
    Use(away);
    EXPECT_EQ(OnlyBattle(), challenge);
    std::vector<std::string> pitches;
    EXPECT_THAT(Run(DBHelper::GetPitches(battleId, KeepPitches(pitches), Mark("nothing waiting"))), IsEmpty());
    EXPECT_EQ(Status("/BattlePitch/GetPitches"), 402);
    EXPECT_THAT(Run(DBHelper::Acceptbattle(battleId, Mark("fee paid"))), ElementsAre("fee paid"));
    EXPECT_EQ(away.player->SeedCount, 10);
    EXPECT_EQ(SeedsAfterSignIn(), 10);
    EXPECT_EQ(OnlyBattle().Fee, 20);

    // Six halves; the away player bats the odd ones. Each half the other
    // ending is tried first and refused: the battle is decided after an even
    // half from the sixth on with the scores apart, and only then.
    struct HalfPlay {
        bool homeBats;
        int runs;
        Transition end;
        std::int32_t homeScore;
        std::int32_t awayScore;
    };
    const HalfPlay halves[] = {
        {false, 2, Transition::SwitchPitchers, 0, 2},
        {true, 1, Transition::SwitchPitchers, 1, 2},
        {false, 0, Transition::Strikeout, 1, 2},
        {true, 3, Transition::SwitchPitchers, 4, 2},  // apart, but too early
        {false, 3, Transition::SwitchPitchers, 4, 5},
        {true, 0, Transition::Winner, 4, 5},
    };
    std::int32_t half = 0;
    for (const HalfPlay& play : halves) {
        ++half;
        SCOPED_TRACE("half " + std::to_string(half));
        Account& batter = Use(play.homeBats ? home : away);
        Account& pitcher = play.homeBats ? away : home;
        const Pitching& thrown = play.homeBats ? AWAY_PITCHES : HOME_PITCHES;
        const Pitching& answer = play.homeBats ? HOME_PITCHES : AWAY_PITCHES;

        pitches.clear();
        EXPECT_THAT(Run(DBHelper::GetPitches(battleId, KeepPitches(pitches), Mark("nothing waiting"))),
                    ElementsAre("pitches"));
        EXPECT_EQ(pitches, thrown.pitches);
        for (int run = 0; run < play.runs; ++run)
            EXPECT_THAT(Run(DBHelper::RegisterHit(battleId, play.homeBats, Mark("run"))), ElementsAre("run"));

        Transition wrong = play.end == Transition::Winner ? Transition::SwitchPitchers : Transition::Winner;
        EXPECT_THAT(Run(DBHelper::ResolveHalf(battleId, static_cast<std::int32_t>(wrong), Mark("resolved"))),
                    IsEmpty());
        EXPECT_EQ(Status("/BattlePitch/ResolveHalf"), 409);
        EXPECT_THAT(Run(DBHelper::ResolveHalf(battleId, static_cast<std::int32_t>(play.end), Mark("resolved"))),
                    ElementsAre("resolved"));
        if (play.end == Transition::Winner) break;

        // The batter pitches the next half, and the other side finds it waiting.
        ExpectState(OnlyBattle(), half + 1, play.end, batter, play.homeScore, play.awayScore);
        EXPECT_THAT(Run(DBHelper::SendBattlePitch(battleId, pitcher.Id(), answer.hand, answer.packet, Mark("sent"))),
                    ElementsAre("sent"));
        Use(pitcher);
        ExpectState(OnlyBattle(), half + 1, Transition::SentPitch, batter, play.homeScore, play.awayScore);
    }
    EXPECT_EQ(half, 6);

    // Both lobbies list the battle as its result; the away player's win is counted.
    std::string text;
    Use(away);
    EXPECT_EQ(OnlyBattle().TransitionId, Transition::Winner);
    ReloadCareer();
    EXPECT_EQ(away.career->BattleWins, 1);
    EXPECT_THAT(Run(DBHelper::FetchWinLeaders(Keep(text))), ElementsAre("text"));
    EXPECT_EQ(text, "AwayAce:1");
    EXPECT_THAT(Run(DBHelper::FetchSeasonProgress(Keep(text))), ElementsAre("text"));
    EXPECT_EQ(text, "1:0:1");

    Use(home);
    EXPECT_EQ(OnlyBattle().TransitionId, Transition::Winner);
    ReloadCareer();
    EXPECT_EQ(home.career->BattleWins, 0);
    EXPECT_THAT(Run(DBHelper::ValidateChallengeRequest(away.Id(), Mark("free"), Mark("busy"))), ElementsAre("free"));
}

}  // namespace
}  // namespace kovalt::testing
