/*
 * Covers the leaderboard tab, which shows either the player's own career numbers or two boards,
 * hit streaks and wins, with one button switching between them. The tests open the tab, answer its
 * requests by path and read the texts back from the scene. Switching to the boards starts their
 * requests; their data is kept while the tab stays open and cleared on leaving it. The request
 * counts show when stored data is reused and when the service is asked again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/progress/progress_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class StatsTest : public ProgressFixture {
protected:
    static constexpr const char* SWITCH = "Canvas/NavigationView/Tabs/Leaderboard/SwitchStatView";
    static constexpr const char* PERSONAL = "Canvas/NavigationView/Tabs/Leaderboard/PersonalStats";

    // The reply is built with the profile's own ToJson, so field names cannot drift from what the
    // profile writes. The highest level is fixed at Majors, the level whose title differs between
    // the two games.
    static std::string CareerWith(int ll, int hs, int college, int minors, int majors, int streak) {
        CareerProfile career;
        career.HighestLevel = BattingLevel::Majors;
        career.LittleLeagueHits = ll;
        career.HighSchoolHits = hs;
        career.CollegeHits = college;
        career.MinorsHits = minors;
        career.MajorsHits = majors;
        career.BestHitStreak = streak;
        return career.ToJson();
    }
    std::string Stat(const std::string& row, const char* part = "Value") const {
        return Text(std::string(PERSONAL) + "/" + row + "/" + part);
    }
    // The rows shown, as "place|name|value".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto& child : Object(ROWS).Children()) {
            // Rows that are hidden or on their way out can still be children of the list until a
            // later frame, so they are left out of what counts as shown.
            if (!child->ActiveInHierarchy() || child->IsBeingDestroyed()) continue;
            const std::string path = std::string(ROWS) + "/" + child->Name();
            rows.push_back(Text(path + "/Place") + "|" + Text(path + "/Name") + "|" + Text(path + "/Value"));
        }
        return rows;
    }
    // The career reply is all zeros because the board tests do not look at it. A failed ASSERT in
    // here returns only from this helper, and the calling test goes on.
    void OpenBoards() {
        OpenTab("Leaderboard");
        Reply("/UserProfile/GetCareerProfile", 200, CareerWith(0, 0, 0, 0, 0, 0));
        ASSERT_TRUE(Tap(SWITCH));
    }
};

struct TitlesCase {
    BallType game;
    const char* minors;
    const char* majors;
    const char* streak;
    const char* highest;
};

class StatsTitlesTest : public StatsTest, public ::testing::WithParamInterface<TitlesCase> {};

TEST_P(StatsTitlesTest, ThePersonalNumbersFollowTheCareerAndAddUpToTheTotal) {
    const TitlesCase& c = GetParam();
    SignIn(c.game);
    OpenTab("Leaderboard");
    EXPECT_TRUE(Shown(PERSONAL));
    EXPECT_FALSE(Shown(BOARDS));
    EXPECT_EQ(Text(std::string(SWITCH) + "/Label"), "LEADERBOARDS");
    // Each level gets a different number, so two swapped fields would show. The total is 3 + 4 + 5
    // + 6 + 7 = 25, and the streak of 12 is not part of it.
    Reply("/UserProfile/GetCareerProfile", 200, CareerWith(3, 4, 5, 6, 7, 12));
    EXPECT_EQ(Stat("TotalHits"), "25");
    EXPECT_EQ(Stat("LittleLeagueHits"), "3");
    EXPECT_EQ(Stat("HighSchoolHits"), "4");
    EXPECT_EQ(Stat("CollegeHits"), "5");
    EXPECT_EQ(Stat("MinorsHits"), "6");
    EXPECT_EQ(Stat("MajorsHits"), "7");
    EXPECT_EQ(Stat("Streak"), "12");
    EXPECT_EQ(Stat("HighestLevel"), c.highest);
    EXPECT_EQ(Stat("MinorsHits", "Title"), c.minors);
    EXPECT_EQ(Stat("MajorsHits", "Title"), c.majors);
    EXPECT_EQ(Stat("Streak", "Title"), c.streak);
    // Shown or not, the numbers follow every career update.
    OpenTab("Home");
    // The total becomes 1 + 1 + 1 + 1 + 100 = 104, read from a tab that is no longer the focused
    // one.
    Reply("/UserProfile/GetCareerProfile", 200, CareerWith(1, 1, 1, 1, 100, 1));
    EXPECT_EQ(Stat("TotalHits"), "104");
}

// The two games differ only in wording: the same career must give the same numbers under both sets
// of titles.
INSTANTIATE_TEST_SUITE_P(BothGames, StatsTitlesTest,
                         ::testing::Values(TitlesCase{BallType::Baseball, "MINOR LEAGUE HITS", "MAJOR LEAGUE HITS",
                                                      "BEST MAJORS STREAK", "MAJOR LEAGUE"},
                                           TitlesCase{BallType::Softball, "PROFESSIONAL HITS", "OLYMPIC HITS",
                                                      "BEST OLYMPICS STREAK", "OLYMPIC"}));

TEST_F(StatsTest, TheBoardsShowTheirRowsWithPlacesKeptAndTheSwitchSaysWhereItGoes) {
    SignIn();
    OpenBoards();
    EXPECT_TRUE(Shown(BOARDS));
    EXPECT_FALSE(Shown(PERSONAL));
    EXPECT_EQ(Text(std::string(SWITCH) + "/Label"), "PERSONAL STATS");
    EXPECT_EQ(Text(std::string(BOARDS) + "/EmptyText"), "LOADING...");
    Reply("/Stats/FetchHitsLeaderboard", 200, "PlayerA:12,Slugger:9,PlayerC:0");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|PlayerA|12", "2|Slugger|9"}));
    EXPECT_EQ(Text(std::string(BOARDS) + "/CategoryText"), "HIT STREAK");
    EXPECT_EQ(Picture(std::string(BOARDS) + "/HitsButton"), "button-hitleaders-selected");
    EXPECT_EQ(Picture(std::string(BOARDS) + "/WinsButton"), "button-winleaders");
    // The player's own row is marked, the others not.
    EXPECT_FALSE(Shown(std::string(ROWS) + "/Row1/You"));
    EXPECT_TRUE(Shown(std::string(ROWS) + "/Row2/You"));
    EXPECT_FALSE(Shown(std::string(BOARDS) + "/EmptyText"));

    // This reply arrives while the hits board is on show. Its rows appear only after the tap on
    // the wins button, where PlayerA's zero drops the first row and PlayerB keeps place 2.
    Reply("/Stats/FetchWinLeaders", 200, "PlayerA:0,PlayerB:5");
    ASSERT_TRUE(Tap(std::string(BOARDS) + "/WinsButton"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2|PlayerB|5"}));
    EXPECT_EQ(Text(std::string(BOARDS) + "/CategoryText"), "PVP WINS");
    EXPECT_EQ(Picture(std::string(BOARDS) + "/HitsButton"), "button-hitleaders");
    EXPECT_EQ(Picture(std::string(BOARDS) + "/WinsButton"), "button-winleaders-selected");

    ASSERT_TRUE(Tap(SWITCH));
    EXPECT_TRUE(Shown(PERSONAL));
    EXPECT_FALSE(Shown(BOARDS));
    EXPECT_EQ(Text(std::string(SWITCH) + "/Label"), "LEADERBOARDS");
}

TEST_F(StatsTest, BothBoardsAreFetchedOnceAVisitAndForgottenOnLeaving) {
    SignIn();
    OpenBoards();
    Reply("/Stats/FetchHitsLeaderboard", 200, "A:3");
    Reply("/Stats/FetchWinLeaders", 200, "B:2");
    // Two taps go to the personal numbers and back, and the next two go to the wins board and
    // back. Both boards already have their data, so none of the four may post a request.
    ASSERT_TRUE(Tap(SWITCH));
    ASSERT_TRUE(Tap(SWITCH));
    ASSERT_TRUE(Tap(std::string(BOARDS) + "/WinsButton"));
    ASSERT_TRUE(Tap(std::string(BOARDS) + "/HitsButton"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|A|3"}));
    EXPECT_EQ(CountPosted("/Stats/FetchHitsLeaderboard"), 1u);
    EXPECT_EQ(CountPosted("/Stats/FetchWinLeaders"), 1u);

    OpenTab("Home");
    // The data is cleared on leaving, and the row objects are checked after a frame in which they
    // can be removed.
    runner.Frame();
    EXPECT_TRUE(progress.leaderboard->hitData.empty());
    EXPECT_TRUE(progress.leaderboard->winData.empty());
    EXPECT_TRUE(Object(ROWS).Children().empty());
    OpenBoards();
    // The count runs over the whole test: one request from the first visit and one from this one.
    EXPECT_EQ(CountPosted("/Stats/FetchHitsLeaderboard"), 2u);
    Reply("/Stats/FetchHitsLeaderboard", 200, "C:4");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|C|4"}));
}

TEST_F(StatsTest, AWinsBoardWhoseRequestWasDroppedIsFetchedWhenChosenAndDrawnOnItsReply) {
    SignIn();
    OpenBoards();
    Reply("/Stats/FetchHitsLeaderboard", 200, "A:3");
    // The wins request fails: the board has nothing, and says the board did not load.
    Reply("/Stats/FetchWinLeaders", 503, "");
    ASSERT_TRUE(Tap(std::string(BOARDS) + "/WinsButton"));
    // Choosing a board without data posts its request again, and the loading text takes the place
    // of the failure text until the reply is in.
    EXPECT_EQ(CountPosted("/Stats/FetchWinLeaders"), 2u);
    EXPECT_EQ(Text(std::string(BOARDS) + "/EmptyText"), "LOADING...");
    Reply("/Stats/FetchWinLeaders", 200, "B:2,Slugger:1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|B|2", "2|Slugger|1"}));

    // Switched to the personal numbers before the hits reply: it is dropped, and the next opening asks again.
    OpenTab("Home");
    OpenBoards();
    ASSERT_TRUE(Tap(SWITCH));
    EXPECT_TRUE(client.Requests().back().aborted);
    EXPECT_FALSE(Shown(BOARDS));
    ASSERT_TRUE(Tap(SWITCH));
    // Three hits requests in all: the first visit, the second visit whose request was aborted, and
    // this return to the boards.
    EXPECT_EQ(CountPosted("/Stats/FetchHitsLeaderboard"), 3u);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(StatsTest, AFailedBoardSaysSoAndItsButtonAsksAgain) {
    SignIn();
    OpenBoards();
    Reply("/Stats/FetchHitsLeaderboard", std::nullopt);
    runner.Frame();
    EXPECT_EQ(Text(std::string(BOARDS) + "/EmptyText"), "THE BOARD DID NOT LOAD.\r\nTAP ITS BUTTON TO TRY AGAIN.");
    ASSERT_TRUE(Tap(std::string(BOARDS) + "/HitsButton"));
    EXPECT_EQ(CountPosted("/Stats/FetchHitsLeaderboard"), 2u);
    // An empty body with status 200 is a board that loaded with no rows. It must read differently
    // from the failure above, where no status came back.
    Reply("/Stats/FetchHitsLeaderboard", 200, "");
    runner.Frame();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Text(std::string(BOARDS) + "/EmptyText"), "NO ONE ON THIS BOARD YET");
}

}  // namespace
}  // namespace kovalt
