/*
 * Plays the career mode through its buttons, pitch by pitch, and checks the screens, the stored
 * settings and the requests posted to the fake service. A typical run opens the career at a level,
 * starts it, then answers pitches right or wrong until the level is passed or lost. Replies are
 * delivered just before a frame, so the number of frames stepped decides what the client has heard
 * by the time of a check. The slow-network cases stop that delivery with the service's hold flag
 * and watch which requests wait for an answer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/spawner/career_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// Gives the suite its name and adds nothing else. The fixture is built anew for each test and
// resets the static player and career profiles on the way in and out, so no test inherits
// another's level or rewards.
class CareerTest : public CareerFixture {};

// These must match the paths the fake service compares against. A mistyped one would make Sent
// return 0, and an expectation of zero requests would then pass for the wrong reason.
const std::string kHit = "/UserProfile/RegisterCareerHit";
const std::string kWin = "/UserProfile/RegisterCareerWin";
const std::string kStrikeout = "/UserProfile/RegisterCareerStrikeout";
const std::string kStreak = "/UserProfile/RegisterHitStreak";

TEST_F(CareerTest, ALevelBelowTheTopIsSevenPitchesOfItsProfileAndFiveHitsPassIt) {
    Open(BattingLevel::HighSchool);
    EXPECT_EQ(career.scoreboard->leagueText->text, "HIGHSCHOOL");
    Start();
    // Seven pitches always settle a level: the longest undecided run is four hits and two strikes,
    // and the seventh pitch brings the fifth hit or the third strike.
    ASSERT_EQ(view->pitchStack.size(), 7u);
    for (PitchKey pitch : view->pitchStack) EXPECT_TRUE(view->ActiveProfile.Pitches.Contains(pitch));

    for (int i = 0; i < 5; ++i) Hit();
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(Level(), BattingLevel::College);
    EXPECT_EQ(ResultText(), "YOU'VE ADVANCED TO COLLEGE!");
    // The run's seeds are counted apart from the service's total. This pass stores 2 here, while
    // the service adds 2 for each of the five hits and 10 for the win, 20 in all.
    EXPECT_EQ(settings.GetInt("seedsearnt"), 2);
    if (PackagesBuilt()) {
        EXPECT_EQ(SoundPlayed(), "HIGHSCHOOL_Win");
    }
    EXPECT_TRUE(Shown(*career.result->continueButton));
    EXPECT_FALSE(Shown(*career.result->startOverButton));
    EXPECT_FALSE(Shown(*career.result->rewardsView));
    // The pass is a moment: its banner drops in and the run's seeds count up to what it holds.
    EXPECT_TRUE(Shown(*career.result->levelPassedView));
    // Reading the text before the view has settled could catch a number still below 2.
    ASSERT_TRUE(StepUntil([&] { return career.levelPassed->Settled(); }));
    EXPECT_EQ(career.result->runSeedsText->text, "2 SEEDS EARNED");
    EXPECT_EQ(thrown.size(), 5u) << "the level ends on its fifth hit";
    ASSERT_EQ(Sent(kHit), 5u);
    ASSERT_EQ(Sent(kWin), 1u);
    // To returns copies, so the pointer from Find is valid only within this expression.
    EXPECT_EQ(*service.To(kWin)[0].form.Find("isBalk"), "False");
    // The service compares this field with its own level. A fifth hit sent as level 2 would get
    // 409, leaving four counted hits and a refused win.
    EXPECT_EQ(*service.To(kHit)[4].form.Find("level"), "1") << "the fifth hit is reported at the level it was made";
    EXPECT_FALSE(view->gameInProgress);

    // Continue: the next level's setup, as the service has it.
    ASSERT_TRUE(Tap(*career.result->continueButton));
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }));
    EXPECT_EQ(service.level, 2);
    EXPECT_EQ(career.scoreboard->leagueText->text, "COLLEGE");
    EXPECT_EQ(view->ActiveProfile.BattingLevel, BattingLevel::College);
}

TEST_F(CareerTest, ThreeStrikesEndTheRunAndItStartsOverAtLittleLeague) {
    Open(BattingLevel::College);
    // Plays the part of seeds brought into this level. The four hits below add nothing to it, so
    // the reward text still reads 3.
    settings.SetInt("seedsearnt", 3);
    Start();
    // One hit short of a pass. With the three misses this uses up all seven pitches, so the
    // strikeout falls on the last one.
    for (int i = 0; i < 4; ++i) Hit();
    Miss();
    Miss();
    EXPECT_TRUE(view->gameInProgress);
    Miss();
    ASSERT_TRUE(UntilResult());

    EXPECT_EQ(ResultText(), "YOU'RE OUTA HERE!");
    EXPECT_FALSE(Shown(*career.result->levelPassedView));
    // Keeps the level that was lost, 2 for College, although the current level has already dropped
    // to Little League.
    EXPECT_EQ(settings.GetInt("lastlevel"), 2);
    EXPECT_EQ(settings.GetInt("didstrikeout"), 1);
    EXPECT_EQ(Level(), BattingLevel::LittleLeague);
    EXPECT_EQ(Sent(kStrikeout), 1u);
    EXPECT_EQ(Sent(kWin), 0u);
    for (Image* light : career.strikeLights) EXPECT_EQ(light->color, CareerTracker::LIT);
    EXPECT_EQ(career.scoreboard->strikeDisplay->text, "STRIKE: 3");
    if (PackagesBuilt()) {
        EXPECT_EQ(SoundPlayed(), "Strike_3");
    }
    // The run's rewards: its seeds and the second chance.
    EXPECT_TRUE(Shown(*career.result->rewardsView));
    EXPECT_EQ(career.result->seedRewardText->text, "3 SEEDS EARNED");
    EXPECT_TRUE(Shown(*career.result->secondChanceButton));
    EXPECT_TRUE(Shown(*career.superPowerButton));

    ASSERT_TRUE(Tap(*career.result->startOverButton));
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }));
    EXPECT_EQ(career.scoreboard->leagueText->text, "LITTLE LEAGUE");
    EXPECT_EQ(settings.GetInt("lastlevel"), 0);
    EXPECT_EQ(settings.GetInt("didstrikeout"), 0);
    EXPECT_EQ(settings.GetString("hassecondchance"), "true");
    EXPECT_EQ(settings.GetInt("seedsearnt"), 0);
    for (Image* light : career.strikeLights) EXPECT_EQ(light->color, CareerTracker::UNLIT);
}

TEST_F(CareerTest, TheUmpireCallsStrikesByNumberWithItsOwnCallsAtTheMinors) {
    if (!PackagesBuilt()) GTEST_SKIP() << "the umpire's package is not built";
    for (auto [level, call] :
         {std::pair{BattingLevel::LittleLeague, "Strike_1"}, std::pair{BattingLevel::Minors, "Strike_Redneck_1"}}) {
        Open(level);
        Start();
        Miss();
        EXPECT_EQ(SoundPlayed(), call);
        // Leaves the career after one strike, so that the next Open launches it afresh and its
        // first miss is strike 1 again. The list of thrown pitches needs no reset, because
        // NextPitch waits for it to grow from its present size.
        shell.controller->LaunchNavigationView(false);
        Step();
    }
}

TEST_F(CareerTest, TheTopLevelIsEndlessReportsEveryStreakAndGrantsTheBronzeRewardOnce) {
    Open(BattingLevel::Majors);
    EXPECT_EQ(career.scoreboard->leagueText->text, "MAJOR LEAGUE");
    Start();
    EXPECT_TRUE(view->pitchStack.empty()) << "the top level draws from its profile";
    // Twelve is past the bronze mark of 10 and short of the silver mark of 15, so just one reward
    // group is due. It is also well past the five hits that end a lower level.
    for (int i = 0; i < 12; ++i) Hit();
    EXPECT_FALSE(Shown(*career.resultPanel)) << "no pass at the top level";
    for (int i = 0; i < 3; ++i) Miss();
    ASSERT_TRUE(UntilResult());

    std::vector<std::string> streaks;
    for (const auto& post : service.To(kStreak)) streaks.push_back(*post.form.Find("hitStreak"));
    // Refused posts are recorded too, so this list proves the sending and its order. The best
    // streak checked next proves that the service accepted the twelfth.
    EXPECT_EQ(streaks, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(service.bestStreak, 12);
    EXPECT_EQ(Sent(kWin), 0u);
    EXPECT_EQ(settings.GetInt("seedsearnt"), 12);
    EXPECT_EQ(CareerProfile::Instance()->BestHitStreak, 12);
    EXPECT_EQ(settings.GetInt("bronzebotsunlocked"), 1);
    EXPECT_TRUE(PlayerProfile::Instance()->OwnsBronzeBotMale);
    EXPECT_TRUE(PlayerProfile::Instance()->OwnsBronzeBotFemale);
    EXPECT_FALSE(settings.HasKey("silversluggersunlocked"));
    EXPECT_EQ(settings.GetInt("lastlevel"), 4);
}

TEST_F(CareerTest, OnASlowNetworkEachStreakIsReportedOnlyOnceItsHitIsIn) {
    Open(BattingLevel::Majors);
    Start();
    // Holds back replies, not requests: a post is still recorded and worked out at once, which is
    // why the hit counts as sent below.
    service.hold = true;
    Hit();
    Step(10);
    EXPECT_EQ(Sent(kHit), 1u);
    EXPECT_EQ(Sent(kStreak), 0u) << "the streak could overtake its hit and be refused";
    service.hold = false;
    // The poll before the first frame releases the hit's reply, and the client can then post the
    // streak. The service updates its best streak as the post is made, so the streak's own reply
    // need not have arrived.
    Step(2);
    EXPECT_EQ(Sent(kStreak), 1u);
    EXPECT_EQ(service.bestStreak, 1);
}

TEST_F(CareerTest, OnASlowNetworkTheNextLevelIsReadOnlyOnceThePassIsAnswered) {
    Open();
    Start();
    for (int i = 0; i < 4; ++i) Hit();
    // Lets the replies to the first four hits come in before the hold, so that only the fifth hit
    // and what follows it are left waiting.
    Step(FLASH + 5);
    service.hold = true;
    Hit();
    // The result screen does not wait for the service, so it appears even while nothing is being
    // answered.
    ASSERT_TRUE(UntilResult());
    // A starting value, because the fetch that filled the first setup screen is in the record as
    // well.
    const std::size_t fetched = Sent("/UserProfile/GetCareerProfile");
    ASSERT_TRUE(Tap(*career.result->continueButton));
    Step(30);
    EXPECT_EQ(Sent("/UserProfile/GetCareerProfile"), fetched) << "read while the pass was still unanswered";
    service.hold = false;
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }));
    EXPECT_EQ(career.scoreboard->leagueText->text, "HIGHSCHOOL");
}

// Below the top a fifth hit ends the level. Here it has to go through the ordinary flash and gap
// instead.
TEST_F(CareerTest, TheFifthHitAtTheTopLevelFlashesForASecondLikeAnyOther) {
    Open(BattingLevel::Majors);
    Start();
    for (int i = 0; i < 4; ++i) Hit();
    Hit();
    // The hit's tap landed as its last frame began.
    const auto hitFrame = scene.Clock().frameCount - 1;
    auto* mark = career.resultModal->correctImage.Get();
    // The clock is already 1 past hitFrame. These 58 frames bring it to 59, with the mark still
    // up, and the single step below brings it to 60, when the mark goes.
    Step(FLASH - 2);
    EXPECT_TRUE(Shown(*mark)) << "the flash was cut short";
    Step(1);
    EXPECT_FALSE(Shown(*mark));
    ASSERT_TRUE(NextPitch());
    EXPECT_GE(scene.Clock().frameCount - hitFrame, static_cast<std::uint64_t>(FLASH + GAP))
        << "the next pitch came before the flash and the gap";
}

TEST_F(CareerTest, StreakRewardsAreGrantedAtTenFifteenAndThirtyHitsOnceEach) {
    Open();
    // Open installs a new PlayerProfile, so the reference has to be taken after it.
    auto& profile = *PlayerProfile::Instance();
    struct Case {
        int hits;
        std::vector<std::string> keys;
    };
    for (const Case& c :
         {Case{9, {}}, Case{10, {"bronzebotsunlocked"}}, Case{29, {"bronzebotsunlocked", "silversluggersunlocked"}},
          Case{30, {"bronzebotsunlocked", "silversluggersunlocked", "robotroyaltyunlocked"}}}) {
        // A stored key blocks a second grant. Without this, the silver key from the 29-hit case
        // would block silver at 30 hits and leave its flag false.
        settings.DeleteAll();
        profile.OwnsBronzeBotMale = profile.OwnsSilverSluggerMale = profile.OwnsRobotRoyaltyMale = false;
        view->hitCount = c.hits;
        view->TempUnlockLogic();
        std::vector<std::string> granted;
        for (const char* key : {"bronzebotsunlocked", "silversluggersunlocked", "robotroyaltyunlocked"})
            if (settings.HasKey(key)) granted.push_back(key);
        EXPECT_EQ(granted, c.keys) << c.hits << " hits";
        EXPECT_EQ(profile.OwnsSilverSluggerMale, c.hits >= 15) << c.hits << " hits";
        EXPECT_EQ(profile.OwnsRobotRoyaltyMale, c.hits >= 30) << c.hits << " hits";
    }
    // A group granted once is not granted again, even when the profile lost it.
    profile.OwnsBronzeBotMale = false;
    // The 30-hit case has left its count and all three keys in place, so it is the bronze key
    // alone that stops this call from granting bronze again.
    view->TempUnlockLogic();
    EXPECT_FALSE(profile.OwnsBronzeBotMale);
}

TEST_F(CareerTest, BackDuringPlayPausesAndAsksAndResumingKeepsThePitchStack) {
    Open();
    Start();
    Hit();
    // 65 frames is past the flash but inside the 120-frame gap, so the next pitch is still on the
    // stack when it is copied.
    Step(FLASH + 5);
    const auto stack = view->pitchStack;
    ASSERT_TRUE(Tap(*career.backButton));
    EXPECT_TRUE(Shown(*career.quitDialogue));
    EXPECT_TRUE(view->spawnerPaused);
    // 240 frames is twice the gap, so a spawner that was not paused would have thrown by now.
    Step(GAP * 2);
    EXPECT_EQ(thrown.size(), 1u) << "no pitch while the player is asked";
    ASSERT_TRUE(Tap(*career.resumeButton));
    EXPECT_FALSE(Shown(*career.quitDialogue));
    ASSERT_TRUE(NextPitch());
    ASSERT_FALSE(stack.empty());
    // Pitches are taken from the back, so the last entry of the copy has to come next. A stack
    // rebuilt on resuming could give another pitch.
    EXPECT_EQ(view->thrownPitch, stack.back());
}

TEST_F(CareerTest, QuittingALevelCountsAsAStrikeoutOnceAndALaterQuitOfTheGameSendsNothing) {
    Open(BattingLevel::HighSchool);
    Start();
    Hit();
    ASSERT_TRUE(Tap(*career.backButton));
    ASSERT_TRUE(Tap(*career.quitButton));
    ASSERT_TRUE(StepUntil([&] { return !Shown(*career.window); })) << "still in the career";
    EXPECT_EQ(Sent(kStrikeout), 1u);
    EXPECT_EQ(settings.GetString("hassecondchance"), "true");
    EXPECT_EQ(settings.GetInt("lastlevel"), 0);
    EXPECT_EQ(settings.GetInt("didstrikeout"), 0);
    EXPECT_EQ(service.level, 0);

    // Back in the career's setup, the game quits: no level is being played.
    shell.controller->LaunchMode(ModeId::Career);
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }));
    scene.RaiseApplicationQuit();
    Step(5);
    EXPECT_EQ(Sent(kStrikeout), 1u);
}

TEST_F(CareerTest, QuittingTheGameDuringALevelReportsTheStrikeout) {
    Open(BattingLevel::HighSchool);
    Start();
    Hit();
    scene.RaiseApplicationQuit();
    // The service drops to level 0 while the post is being made, so the check does not depend on a
    // reply reaching a game that is quitting.
    Step(2);
    EXPECT_EQ(Sent(kStrikeout), 1u);
    EXPECT_EQ(service.level, 0);
}

TEST_F(CareerTest, AStrikeoutAtLittleLeagueShowsNoRewardsLeftFromAnEarlierRun) {
    Open(BattingLevel::College);
    settings.SetInt("seedsearnt", 3);
    Start();
    for (int i = 0; i < 3; ++i) Miss();
    ASSERT_TRUE(UntilResult());
    ASSERT_TRUE(Shown(*career.result->rewardsView));

    ASSERT_TRUE(Tap(*career.result->startOverButton));
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }));
    Start();
    // This run is at Little League with the stored seeds cleared, so it has no seeds or lost level
    // to offer. The rewards view was up earlier in the same scene and has to be hidden again.
    for (int i = 0; i < 3; ++i) Miss();
    ASSERT_TRUE(UntilResult());
    EXPECT_EQ(ResultText(), "YOU'RE OUTA HERE!");
    EXPECT_FALSE(Shown(*career.result->rewardsView)) << "a stale seeds box and double-seeds offer";
    EXPECT_FALSE(Shown(*career.result->secondChanceButton));
}

TEST_F(CareerTest, APassTheServiceRefusedAfterALostHitReloadsTheCareerAtTheServicesLevel) {
    // The second hit is answered 429 and not counted. Five are sent, the service holds four, and
    // the win, which needs five, gets 409.
    service.droppedHits = {2};
    Open();
    Start();
    for (int i = 0; i < 5; ++i) Hit();
    ASSERT_EQ(Sent(kWin), 1u);
    // The budget is half a flash, so the reload has to follow the refusal promptly.
    ASSERT_TRUE(StepUntil([&] { return Shown(*career.setupPanel); }, 30)) << "the refused pass was not reloaded";
    EXPECT_EQ(Level(), BattingLevel::LittleLeague);
    EXPECT_EQ(career.scoreboard->leagueText->text, "LITTLE LEAGUE");
    EXPECT_EQ(service.level, 0);

    // The level is played again, and its hits count.
    Start();
    Hit();
    EXPECT_EQ(service.To(kHit).back().status, 200);
}

}  // namespace
}  // namespace kovalt
