/*
 * Plays one season for two players in a single test. The fixture starts the server with a season
 * end date, client_ sends the game's web requests for both accounts, and then game_ signs in as
 * the second player and bats through the screens. Texts are copied off the screens while the game
 * runs. Game, client and server are shut down in that order before the database is read and
 * compared with those copies. The order of the steps matters, because the expected counts depend
 * on what was registered before each reading.
 */
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "game/webservice/battle_catalog.h"
#include "game/webservice/db_helper.h"
#include "tests/e2e/player_session.h"
#include "tests/e2e/stored_rows.h"
#include "tests/server/e2e/game_session.h"

// Two players' season against a real kovalt-server: both climb their careers
// and play a battle through the game's web client (the battle screens are not
// built yet); then one signs in to the real game with the numbers of her
// player card, bats at the top level through the screens, and the season
// pass, the leaderboards and her statistics are read off the screens. At the
// end what the server stored is read from its database and must agree with
// every number shown.
namespace kovalt::e2e {
namespace {

using Account = testing::GameSession::Account;

// These paths build on one another and are initialised in the order written, so kRows must stay
// below kLeaders and kBall below kCareer.
const std::string kHome = "Canvas/NavigationView/Tabs/Home";
const std::string kPass = "Canvas/ModeView/SeasonPass";
const std::string kLeaders = "Canvas/NavigationView/Tabs/Leaderboard";
const std::string kRows = kLeaders + "/Leaderboards/List/Content";
const std::string kCareer = "Canvas/ModeView/Career";
const std::string kBall = kCareer + "/PlayPanel/SpawnLocation/Ball";

// Ten days from today (UTC), as both programs take it.
std::string SeasonEnd() {
    using namespace std::chrono;
    // The ten days are added to a count of days, before the split into year, month and day, so
    // month ends carry over: the 25th of a 31-day month gives the 4th of the next.
    const year_month_day end{floor<days>(system_clock::now()) + days{10}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(end.year()), static_cast<unsigned>(end.month()),
                  static_cast<unsigned>(end.day()));
    return text;
}

// The -1 defaults are counts no player can have, so an entry that was never filled from the
// database cannot pass for a real zero.
struct StoredPlayer {
    int seasonHits = -1, seasonWins = -1, bestStreak = -1, battleWins = -1, majorsHits = -1, totalHits = -1;
};

std::map<std::string, StoredPlayer> ReadStored(const std::filesystem::path& database) {
    std::map<std::string, StoredPlayer> stored;
    // The columns after the name must keep the order of StoredPlayer's members, which are filled
    // by position. The LEFT JOIN and COALESCE keep a player with no season row, with zeros; the
    // inner join drops an account with no career of ball type 0.
    const char* sql =
        "SELECT a.display_name, COALESCE(s.hits, 0), COALESCE(s.wins, 0), c.best_streak, c.battle_wins, "
        "c.majors_hits, c.little_league_hits + c.high_school_hits + c.college_hits + c.minors_hits + c.majors_hits "
        "FROM accounts a JOIN careers c ON c.account_id = a.id AND c.ball_type = 0 "
        "LEFT JOIN season_progress s ON s.account_id = a.id";
    for (const auto& row : StoredRows(database, sql))
        stored[row[0]] = {std::stoi(row[1]), std::stoi(row[2]), std::stoi(row[3]),
                          std::stoi(row[4]), std::stoi(row[5]), std::stoi(row[6])};
    return stored;
}

class SeasonSession : public PlayerSession {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flags are in place when the
    // server is launched. The date is worked out once and reused for the game, so both agree even
    // if midnight passes in between.
    SeasonSession() : seasonEnd_(SeasonEnd()) { serverArgs_ = {"--season-end", seasonEnd_}; }

    // Runs one of the game's requests to its end on the web client.
    void Run(Routine routine) { ASSERT_TRUE(client_->Await(std::move(routine))) << "no reply"; }
    // Later requests name no account and run as the one last made here or chosen with Use, so a
    // player's climb and streak must come before the next SignUp.
    Account& SignUp(const std::string& name) {
        Account& account = client_->NewAccount(name, BallType::Baseball, "zz1-basic-bb");
        Run(DBHelper::TryCreateAccount("--", [] {}));
        Run(DBHelper::TryBananaLogin([] {}, [] {}, [] {}));
        Run(DBHelper::GetCareerProfile([] {}));
        return account;
    }
    // Five hits and the win, four times: the player reaches the top level.
    void ClimbToTheTop() {
        // Four rounds, one for each level below the majors, leave 4 * 5 = 20 career hits. The
        // profile is fetched again after each win, and the level checked below is read from it.
        for (int level = 0; level < 4; ++level) {
            for (int hit = 0; hit < 5; ++hit) Run(DBHelper::RegisterCareerHit());
            Run(DBHelper::RegisterCareerWin(false));
            Run(DBHelper::GetCareerProfile([] {}));
        }
        ASSERT_EQ(CareerProfile::Instance()->CurrentLevel, BattingLevel::Majors);
    }
    void HitStreak(int hits) {
        for (int hit = 0; hit < hits; ++hit) Run(DBHelper::RegisterCareerHit());
        // The streak is reported apart from the hits. The climb reports none, so its runs of five
        // do not count as a best streak, and the second player's can still be 3 at the end.
        Run(DBHelper::RegisterHitStreak(hits));
    }

