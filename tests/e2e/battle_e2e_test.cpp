#include <array>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/career_player.h"
#include "tests/e2e/stored_rows.h"

// Two players on two devices play a whole battle against one kovalt-server,
// through the screens of the real game: each climbs to the top level, which
// unlocks battles; one adds the other as a friend and challenges them, paying
// the fee; the other waives it with a house ad, adds the challenger from the
// scoreboard, and the two bat and pitch six halves to the winner. Every state
// of a battle is shown on a screen on the way. What the server stored is read
// from its database at the end.
namespace kovalt::e2e {
namespace {

const std::string kHome = "Canvas/NavigationView/Tabs/Home";
const std::string kHomeButtons = kHome + "/Scroll/Content";
const std::string kWindow = "Canvas/ModeView/Battle";
const std::string kLobby = kWindow + "/Lobby";
const std::string kRows = kLobby + "/Scroll/Content";
const std::string kFee = kWindow + "/BattleFee/Card";
const std::string kAnnouncement = kWindow + "/Announcement";
const std::string kScreen = kWindow + "/BattleScreen";
const std::string kCells = kScreen + "/SwingGrid/Grid/Cell";
const std::string kComposer = kScreen + "/Composer/PitchComposer";
const std::string kPrompt = kScreen + "/FriendPrompt/Card";

// The six targets of a turn, every pitch a four-seamer, which starts where it ends.
using Targets = std::array<int, 6>;
constexpr Targets kStrikeZone{12, 7, 17, 11, 13, 6};
constexpr Targets kBallZone{0, 1, 2, 3, 4, 0};

class BattleSession : public CareerPlayer {
protected:
    // The player whose device game_ drives: 0 the challenger, 1 the challenged.
    void As(int player) {
        if (player != current_) std::swap(game_, otherDevice_);
        current_ = player;
    }

    // A screenshot of a battle screen, which must keep to the house style:
    // nothing the driver's audit counts.
    void Screen(const std::string& name) {
        game_->Frames(30);
        Shot(name);
        auto answer = game_->Do("audit");
        for (auto& [kind, count] : answer["counts"].items()) EXPECT_EQ(count.get<int>(), 0) << name << ": " << kind;
        for (auto& finding : answer["findings"]) ADD_FAILURE() << name << ": " << finding.dump();
    }

    // A new player up to the top level, back on the home tab; returns the account number.
    std::string NewPlayerAtTheTop(const std::string& device) {
        Start({"--headless"}, device);
        SignUp();
        CloseStartPrompts();
        ClimbToTheTopLevel();
        game_->Tap(kCareer + "/BackButton");
        EXPECT_TRUE(game_->Until(kHome));
        return std::to_string(game_->Do("settings")["settings"].value("playerId", 0));
    }

    void AddFriend(const std::string& number) {
        DrivenGame& g = *game_;
        g.Tap(kHomeButtons + "/Friends");
        ASSERT_TRUE(g.Until(kHome + "/FriendsList"));
        g.Do("type " + kHome + "/FriendsList/Number " + number);
        g.Tap(kHome + "/FriendsList/Add");
        ASSERT_TRUE(g.Until(kHome + "/FriendsList/Rows/FriendRow", 600));
        EXPECT_EQ(g.Text(kHome + "/FriendsList/Status"), "FRIEND ADDED");
        g.Tap(kHome + "/FriendsClose");
    }

    void OpenLobby() {
        game_->Tap(kHomeButtons + "/Battle");
        ASSERT_TRUE(game_->Until(kRows + "/Challenge", 600)) << "the lobby did not open";
        game_->Frames(30);
    }
    // The path of the one running battle's row, or "" when there is none.
    std::string BattleRow() {
        static const std::regex row(".*/Battles/Battle[0-9]+");
        for (auto& [path, object] : game_->Shown(kRows + "/Battles"))
            if (std::regex_match(path, row)) return path;
        return {};
    }
    std::string RowStatus() { return game_->Text(BattleRow() + "/Status"); }
    // The announcement's panel and button text, once it is shown.
    void ExpectAnnouncement(const std::string& panel, const std::string& button) {
        ASSERT_TRUE(game_->Until(kAnnouncement + "/" + panel, 900)) << "no " << panel << " panel";
        EXPECT_EQ(game_->Text(kAnnouncement + "/TransitionButton/Label"), button);
    }
    void Continue() { game_->Tap(kAnnouncement + "/TransitionButton"); }

