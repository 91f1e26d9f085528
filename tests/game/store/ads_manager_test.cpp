/*
 * Tests what the ads manager grants for a rewarded ad: doubled seeds, a second chance after a
 * strikeout, or a waived battle fee. Most tests strike out at college, tap an offer and step
 * through the house ad, then count the posts to the fake career service. Others call OnAdFinished
 * directly to reach states that are hard to tap into. The manager's IsRunning flag lets one reward
 * through at a time, so many tests check that it is released again.
 */
#include <string>

#include "game/store/ads_manager.h"
#include "platform/base/errors.h"
#include "tests/game/spawner/career_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

const std::string kDouble = "/UserProfile/AwardDoubleSeeds";
const std::string kReturn = "/UserProfile/SetToLastLevel";

class AdsManagerTest : public CareerFixture {
protected:
    static constexpr int AD = 300;  // the house ad's five seconds

    // A strikeout at college with three seeds earned in the run.
    void StrikeOutAtCollege() {
        Open(BattingLevel::College);
        // Stored after the career is open and before the run starts; this is the amount the
        // doubling later sends as "3".
        settings.SetInt("seedsearnt", 3);
        Start();
        for (int i = 0; i < 3; ++i) Miss();
        ASSERT_TRUE(UntilResult());
        ASSERT_TRUE(Shown(*career.result->rewardsView));
    }
    SceneObject& Card() const { return *ads.service->card; }
    Button& SecondChance() const { return *career.result->secondChanceButton; }
    Button& DoubleSeeds() const { return *career.doubleSeedsButton; }
};

TEST_F(AdsManagerTest, DoubleSeedsAreGrantedOnceForAnAdWatchedToItsEnd) {
    StrikeOutAtCollege();
    ASSERT_TRUE(Tap(DoubleSeeds()));  // the tap's last frame shows the ad
    ASSERT_TRUE(Shown(Card())) << "the ad did not show";
    EXPECT_EQ(ads.service->countdownText->text, "5");
    // The tap's last frame was the ad's first, so 298 more make 299 of its 300 frames: still
    // shown, with "1" on the countdown. The next three steps pass the end.
    Step(AD - 2);
    EXPECT_TRUE(Shown(Card()));
    EXPECT_EQ(ads.service->countdownText->text, "1");
    // Nothing may be asked of the service before the ad has been watched to its end.
    EXPECT_EQ(Sent(kDouble), 0u);
    Step(3);
    EXPECT_FALSE(Shown(Card()));
    ASSERT_EQ(Sent(kDouble), 1u);
    EXPECT_EQ(*service.To(kDouble)[0].form.Find("seeds"), "3");
    // The reply comes with a later poll, so the box closes and the seeds change some frames after
    // the post.
    Step(2);
    EXPECT_FALSE(Shown(*career.result->rewardsView)) << "the rewards box closes with the reward";
    EXPECT_EQ(PlayerProfile::Instance()->SeedCount, service.seeds);
    EXPECT_FALSE(ads.manager->IsRunning);
    // Tap reports false when the button cannot be reached.
    EXPECT_FALSE(Tap(DoubleSeeds())) << "the offer is gone";
}

TEST_F(AdsManagerTest, TheSecondChanceReturnsToTheStrikeoutsLevelOnceForAWatchedAd) {
    StrikeOutAtCollege();
    ASSERT_TRUE(Tap(SecondChance()));
    // The chance is spent at the tap, not at the end of the ad. A skip keeps it spent, and only a
    // failed ad gives it back.
    EXPECT_EQ(settings.GetString("hassecondchance"), "false") << "taken as soon as it is tapped";
    EXPECT_FALSE(Shown(SecondChance()));
    Step(AD + 3);
    ASSERT_EQ(Sent(kReturn), 1u);
    // Level 2 is college, where the strikeout happened.
    EXPECT_EQ(*service.To(kReturn)[0].form.Find("level"), "2");
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }, 30)) << "the career was not reloaded";
    EXPECT_EQ(Level(), BattingLevel::College);
    EXPECT_EQ(career.scoreboard->leagueText->text, "COLLEGE");

    // The next strikeout of the run offers no second chance.
    Start();
    for (int i = 0; i < 3; ++i) Miss();
    ASSERT_TRUE(UntilResult());
    EXPECT_TRUE(Shown(*career.result->rewardsView));
    EXPECT_FALSE(Shown(SecondChance()));
}

TEST_F(AdsManagerTest, ASkippedAdGrantsNothingAndUsesTheSecondChanceUp) {
    StrikeOutAtCollege();
    ASSERT_TRUE(Tap(SecondChance()));
    Step(30);
    ASSERT_TRUE(Tap(*ads.service->skipButton));
    // Runs on past the point where the ad would have ended, so a grant that came late would be
    // seen too.
    Step(AD);
    EXPECT_FALSE(Shown(Card()));
    EXPECT_EQ(Sent(kReturn), 0u);
    EXPECT_EQ(settings.GetString("hassecondchance"), "false");
    EXPECT_TRUE(Shown(*career.resultPanel));
    EXPECT_FALSE(Shown(SecondChance()));
}