    // A whole battle the challenged player wins 3 to 1 in six halves.
    void PlayABattle(Account& home, Account& away) {
        const std::string packet = "Right,4:12,1:7,3:17,5:13,2:6,6:13";
        client_->Use(home);
        Run(DBHelper::AddFriend(
            std::to_string(away.Id()), [] {}, [] {}));
        ASSERT_TRUE(home.player->TryAddFriend(away.Id()));
        Run(DBHelper::UpdateFriends());
        // Only the first callback sets the flag, so a refusal through the second one fails the
        // assertion below.
        bool free = false;
        Run(DBHelper::ValidateChallengeRequest(
            away.Id(), [&] { free = true; }, [] {}));
        ASSERT_TRUE(free);
        Run(DBHelper::Acceptbattle(-1, [] {}));
        Run(DBHelper::StartBattlePitch(away.Id(), PitchHand::Right, packet, [] {}));
        client_->Use(away);
        Run(DBHelper::GetActiveBattles([](DBHelper::ReplySender&, const EventArgs&) {}));
        ASSERT_TRUE(BattleCatalog::Instance() && !BattleCatalog::Instance()->Values.empty());
        // The first entry will do, because this is the only battle started on the new database.
        const std::int32_t battle = BattleCatalog::Instance()->Values.front().Id;
        Run(DBHelper::Acceptbattle(battle, [] {}));
        struct Half {
            bool homeBats;
            int runs;
            Transition end;
        };
        // The away player bats when homeBats is false: 2 + 0 + 1 = 3 runs against the home
        // player's 1 + 0 + 0 = 1.
        const Half halves[] = {{false, 2, Transition::SwitchPitchers}, {true, 1, Transition::SwitchPitchers},
                               {false, 0, Transition::Strikeout},      {true, 0, Transition::SwitchPitchers},
                               {false, 1, Transition::SwitchPitchers}, {true, 0, Transition::Winner}};
        for (const Half& half : halves) {
            Account& batter = half.homeBats ? home : away;
            Account& pitcher = half.homeBats ? away : home;
            client_->Use(batter);
            bool loaded = false;
            Run(DBHelper::GetPitches(
                battle, [&](std::vector<std::string>) { loaded = true; }, [] {}));
            ASSERT_TRUE(loaded);
            for (int run = 0; run < half.runs; ++run) Run(DBHelper::RegisterHit(battle, half.homeBats, [] {}));
            bool resolved = false;
            Run(DBHelper::ResolveHalf(battle, static_cast<std::int32_t>(half.end), [&] { resolved = true; }));
            ASSERT_TRUE(resolved);
            if (half.end == Transition::Winner) break;
            // The batter's account is still in use here: whoever has just batted pitches to the
            // other player, who bats in the next half.
            Run(DBHelper::SendBattlePitch(battle, pitcher.Id(), PitchHand::Right, packet, [] {}));
        }
    }

    // An object that is not shown and one without a text both give an empty string, so a missing
    // label fails the caller's comparison.
    std::string Text(const std::string& path) {
        auto shown = game_->Shown(path);
        auto it = shown.find(path);
        return it == shown.end() ? std::string{} : it->second.value("text", "");
    }
    std::string Picture(const std::string& path) {
        auto shown = game_->Shown(path);
        auto it = shown.find(path);
        return it == shown.end() ? std::string{} : it->second.value("sprite", "");
    }

    // The player's card numbers typed into the sign-in form.
    void SignInAs(const Account& account) {
        DrivenGame& g = *game_;
        ASSERT_TRUE(g.Until("Canvas/LoginView/Account/CreateAccount/HaveAccount"));
        g.Tap("Canvas/LoginView/Account/CreateAccount/HaveAccount");
        ASSERT_TRUE(g.Until("Canvas/LoginView/Account/SignIn/Login"));
        g.Do("type Canvas/LoginView/Account/SignIn/AccountNumber " + std::to_string(account.Id()));
        // The key comes from the web client's own settings, since the driver prints the one on the
        // player card masked.
        g.Do("type Canvas/LoginView/Account/SignIn/Key " + account.settings.GetString("banana"));
        g.Tap("Canvas/LoginView/Account/SignIn/Login");
        ASSERT_TRUE(g.Until(kHome)) << "the sign-in failed";
    }