    // The hand screen to the send button: six four-seamers, right-handed;
    // `shots` takes the composer's pictures on the way.
    void Compose(const Targets& targets, bool shots = false) {
        DrivenGame& g = *game_;
        ASSERT_TRUE(g.Until(kComposer + "/HandSelection", 600)) << "the composer did not open";
        g.Tap(kComposer + "/HandSelection/RightHandButton");
        if (shots) Screen("battle-hand");
        g.Tap(kComposer + "/HandSelection/ContinueButton");
        ASSERT_TRUE(g.Until(kComposer + "/PitchSetup", 60));
        for (std::size_t slot = 0; slot < targets.size(); ++slot) {
            g.Tap(kComposer + "/PitchSetup/Slot" + std::to_string(slot + 1));
            ASSERT_TRUE(g.Until(kComposer + "/AimPitch", 60));
            g.Tap(kComposer + "/AimPitch/BaseballMenu/BB4Seam");
            if (shots && slot == 0) Screen("battle-aim");
            g.Tap(kComposer + "/AimPitch/Grid/Cell" + std::to_string(targets[slot]));
            g.Tap(kComposer + "/AimPitch/SaveButton");
            ASSERT_TRUE(g.Until(kComposer + "/PitchSetup", 60));
        }
        if (shots) Screen("battle-pitches");
        g.Tap(kComposer + "/PitchSetup/SendButton");
    }
    // Sends the turn and goes back to the lobby from the pitches-sent panel.
    void PitchAndReturn(const Targets& targets) {
        Compose(targets);
        if (HasFatalFailure()) return;
        ExpectAnnouncement("PitchSent", "RETURN TO BATTLE PITCH");
        Continue();
        ASSERT_TRUE(game_->Until(kRows + "/Challenge", 600)) << "not back in the lobby";
    }

    // One letter a pitch: H a swing at its cell, S a swing at another, T taken.
    void Bat(const Targets& targets, const std::string& plan) {
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const std::string cell = kCells + std::to_string(targets[i]);
            ASSERT_TRUE(game_->Until(cell + "/Ball", 1200, 1)) << "pitch " << i + 1 << " never came";
            if (plan[i] == 'H') game_->Do("tap " + cell);
            if (plan[i] == 'S') game_->Do("tap " + kCells + (targets[i] == 24 ? "23" : "24"));
            for (int f = 0; f < 600 && game_->IsShown(cell + "/Ball"); f += 5) game_->Frames(5);
        }
    }

    // The player comes back to the lobby from the battle window.
    void BackToTheLobby(int player) {
        As(player);
        game_->Tap(kWindow + "/Lobby/BackButton");
        OpenLobby();
    }
    // Opens the battle from its row, bats the half by `plan`, and the half ends on `panel`.
    void BatTheHalf(const Targets& targets, const std::string& plan, const std::string& panel,
                    const std::string& button = "SEND RETURN PITCHES") {
        game_->Tap(BattleRow());
        ExpectAnnouncement("NewPitch", "PLAY BALL");
        Continue();
        Bat(targets, plan);
        ExpectAnnouncement(panel, button);
    }

