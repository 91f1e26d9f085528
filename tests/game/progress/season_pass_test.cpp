/*
 * Drives the season pass window through the whole scene: sign in, open the window, answer its
 * progress request, then read what the header and the two reward rows show. The same display
 * object is also fed from the controller's update after login and by direct calls, so its tier,
 * hits and wins outlive a single opening. Goals are reached strictly in order, and most
 * expectations follow from that: a goal that is met counts for nothing while an earlier one is
 * open.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/progress/progress_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class SeasonPassTest : public ProgressFixture {
protected:
    static constexpr const char* HEADER = "Canvas/ModeView/SeasonPass/Progress";

    // The season pass opened and the service's progress answered with `text`.
    void ShowProgress(const std::string& text) {
        // Opening the window is what posts the request, so it has to come before the reply.
        OpenSeasonPass();
        Reply("/SeasonPass/FetchSeasonProgress", 200, text);
    }
    float Bar() const { return progress.progressDisplay->slider->Value(); }
    // How many reward elements of a row show the reached mark.
    int Marked(const char* row) const {
        int marked = 0;
        // Inactive elements are skipped before their Status child is looked up. The count is
        // therefore of marks a player could see, not of elements in the row.
        for (auto& child : Object(row).Children())
            if (child->ActiveInHierarchy() &&
                child->FindChild("Status")->GetComponent<Image>()->SpriteName() == "tier-unlocked")
                ++marked;
        return marked;
    }
    // Tiers count from 0 here, so 3 is the fourth tier. The callers pass only 0, 3, 6 and 9, and
    // the default branch stands for 9. Both ballers of a pair must be owned.
    bool OwnsEventBallers(int tier) const {
        auto p = PlayerProfile::Instance();
        switch (tier) {
            case 0: return p->OwnsAndroid463Female && p->OwnsAndroid463Male;
            case 3: return p->OwnsCyClobFemale && p->OwnsCyClobMale;
            case 6: return p->OwnsKaren && p->OwnsKnucks;
            default: return p->OwnsTigerQueen && p->OwnsHeaterTheHero;
        }
    }
};

TEST_F(SeasonPassTest, TheHeaderShowsTheTierTheBarAndTheGoalOfEachProgress) {
    struct Case {
        const char* text;
        int tier;
        float bar;
        const char* tierIcon;
        const char* goalIcon;
        const char* goal;
        const char* count;
    };
    // The bar runs from the previous goal of the same kind to the next one and is rounded to whole
    // percents. With 303 hits between the goals 300 and 500 it is 3 / 200, or 1.5 percent, shown
    // as 0.02. With 2 of 3 wins it is 0.67. The count text beside it uses the plain totals, so 8
    // wins read "8 / 10" while the bar stands at 0.5.
    const Case cases[] = {
        {"1:49:10", 0, 0.98f, "icon-1", "icon-hit", "1 HITS\r\nIN MAJORS /\r\nOLYMPICS", "49 / 50"},
        {"1:50:0", 1, 0.0f, "icon-2", "icon-hit", "50 HITS\r\nIN MAJORS /\r\nOLYMPICS", "50 / 100"},
        {"1:150:2", 2, 0.67f, "icon-3", "icon-win", "1 BATTLE\r\nPITCH WINS", "2 / 3"},
        {"1:300:8", 8, 0.5f, "icon-9", "icon-win", "2 BATTLE\r\nPITCH WINS", "8 / 10"},
        // Single precision, halves to even: 0.5 percent is 0, 1.5 percent is 2.
        {"1:301:10", 9, 0.0f, "icon-10", "icon-hit", "199 HITS\r\nIN MAJORS /\r\nOLYMPICS", "301 / 500"},
        {"1:303:10", 9, 0.02f, "icon-10", "icon-hit", "197 HITS\r\nIN MAJORS /\r\nOLYMPICS", "303 / 500"},
        // Wins without the hits before them reach nothing.
        {"1:600:0", 2, 0.0f, "icon-3", "icon-win", "3 BATTLE\r\nPITCH WINS", "0 / 3"},
    };
    SignIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ShowProgress(c.text);
        EXPECT_EQ(progress.progressDisplay->CurrentTier, c.tier);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(Picture(std::string(HEADER) + "/TierImage"), c.tierIcon);
        EXPECT_EQ(Picture(std::string(HEADER) + "/GoalImage"), c.goalIcon);
        EXPECT_TRUE(Shown(std::string(HEADER) + "/GoalImage"));
        EXPECT_EQ(Text(std::string(HEADER) + "/GoalText"), c.goal);
        EXPECT_EQ(Text(std::string(HEADER) + "/Bar/Count"), c.count);
        // The current tier is the number of goals reached, so it is also the number of marks
        // expected in each row.
        EXPECT_EQ(Marked(FREE), c.tier);
        EXPECT_EQ(Marked(PAID), c.tier);
        // The window is closed so that the next case opens it afresh and posts a new request to
        // answer.
        CloseSeasonPass();
    }
}

TEST_F(SeasonPassTest, EveryTierReachedFillsTheBarMarksEveryRewardAndHidesTheGoal) {
    SignIn();
    ShowProgress("1:500:10");
    EXPECT_EQ(progress.progressDisplay->CurrentTier, 10);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // After the tenth tier there is no further icon, so the picture stays at icon-10 although the
    // tier is now 10 and not 9.
    EXPECT_EQ(Picture(std::string(HEADER) + "/TierImage"), "icon-10");
    auto& goal = Get<Image>(std::string(HEADER) + "/GoalImage");
    EXPECT_EQ(goal.SpriteName(), "icon-hit");
    // The goal picture is hidden through its alpha and keeps the sprite of the last goal, which is
    // why the sprite name can still be checked.
    EXPECT_EQ(goal.color.a, 0.0f);
    EXPECT_EQ(Text(std::string(HEADER) + "/GoalText"), "");
    EXPECT_EQ(Marked(FREE), 10);
    EXPECT_EQ(Marked(PAID), 10);
}

TEST_F(SeasonPassTest, ReachedHitTiersGrantTheirEventBallersAndNothingEarlier) {
    SignIn();
    // Ten wins cannot help here: the first goal is 50 hits, and 49 leaves every later tier closed.
    ShowProgress("1:49:10");
    for (int tier : {0, 3, 6, 9}) EXPECT_FALSE(OwnsEventBallers(tier)) << tier;
    CloseSeasonPass();
    ShowProgress("1:50:0");
    EXPECT_TRUE(OwnsEventBallers(0));
    EXPECT_FALSE(OwnsEventBallers(3));
    CloseSeasonPass();
    // 600 hits but no wins: tier 3's ballers wait for the three wins.
    ShowProgress("1:600:2");
    EXPECT_FALSE(OwnsEventBallers(3));
    CloseSeasonPass();
    ShowProgress("1:500:10");
    for (int tier : {0, 3, 6, 9}) EXPECT_TRUE(OwnsEventBallers(tier)) << tier;
}

TEST_F(SeasonPassTest, UntilTheReplyTheHeaderIsHiddenAndAFailedFetchMarksNothing) {
    SignIn();
    OpenSeasonPass();
    EXPECT_FALSE(Shown(std::string(HEADER) + "/TierImage"));
    EXPECT_FALSE(Shown(std::string(HEADER) + "/GoalImage"));
    // The ten elements exist before any reply, so the zero marks counted below mean unreached
    // rewards and not an empty row.
    EXPECT_EQ(Object(FREE).Children().size(), 10u);
    // The body would be valid progress for all ten tiers. Only the status 500 keeps it from being
    // used.
    Reply("/SeasonPass/FetchSeasonProgress", 500, "1:500:10");
    EXPECT_FALSE(Shown(std::string(HEADER) + "/TierImage"));
    EXPECT_EQ(Marked(FREE), 0);
    // Closed, the rows go; opened again, they are made anew and a late reply is dropped.
    CloseSeasonPass();
    // The closed window's elements leave the tree by the next frame, so the count is taken after
    // it.
    runner.Frame();
    EXPECT_EQ(Object(FREE).Children().size(), 0u);
    EXPECT_TRUE(progress.manifest->Elements().empty());
    OpenSeasonPass();
    CloseSeasonPass();
    EXPECT_EQ(CountPosted("/SeasonPass/FetchSeasonProgress"), 2u);
}

TEST_F(SeasonPassTest, ProgressFromOutsideThatIsNotThreeWholeNumbersIsLoggedAndChangesNothing) {
    SignIn();
    // The controller's update after login reaches the same display.
    Reply("/SeasonPass/UpdateProgress", 200, "1:150:3");
    // With 150 hits and 2 wins the tier stops at 2, as the header cases show. The third win opens
    // that goal and the 150 hits then count too, which gives 4.
    ASSERT_EQ(progress.progressDisplay->CurrentTier, 4);
    for (const char* bad : {"1:50", "", "1:x:3", "garbage"}) {
        SCOPED_TRACE(bad);
        // Cleared in every round, so a line logged for the previous text cannot satisfy the check
        // for this one.
        log::ClearRecentLines();
        progress.progressDisplay->IngestAndCountTiers(bad);
        EXPECT_EQ(progress.progressDisplay->CurrentTier, 4);
        EXPECT_EQ(progress.progressDisplay->hits, 150);
        EXPECT_EQ(progress.progressDisplay->wins, 3);
        EXPECT_TRUE(LogsMention("Ignoring season progress"));
    }
    ShowProgress("1:x:3");
    EXPECT_FALSE(Shown(std::string(HEADER) + "/TierImage"));
    EXPECT_EQ(Marked(FREE), 0);
}

TEST_F(SeasonPassTest, ARewardOpensItsPictureWithWhatItDoesAndTheLastBonusOpensTheGiveaway) {
    SignIn();
    // Ten hits reach no tier, so the pictures below open for rewards that are still locked.
    ShowProgress("1:10:0");
    struct Case {
        std::string element;
        const char* picture;
        const char* info;  // nullptr: no text shown
    };
    const Case cases[] = {
        {std::string(FREE) + "/Tier6", "reward-superpower-balk_large", "SECOND CHANCE\r\nAT HIGHSCHOOL /\r\nCOLLEGE"},
        {std::string(FREE) + "/Tier3", "reward-superpower-agent_large", "SECOND CHANCE\r\nIN THE PROS"},
        {std::string(PAID) + "/Tier2", "reward-superpower-2010_large", "NEXT 3 PITCHES\r\nARE MAX SIZE"},
        {std::string(FREE) + "/Tier1", "reward-baller-android463_large", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(Picture(c.element + "/Picture"), c.picture);
        ASSERT_TRUE(TapInList(TRACK, c.element));
        ASSERT_TRUE(Shown("Canvas/Prompts/DisplayModal"));
        EXPECT_EQ(Picture("Canvas/Prompts/DisplayModal/Card/Display"), c.picture);
        EXPECT_EQ(Shown("Canvas/Prompts/DisplayModal/Card/MoreInfo"), c.info != nullptr);
        if (c.info) {
            EXPECT_EQ(Text("Canvas/Prompts/DisplayModal/Card/MoreInfo"), c.info);
        }
        // Closing the card and checking that it is gone means the next case cannot pass on a card
        // left open by this one.
        ASSERT_TRUE(Tap("Canvas/Prompts/DisplayModal/Card/Close"));
        EXPECT_FALSE(Shown("Canvas/Prompts/DisplayModal"));
    }
    EXPECT_EQ(Picture(std::string(PAID) + "/Tier10/Picture"), "reward-giveaway_large");
    ASSERT_TRUE(TapInList(TRACK, std::string(PAID) + "/Tier10"));
    EXPECT_FALSE(Shown("Canvas/Prompts/DisplayModal"));
    EXPECT_TRUE(Shown("Canvas/Prompts/GiveawayPopup"));
}

TEST_F(SeasonPassTest, TheSeasonPassKeepsTheBackgroundSoundAndBackReturnsHome) {
    SignIn();
    OpenSeasonPass();
    // Practice modes such as the batting cage take the background clip away; this window must
    // leave it in place.
    EXPECT_TRUE(controller->BackgroundSource.HasClip());
    CloseSeasonPass();
    EXPECT_TRUE(Shown(HOME));
    EXPECT_FALSE(Shown(PASS));
}

}  // namespace
}  // namespace kovalt