    // The season pass as it shows now: tier icon, goal and count.
    struct ShownPass {
        std::string tier, goal, count;
    };
    ShownPass OpenSeasonPass(const std::string& shot) {
        DrivenGame& g = *game_;
        g.Tap(kHome + "/Scroll/Content/SeasonPass/Open");
        // ASSERT_TRUE cannot be used in a function that returns a value, so a pass that never
        // shows is recorded as a failure and the texts come back empty.
        EXPECT_TRUE(g.Until(kPass + "/Progress/TierImage")) << "the season's progress never showed";
        g.Frames(30);
        Shot(shot);
        ShownPass pass{Picture(kPass + "/Progress/TierImage"), Text(kPass + "/Progress/GoalText"),
                       Text(kPass + "/Progress/Bar/Count")};
        return pass;
    }
    void CloseSeasonPass() {
        game_->Tap(kPass + "/BackButton");
        EXPECT_TRUE(game_->Until(kHome));
    }

    std::vector<std::string> BoardRows() {
        std::vector<std::string> rows;
        for (auto& [path, object] : game_->Shown(kRows)) {
            // Only the list's direct children are rows; a path with a further slash, such as a
            // row's "/Name", is skipped. The list's own path gets past this test, because a search
            // from beyond its end finds nothing, so the next line drops it.
            if (path.find('/', kRows.size() + 1) != std::string::npos) continue;
            if (path == kRows) continue;
            rows.push_back(Text(path + "/Place") + "|" + Text(path + "/Name") + "|" + Text(path + "/Value") +
                           (game_->IsShown(path + "/You") ? "|you" : ""));
        }
        return rows;
    }
    // Frames until the board shows a row.
    bool UntilRows() {
        // Gives up after 600 looks, 5 frames apart: 3000 frames.
        for (int i = 0; i < 600; ++i) {
            if (!BoardRows().empty()) return true;
            game_->Frames(5);
        }
        return false;
    }

    // Three hits at the top level through the career screens, then the strikeout.
    void BatAtTheTop() {
        DrivenGame& g = *game_;
        g.Do("tap text \"CAREER\"");
        // The instructions may not appear, so running out of time here is no failure.
        if (g.Until(kCareer + "/InstructionsModal", 300)) g.Tap(kCareer + "/ClearModalButton");
        ASSERT_TRUE(g.Until(kCareer + "/SetupPanel"));
        EXPECT_EQ(Text(kCareer + "/Scoreboard/League"), "MAJOR LEAGUE");
        g.Tap(kCareer + "/SetupPanel/StartButton");
        // H taps the right answer and S a wrong one: three hits, then the three strikes that end
        // the turn.
        for (char answer : std::string("HHHSSS")) {
            const std::string pitch = NextPitch(kBall);
            ASSERT_FALSE(pitch.empty()) << "no pitch came";
            // Never the right answer: a two-seamer is answered with the four-seamer, and any other
            // pitch with the two-seamer.
            const std::string wrong = pitch == "BB2Seam" ? "BB4Seam" : "BB2Seam";
            g.Do("tap " + kCareer + "/PlayPanel/AnswerButtons/Baseball/" + (answer == 'H' ? pitch : wrong));
            // Without this wait, NextPitch could find the same ball still in flight and answer it
            // twice.
            UntilBallGone(kBall);
        }
        ASSERT_TRUE(g.Until(kCareer + "/ResultPanel"));
        g.Tap(kCareer + "/BackButton");
        ASSERT_TRUE(g.Until(kHome));
    }