    std::unique_ptr<DrivenGame> otherDevice_;
    int current_ = 0;
};

TEST_F(BattleSession, TwoPlayersBattleThroughSixHalvesToTheWinner) {
    const std::string challenger = NewPlayerAtTheTop("device");
    if (HasFatalFailure()) return;
    As(1);
    const std::string challenged = NewPlayerAtTheTop("other-device");
    if (HasFatalFailure()) return;

    // The challenger adds the other player by number and challenges them, paying the fee.
    As(0);
    AddFriend(challenged);
    if (HasFatalFailure()) return;
    OpenLobby();
    if (HasFatalFailure()) return;
    Screen("battle-lobby");
    game_->Tap(kLobby + "/Actions/HomeField");
    ASSERT_TRUE(game_->Until(kWindow + "/HomeFields/Card/Fields/Background0", 600));
    Screen("battle-home-field");
    game_->Tap(kWindow + "/HomeFields/Card/Close");
    game_->Tap(kRows + "/Friends/Friend" + challenged);
    ASSERT_TRUE(game_->Until(kFee, 600)) << "no fee dialog for a new battle";
    Screen("battle-fee");
    game_->Tap(kFee + "/Pay");
    Compose(kStrikeZone, true);  // a new battle the player pitches opens straight into the composer
    if (HasFatalFailure()) return;
    ExpectAnnouncement("PitchSent", "RETURN TO BATTLE PITCH");
    Screen("battle-pitches-sent");
    Continue();
    ASSERT_TRUE(game_->Until(kRows + "/Challenge", 600));
    EXPECT_EQ(RowStatus(), "AT BAT");

    // Half 1: the challenged player waives the fee with an ad, adds the challenger
    // from the scoreboard, and bats a run before striking out.
    As(1);
    OpenLobby();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(BattleRow().empty()) << "the challenge is not listed";
    EXPECT_EQ(RowStatus(), "BATTER UP");
    game_->Tap(BattleRow());
    ASSERT_TRUE(game_->Until(kFee, 600));
    ASSERT_TRUE(game_->Until(kFee + "/WatchAd", 600));
    for (int f = 0; f < 600 && !game_->Shown(kFee + "/WatchAd")[kFee + "/WatchAd"].value("usable", false); f += 10)
        game_->Frames(10);
    game_->Tap(kFee + "/WatchAd");
    WatchTheAd("battle-fee-ad");
    ExpectAnnouncement("NewPitch", "PLAY BALL");
    Screen("battle-batter-up");
    Continue();
    game_->Tap(kScreen + "/Scoreboard/Card/HomeBaller");
    ASSERT_TRUE(game_->Until(kPrompt, 60)) << "no add-friend prompt";
    Screen("battle-add-friend");
    game_->Tap(kPrompt + "/AddFriend");
    Bat(kStrikeZone, "H");
    if (HasFatalFailure()) return;
    Screen("battle-grid");

    // While the half is batted, the challenger's row says so and opens on a waiting panel.
    BackToTheLobby(0);
    EXPECT_EQ(RowStatus(), "AT BAT");
    game_->Tap(BattleRow());
    ExpectAnnouncement("PitchSent", "RETURN TO BATTLE PITCH");
    Continue();

    As(1);
    Bat({kStrikeZone[1], kStrikeZone[2], kStrikeZone[3]}, "SSS");
    ExpectAnnouncement("Strikeout", "SEND RETURN PITCHES");
    Screen("battle-strikeout");
    Continue();
    PitchAndReturn(kStrikeZone);  // half 2's pitches
    if (HasFatalFailure()) return;

    // Half 2: six hits, and the challenger's turn to pitch back.
    BackToTheLobby(0);
    EXPECT_EQ(RowStatus(), "BATTER UP");
    BatTheHalf(kStrikeZone, "HHHHHH", "HitPitch");
    Screen("battle-your-turn");
    Continue();
    PitchAndReturn(kBallZone);  // half 3's pitches, all balls

    // Half 3: six balls taken, six runs.
    BackToTheLobby(1);
    BatTheHalf(kBallZone, "TTTTTT", "HitPitch");
    Continue();
    PitchAndReturn(kStrikeZone);

    // Half 4: a run and a strikeout.
    BackToTheLobby(0);
    BatTheHalf(kStrikeZone, "HSSS", "Strikeout");
    Continue();
    PitchAndReturn(kStrikeZone);

    // Half 5: struck out without a run; 7 to 7.
    BackToTheLobby(1);
    BatTheHalf(kStrikeZone, "SSS", "Strikeout");
    Continue();
    PitchAndReturn(kStrikeZone);

    // Half 6: the challenger's run decides it, 8 to 7.
    BackToTheLobby(0);
    BatTheHalf(kStrikeZone, "HSSS", "Winner", "RETURN TO BATTLE PITCH");
    EXPECT_EQ(game_->Text(kAnnouncement + "/Scoreboard/Card/HomeScore"), "8");
    EXPECT_EQ(game_->Text(kAnnouncement + "/Scoreboard/Card/AwayScore"), "7");
    EXPECT_EQ(game_->Text(kAnnouncement + "/Scoreboard/Card/Inning"), "INNING: 3");
    Screen("battle-winner");
    Continue();
    ASSERT_TRUE(game_->Until(kRows + "/Challenge", 600));
    EXPECT_EQ(RowStatus(), "FINAL") << "a finished battle stays listed as its result";

    // The other device: the battle is over there too, the loser sees how it
    // ended, and the challenger is a friend.
    BackToTheLobby(1);
    ASSERT_FALSE(BattleRow().empty()) << "the loser's lobby lost the finished battle";
    EXPECT_EQ(RowStatus(), "FINAL");
    game_->Tap(BattleRow());
    ExpectAnnouncement("Loser", "RETURN TO BATTLE PITCH");
    EXPECT_EQ(game_->Text(kAnnouncement + "/Scoreboard/Card/HomeScore"), "8");
    EXPECT_EQ(game_->Text(kAnnouncement + "/Scoreboard/Card/AwayScore"), "7");
    Screen("battle-loser");
    Continue();
    ASSERT_TRUE(game_->Until(kRows + "/Challenge", 600));
    EXPECT_TRUE(game_->IsShown(kRows + "/Friends/Friend" + challenger));

    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "other-device.log");
    As(0);
    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "game.log");
    server_->Stop();

    const auto database = dir_ / "server" / "kovalt.db";
    const auto battles =
        StoredRows(database, "SELECT status, transition, half, home_score, away_score, home_user FROM battles");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0], (std::vector<std::string>{"1", "5", "6", "8", "7", challenger}));
    // The challenger paid the fee; the ad waived the other's.
    const auto seeds = StoredRows(database, "SELECT id, seeds FROM accounts ORDER BY id");
    EXPECT_EQ(seeds, (std::vector<std::vector<std::string>>{{challenger, "80"}, {challenged, "100"}}));
    const auto wins =
        StoredRows(database, "SELECT account_id, battle_wins FROM careers WHERE ball_type = 0 ORDER BY account_id");
    EXPECT_EQ(wins, (std::vector<std::vector<std::string>>{{challenger, "1"}, {challenged, "0"}}));
}

}  // namespace
}  // namespace kovalt::e2e
