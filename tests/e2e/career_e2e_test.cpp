#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/e2e/player_session.h"

// A new player's career through the screens of the real game against a real
// kovalt-server: up the ladder to the top level, a streak there, a strikeout,
// the second chance through a house ad, another strikeout and its seeds
// doubled through one; then the game quits in the middle of a level. What the
// server stored is read from its database at the end.
namespace kovalt::e2e {
namespace {

const std::string kCareer = "Canvas/ModeView/Career";
const std::string kBall = kCareer + "/PlayPanel/SpawnLocation/Ball";
const std::string kAnswers = kCareer + "/PlayPanel/AnswerButtons/Baseball/";
const std::string kResult = kCareer + "/ResultPanel";
const std::string kAd = "Canvas/HouseAds/Card";

// One row of the server's database, read once the server has stopped.
struct Stored {
    long long seeds = -1;
    int currentLevel = -1, highestLevel = -1, bestStreak = -1, struckLevel = -2, canDouble = -1;
};

Stored ReadStored(const std::filesystem::path& database) {
    Stored stored;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << database << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return stored;
    }
    const char* sql =
        "SELECT a.seeds, c.current_level, c.highest_level, c.best_streak, c.struck_level, c.can_double "
        "FROM accounts a JOIN careers c ON c.account_id = a.id AND c.ball_type = 0";
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW) {
        stored.seeds = sqlite3_column_int64(row, 0);
        stored.currentLevel = sqlite3_column_int(row, 1);
        stored.highestLevel = sqlite3_column_int(row, 2);
        stored.bestStreak = sqlite3_column_int(row, 3);
        stored.struckLevel = sqlite3_column_int(row, 4);
        stored.canDouble = sqlite3_column_int(row, 5);
    } else {
        ADD_FAILURE() << "no career stored: " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    return stored;
}

class CareerSession : public PlayerSession {
protected:
    std::string Text(const std::string& path) {
        auto shown = game_->Shown(path);
        auto it = shown.find(path);
        return it == shown.end() ? std::string{} : it->second.value("text", "");
    }

    void Answer(bool right) {
        const std::string pitch = NextPitch(kBall);
        ASSERT_FALSE(pitch.empty()) << "no pitch came";
        const std::string wrong = pitch == "BB2Seam" ? "BB4Seam" : "BB2Seam";
        game_->Do("tap " + kAnswers + (right ? pitch : wrong));
        UntilBallGone(kBall);
    }
    void Play(const std::string& answers) {
        for (char answer : answers) {
            Answer(answer == 'H');
            if (HasFatalFailure()) return;
        }
    }
    void UntilSetup(const std::string& level) {
        ASSERT_TRUE(game_->Until(kCareer + "/SetupPanel")) << "no setup screen";
        EXPECT_EQ(Text(kCareer + "/Scoreboard/League"), level);
    }
    void WatchTheAd(const std::string& shot) {
        ASSERT_TRUE(game_->Until(kAd, 60, 1)) << "the ad did not show";
        Shot(shot);
        game_->Frames(320);
        EXPECT_FALSE(game_->IsShown(kAd));
    }

    void ClimbToTheTopLevel() {
        DrivenGame& g = *game_;
        g.Do("tap text \"CAREER\"");
        ASSERT_TRUE(g.Until(kCareer + "/InstructionsModal")) << "no first-visit instructions";
        Shot("career-instructions");
        g.Tap(kCareer + "/ClearModalButton");
        UntilSetup("LITTLE LEAGUE");
        Shot("career-setup");
        const std::vector<std::string> next{"HIGHSCHOOL", "COLLEGE", "MINOR LEAGUE", "MAJOR LEAGUE"};
        for (std::size_t level = 0; level < next.size(); ++level) {
            g.Tap(kCareer + "/SetupPanel/StartButton");
            if (level == 0) {
                NextPitch(kBall);
                Shot("career-pitch");
            }
            Play("HHHHH");
            if (HasFatalFailure()) return;
            ASSERT_TRUE(g.Until(kResult)) << "no result after five hits";
            const std::string expected =
                level + 1 < next.size() ? "YOU'VE ADVANCED TO " + next[level] + "!" : "WELCOME TO THE MAJOR LEAGUES!";
            EXPECT_EQ(Text(kResult + "/Card/ResultText"), expected);
            if (level == 0) Shot("career-level-passed");
            g.Tap(kResult + "/Card/ContinueButton");
            UntilSetup(next[level]);
            if (HasFatalFailure()) return;
        }
    }