    std::string seasonEnd_;
    std::unique_ptr<testing::GameSession> client_;
};

TEST_F(SeasonSession, TheSeasonPassLeaderboardsAndStatisticsShowWhatTheServerCounted) {
    client_ = std::make_unique<testing::GameSession>(server_->Root(), server_->Certificate());
    Account& home = SignUp("HomeSlugger");
    ClimbToTheTop();
    HitStreak(6);
    Account& away = SignUp("AwayAce");
    ClimbToTheTop();
    HitStreak(2);
    PlayABattle(home, away);
    // A fatal assertion ends only the helper it is in, so the test has to stop itself here.
    if (HasFatalFailure()) return;

    Start({"--headless", "--season-end", seasonEnd_});
    SignInAs(away);
    if (HasFatalFailure()) return;
    CloseStartPrompts();
    DrivenGame& g = *game_;

    // The countdown counts to the season's end, the same day the server ends it.
    const std::string left = Text("Canvas/NavigationView/SeasonCountdown/GiveawayTimer");
    // The end is a whole date while the clock is partway through a day, so nine or ten days may be
    // left.
    EXPECT_TRUE(left == "9 DAYS LEFT" || left == "10 DAYS LEFT") << left;

    const ShownPass before = OpenSeasonPass("season-pass-progress");
    g.Tap(kPass + "/Track/Content/FreeRewards/Tier3");
    if (g.Until("Canvas/Prompts/DisplayModal/Card", 120)) {
        EXPECT_EQ(Text("Canvas/Prompts/DisplayModal/Card/MoreInfo"), "SECOND CHANCE\r\nIN THE PROS");
        Shot("season-pass-reward-shown");
        g.Tap("Canvas/Prompts/DisplayModal/Card/Close");
    } else {
        // The failure is recorded without stopping, so the later screens are still checked.
        ADD_FAILURE() << "the reward's picture did not open";
    }
    CloseSeasonPass();

    BatAtTheTop();
    if (HasFatalFailure()) return;
    const ShownPass after = OpenSeasonPass("season-pass-after");
    CloseSeasonPass();

    g.Tap("Canvas/NavigationView/NavigationHub/LeaderboardButton");
    ASSERT_TRUE(g.Until(kLeaders + "/PersonalStats/MajorsHits/Value"));
    g.Frames(60);
    Shot("leaders-personal");
    const std::string majorsShown = Text(kLeaders + "/PersonalStats/MajorsHits/Value");
    const std::string totalShown = Text(kLeaders + "/PersonalStats/TotalHits/Value");
    const std::string streakShown = Text(kLeaders + "/PersonalStats/Streak/Value");
    g.Tap(kLeaders + "/SwitchStatView");
    ASSERT_TRUE(UntilRows()) << "no hit leaders came";
    Shot("leaders-hits");
    const auto hitRows = BoardRows();
    g.Tap(kLeaders + "/Leaderboards/WinsButton");
    ASSERT_TRUE(UntilRows()) << "no win leaders came";
    g.Frames(10);
    Shot("leaders-wins");
    const auto winRows = BoardRows();
    g.Tap("Canvas/NavigationView/NavigationHub/ChallengesButton");
    g.Frames(30);
    Shot("season-challenges");

    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "game.log");
    // The client goes before the server it talks to, and the database is read only once the server
    // has exited.
    client_.reset();
    EXPECT_EQ(server_->Stop(), 0);

    auto stored = ReadStored(dir_ / "server" / "kovalt.db");
    // Exactly two accounts: signing in through the screens must not have made a third.
    ASSERT_EQ(stored.size(), 2u);
    // A missing name would add an entry of -1 counts, which the checks below reject. Adding to a
    // map leaves earlier references valid.
    const StoredPlayer& ace = stored["AwayAce"];
    const StoredPlayer& slugger = stored["HomeSlugger"];
    // The season: two hits at the top and the battle's win, then three more hits through the screens.
    EXPECT_EQ(ace.seasonWins, 1);
    // The 20 hits of the climb and the three runs of the battle are not part of this count.
    EXPECT_EQ(ace.seasonHits, 5);
    EXPECT_EQ(before.tier, "icon-1");
    // Three of the five hits came after this reading: 5 - 3 = 2, so it shows 48 hits to go and "2
    // / 50". The later reading shows 45 and "5 / 50".
    EXPECT_EQ(before.goal, std::to_string(50 - (ace.seasonHits - 3)) + " HITS\r\nIN MAJORS /\r\nOLYMPICS");
    EXPECT_EQ(before.count, std::to_string(ace.seasonHits - 3) + " / 50");
    EXPECT_EQ(after.goal, std::to_string(50 - ace.seasonHits) + " HITS\r\nIN MAJORS /\r\nOLYMPICS");
    EXPECT_EQ(after.count, std::to_string(ace.seasonHits) + " / 50");

    EXPECT_EQ(majorsShown, std::to_string(ace.majorsHits));
    EXPECT_EQ(totalShown, std::to_string(ace.totalHits));
    EXPECT_EQ(streakShown, std::to_string(ace.bestStreak));
    // This board ranks best streaks, not numbers of hits, giving "1|HomeSlugger|6" and
    // "2|AwayAce|3|you". The mark is on the signed-in player's row alone.
    EXPECT_EQ(hitRows, (std::vector<std::string>{"1|HomeSlugger|" + std::to_string(slugger.bestStreak),
                                                 "2|AwayAce|" + std::to_string(ace.bestStreak) + "|you"}));
    EXPECT_EQ(slugger.bestStreak, 6);
    EXPECT_EQ(ace.bestStreak, 3);
    // A player without a battle win has no row, which is why only one is expected.
    EXPECT_EQ(winRows, (std::vector<std::string>{"1|AwayAce|" + std::to_string(ace.battleWins) + "|you"}));
    EXPECT_EQ(slugger.battleWins, 0);
}

}  // namespace
}  // namespace kovalt::e2e