TEST_F(AdsManagerTest, AnAdThatFailsGivesTheSecondChanceBack) {
    // The ad is set to fail before the offer is tapped, so it never shows its card.
    ads.service->mode = HouseAdService::Mode::Fail;
    StrikeOutAtCollege();
    ASSERT_TRUE(Tap(SecondChance()));
    Step(3);
    EXPECT_FALSE(Shown(Card()));
    EXPECT_EQ(Sent(kReturn), 0u);
    EXPECT_EQ(settings.GetString("hassecondchance"), "true");
    EXPECT_TRUE(Shown(SecondChance())) << "the offer is open again";
}

TEST_F(AdsManagerTest, ARefusedSecondChanceReleasesTheLockForTheNextReward) {
    StrikeOutAtCollege();
    // Withdrawn after the strikeout and before the tap, so the offer is open and the ad is
    // watched, but the service refuses the return.
    service.canReturn = false;
    ASSERT_TRUE(Tap(SecondChance()));
    Step(AD + 3);
    ASSERT_EQ(Sent(kReturn), 1u);
    EXPECT_FALSE(ads.manager->IsRunning);
    EXPECT_TRUE(Shown(*career.resultPanel)) << "nothing reloaded";

    // Only a released lock lets this second reward send its post; with IsRunning still set it
    // would be dropped without a word.
    ASSERT_TRUE(Tap(DoubleSeeds()));
    Step(AD + 3);
    EXPECT_EQ(Sent(kDouble), 1u) << "a later reward was blocked";
}

TEST_F(AdsManagerTest, ARewardFinishedWhileAnotherIsInFlightGrantsNothing) {
    StrikeOutAtCollege();
    // Stands for a reward still waiting for its reply, which taps alone would not easily produce.
    ads.manager->IsRunning = true;
    ads.manager->OnAdFinished(AdsManager::doubleSeedsAdID, AdFinishResult::Finished);
    Step(2);
    EXPECT_EQ(Sent(kDouble), 0u);
}

TEST_F(AdsManagerTest, TheSecondChanceReloadsTheCareerOnlyWhileItIsOpen) {
    StrikeOutAtCollege();
    shell.controller->LaunchNavigationView(false);
    Step(2);
    // Finishes the ad after the player has left the career. The return is still sent and the
    // service moves to level 2, but the screen must not be opened again.
    ads.manager->OnAdFinished(AdsManager::secondChanceAdID, AdFinishResult::Finished);
    Step(3);
    EXPECT_EQ(Sent(kReturn), 1u);
    EXPECT_FALSE(career.window->ActiveSelf()) << "the closed career was opened by the reward";
    EXPECT_FALSE(view->isModeActive);
    EXPECT_FALSE(ads.manager->IsRunning);
    EXPECT_EQ(service.level, 2);
}

// Stands in for the battle's payment window and counts how often the fee is waived.
class FeeWindow : public ComponentOf<FeeWindow>, public BattleFeeWaiver {
public:
    int waived = 0;
    void WaiveBattleFee() override { ++waived; }
};

TEST_F(AdsManagerTest, AWatchedBattleFeeAdWaivesTheFeeOnce) {
    auto& fees = shell.canvas->AddChild("Fees").AddComponent<FeeWindow>();
    ads.manager->battlePayment = fees;
    // One ad finished and one skipped give a count of 1: the skip waives nothing and does not
    // leave the manager running either.
    ads.manager->OnAdFinished(AdsManager::battleFeeAdID, AdFinishResult::Finished);
    ads.manager->OnAdFinished(AdsManager::battleFeeAdID, AdFinishResult::Skipped);
    EXPECT_EQ(fees.waived, 1);
    EXPECT_FALSE(ads.manager->IsRunning);
}

TEST_F(AdsManagerTest, ReadinessOfAPlacementOutsideTheTableIsAnError) {
    EXPECT_NO_THROW(ads.manager->OnAdReady("video"));
    EXPECT_NO_THROW(ads.manager->OnAdReady("rewardedVideo"));
    // Caught by hand rather than with EXPECT_THROW, because the message has to name the placement
    // that was not known.
    try {
        ads.manager->OnAdReady("Popup");
        FAIL() << "no error";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "AdsManager - OnAdsReady: Not implemented for placement ID: Popup");
    }
}

TEST_F(AdsManagerTest, ASecondManagerInTheSceneIsAnError) {
    auto& second = shell.canvas->AddChild("MoreAds");
    // The fixture already has a manager. The error comes on the next frame, not when the component
    // is added.
    second.AddComponent<AdsManager>();
    EXPECT_THROW(runner.Frame(), InvalidOperationError);
}

}  // namespace
}  // namespace kovalt