    void PlayTheRun() {
        DrivenGame& g = *game_;
        ClimbToTheTopLevel();
        if (HasFatalFailure()) return;

        // A streak of three at the top level, then the strikeout.
        g.Tap(kCareer + "/SetupPanel/StartButton");
        Play("HHH");
        EXPECT_EQ(Text(kCareer + "/Scoreboard/Hits"), "HITS: 3");
        Shot("career-top-level");
        Play("SSS");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(g.Until(kResult));
        EXPECT_EQ(Text(kResult + "/Card/ResultText"), "YOU'RE OUTA HERE!");
        // 1 to 4 for the levels passed, 1 for each hit at the top.
        EXPECT_EQ(Text(kResult + "/Rewards/Seeds"), "13 SEEDS EARNED");
        ASSERT_TRUE(g.IsShown(kResult + "/Rewards/SecondChanceButton"));
        Shot("career-strikeout");

        // The second chance: a house ad, and back at the top level.
        g.Tap(kResult + "/Rewards/SecondChanceButton");
        WatchTheAd("house-ad");
        UntilSetup("MAJOR LEAGUE");
        if (HasFatalFailure()) return;

        // Out again: no second chance this run; the seeds doubled once.
        g.Tap(kCareer + "/SetupPanel/StartButton");
        Play("SSS");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(g.Until(kResult));
        EXPECT_FALSE(g.IsShown(kResult + "/Rewards/SecondChanceButton"));
        EXPECT_EQ(Text(kResult + "/Rewards/Seeds"), "13 SEEDS EARNED");
        g.Tap(kResult + "/Rewards/DoubleSeedsButton");
        WatchTheAd("house-ad-double-seeds");
        EXPECT_FALSE(g.IsShown(kResult + "/Rewards")) << "the rewards stayed after the reward";
        Shot("career-seeds-doubled");

        g.Tap(kCareer + "/BackButton");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
        g.Frames(180);  // the seeds count up to the new total
        const std::string seeds = Text("Canvas/NavigationView/Hud/SeedBox/Seeds");
        ASSERT_FALSE(seeds.empty()) << "no seed count on the screen";
        shownSeeds_ = std::stoll(seeds);

        // A level under way when the game quits counts as struck out there.
        g.Do("tap text \"CAREER\"");
        UntilSetup("LITTLE LEAGUE");
        g.Tap(kCareer + "/SetupPanel/StartButton");
        NextPitch(kBall);
    }

    long long shownSeeds_ = -1;
};

TEST_F(CareerSession, ANewPlayerClimbsStrikesOutTakesTheSecondChanceAndDoublesTheSeeds) {
    Start({"--headless"});
    SignUp();
    if (HasFatalFailure()) return;
    CloseStartPrompts();
    PlayTheRun();
    if (HasFatalFailure()) return;
    EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "game.log");
    EXPECT_EQ(server_->Stop(), 0);

    const Stored stored = ReadStored(dir_ / "server" / "kovalt.db");
    EXPECT_EQ(stored.seeds, shownSeeds_) << "the seeds the game showed";
    // The server's own values: a hit earns its level's number plus one, a pass
    // five times the new level's, so the run earned 115; doubling added 13.
    EXPECT_EQ(stored.seeds, 115 + 13);
    EXPECT_EQ(stored.bestStreak, 3);
    EXPECT_EQ(stored.highestLevel, 4);
    EXPECT_EQ(stored.canDouble, 0) << "the doubling was granted once";
    EXPECT_EQ(stored.currentLevel, 0);
    EXPECT_EQ(stored.struckLevel, 0) << "quitting the game mid-level was not reported as a strikeout";
}

}  // namespace
}  // namespace kovalt::e2e
