#include <string>
#include <vector>

#include "tests/e2e/career_player.h"
#include "tests/e2e/stored_rows.h"

// A new player's career through the screens of the real game against a real
// kovalt-server: up the ladder to the top level, a streak there, a strikeout,
// the second chance through a house ad, another strikeout and its seeds
// doubled through one; then the game quits in the middle of a level. What the
// server stored is read from its database at the end.
namespace kovalt::e2e {
namespace {

// One row of the server's database, read once the server has stopped.
struct Stored {
    long long seeds = -1;
    int currentLevel = -1, highestLevel = -1, bestStreak = -1, struckLevel = -2, canDouble = -1;
};

Stored ReadStored(const std::filesystem::path& database) {
    Stored stored;
    const auto rows =
        StoredRows(database,
                   "SELECT a.seeds, c.current_level, c.highest_level, c.best_streak, c.struck_level, "
                   "c.can_double FROM accounts a JOIN careers c ON c.account_id = a.id AND c.ball_type = 0");
    if (rows.empty()) {
        ADD_FAILURE() << "no career stored";
        return stored;
    }
    const auto& row = rows.front();
    stored.seeds = std::stoll(row[0]);
    stored.currentLevel = std::stoi(row[1]);
    stored.highestLevel = std::stoi(row[2]);
    stored.bestStreak = std::stoi(row[3]);
    stored.struckLevel = std::stoi(row[4]);
    stored.canDouble = std::stoi(row[5]);
    return stored;
}

class CareerSession : public CareerPlayer {
protected:
    void PlayTheRun() {
        DrivenGame& g = *game_;
        ClimbToTheTopLevel(true);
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
        EXPECT_TRUE(g.UntilHidden(kResult + "/Rewards")) << "the rewards stayed after the reward";
        Shot("career-seeds-doubled");

        g.Tap(kCareer + "/BackButton");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
        shownSeeds_ = ShownSeeds();
        ASSERT_GE(shownSeeds_, 0) << "no seed count on the screen";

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
