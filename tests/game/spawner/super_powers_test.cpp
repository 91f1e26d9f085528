/*
 * Plays the five super powers through the career screen, from picking one in the panel to its
 * effect on level, settings and pitches. A fake career service holds the number of uses; tests set
 * it before the career is opened, so the screen starts from those numbers. Activating a power asks
 * the service first and then reloads the career, which ends at the setup panel. Several tests
 * therefore check that an effect survives that reload. Agent, Balk and TopProspect also depend on
 * the last strikeout or the current level, which the first test covers as a table.
 */
#include <string>

#include "tests/game/spawner/career_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class SuperPowersTest : public CareerFixture {
protected:
    void OpenPowers() {
        ASSERT_TRUE(Tap(*career.superPowerButton));
        ASSERT_TRUE(Shown(*career.powers));
    }
    // Tells whether the power can be picked in the panel. Whether it can be activated is a
    // separate question, answered by the activate button.
    bool Usable(Power power) const { return career.powerButtons.at(power)->Owner().GetComponent<Button>()->IsUsable(); }
    Button& Activate() const { return *career.powers->activatePowerButton; }
    // Picks the power in the open panel and activates it; waits for the reload's setup.
    void Use(Power power) {
        // The open panel covers its own button: a finger opens it only once.
        if (!Shown(*career.powers)) OpenPowers();
        ASSERT_TRUE(Tap(*career.powerButtons.at(power)));
        ASSERT_TRUE(Tap(Activate())) << "activate is not usable";
        // Activation ends with a reload, so the wait is for both signs of it: the powers panel is
        // gone and the setup panel is back.
        ASSERT_TRUE(StepUntil([&] { return !Shown(*career.powers) && Shown(*career.setupPanel); }));
        Step(3);
    }
    // Plays a real strikeout, three misses in a row, and leaves the career on its result, with the
    // return to that level open.
    void StrikeOutAt(BattingLevel level) {
        Open(level);
        Start();
        for (int i = 0; i < 3; ++i) Miss();
        ASSERT_TRUE(UntilResult());
    }
};

TEST_F(SuperPowersTest, WhichPowerIsUsableDependsOnTheLastStrikeout) {
    // The two stored settings and the level the career is at, followed by the expected answers.
    // Levels count from 0 for little league to 4 for the majors.
    struct Case {
        int lastLevel;
        int didStrikeout;
        BattingLevel current;
        bool agent, balk, topProspect;
    };
    // Agent needs an open strikeout at level 3 or 4, Balk one at level 1 or 2. A didstrikeout of 0
    // closes both. TopProspect depends only on the current level and is refused at the majors.
    const Case cases[] = {
        {3, 1, BattingLevel::LittleLeague, true, false, true},   // struck out at the minors
        {4, 1, BattingLevel::Majors, true, false, false},        // at the top: no jump to it
        {2, 1, BattingLevel::LittleLeague, false, true, true},   // at college
        {1, 1, BattingLevel::LittleLeague, false, true, true},   // at high school
        {0, 1, BattingLevel::LittleLeague, false, false, true},  // at little league
        {3, 0, BattingLevel::LittleLeague, false, false, true},  // the return was taken
        {2, 0, BattingLevel::LittleLeague, false, false, true},  // likewise for balk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lastlevel " << c.lastLevel << " didstrikeout " << c.didStrikeout);
        // The career is left before the settings are changed, so that opening it again picks up
        // the new values.
        shell.controller->LaunchNavigationView(false);
        Step();
        settings.SetInt("lastlevel", c.lastLevel);
        settings.SetInt("didstrikeout", c.didStrikeout);
        Open(c.current);
        OpenPowers();
        EXPECT_EQ(Usable(Power::Agent), c.agent);
        EXPECT_EQ(Usable(Power::Balk), c.balk);
        EXPECT_EQ(Usable(Power::TopProspect), c.topProspect);
        // These two can be picked in every case, although this test grants no uses of them.
        EXPECT_TRUE(Usable(Power::Scouted));
        EXPECT_TRUE(Usable(Power::TwentyTen));
    }
}

TEST_F(SuperPowersTest, AgentAfterAStrikeoutAtTheMinorsReturnsThereThroughTheService) {
    // The use has to be in the service before the career opens, because the panel's count comes
    // from there.
    service.powers["Agent"] = 1;
    StrikeOutAt(BattingLevel::Minors);
    OpenPowers();
    EXPECT_EQ(career.powerButtons.at(Power::Agent)->powerCount->text, "1");
    Use(Power::Agent);
    // Two requests, each sent once: one spends the use, the other asks for the return to level 3,
    // the minors.
    ASSERT_EQ(service.To("/UserProfile/ValidateSuperPower").size(), 1u);
    EXPECT_EQ(*service.To("/UserProfile/ValidateSuperPower")[0].form.Find("power"), "Agent");
    ASSERT_EQ(service.To("/UserProfile/SetToLastLevel").size(), 1u);
    EXPECT_EQ(*service.To("/UserProfile/SetToLastLevel")[0].form.Find("level"), "3");
    EXPECT_EQ(Level(), BattingLevel::Minors);
    EXPECT_EQ(career.scoreboard->leagueText->text, "MINOR LEAGUE");
    // The return is taken, so the same strikeout cannot be used for another one.
    EXPECT_EQ(settings.GetInt("didstrikeout"), 0);
    EXPECT_EQ(CareerProfile::Instance()->AgentPowerCount, 0);
}

TEST_F(SuperPowersTest, APowerWithNoUsesCannotBeActivatedAndAFailedValidationChangesNothing) {
    service.powers["Scouted"] = 1;
    Open();
    OpenPowers();
    EXPECT_FALSE(Activate().IsUsable()) << "nothing picked yet";
    // A power without uses can still be picked and gets its mark, but activate stays off.
    ASSERT_TRUE(Tap(*career.powerButtons.at(Power::TwentyTen)));
    EXPECT_FALSE(Activate().IsUsable());
    EXPECT_TRUE(Shown(*career.powerButtons.at(Power::TwentyTen)->selectedImage));
    ASSERT_TRUE(Tap(*career.powerButtons.at(Power::Scouted)));
    EXPECT_TRUE(Activate().IsUsable());
    EXPECT_FALSE(Shown(*career.powerButtons.at(Power::TwentyTen)->selectedImage));

    service.powers["Scouted"] = 0;  // used up on another device meanwhile
    // The game still counts one use, so activate is offered and the refusal comes from the
    // service.
    ASSERT_TRUE(Tap(Activate()));
    Step(3);
    EXPECT_TRUE(Shown(*career.powers));
    EXPECT_FALSE(Activate().IsUsable());
    EXPECT_FALSE(view->scoutingPitches);
    // The refusal leaves the profile's count as it was; only the activate button goes off.
    EXPECT_EQ(CareerProfile::Instance()->ScoutedPowerCount, 1);
}

TEST_F(SuperPowersTest, OpeningThePanelAgainStartsWithoutAPick) {
    service.powers["Scouted"] = 1;
    Open();
    OpenPowers();
    ASSERT_TRUE(Tap(*career.powerButtons.at(Power::Scouted)));
    ASSERT_TRUE(Activate().IsUsable());
    // Closed with a pick still made. If the pick outlived the panel, activate would be on at the
    // next opening with nothing chosen by the player.
    ASSERT_TRUE(Tap(*career.powers->closeButton));
    EXPECT_FALSE(Shown(*career.powers));

    OpenPowers();
    EXPECT_EQ(career.powers->selectedPower, Power::Unassigned);
    EXPECT_FALSE(Activate().IsUsable()) << "activate offered for a power not picked";
    EXPECT_FALSE(Shown(*career.powerButtons.at(Power::Scouted)->selectedImage));
}

TEST_F(SuperPowersTest, TopProspectJumpsToTheTopLevelAndClosesTheOldStrikeoutsReturn) {
    service.powers["TopProspect"] = 1;
    service.powers["Agent"] = 1;
    StrikeOutAt(BattingLevel::Minors);
    // Used straight from the result of a strikeout at the minors, so there is an old return to
    // close. The jump stores level 4 as the last level and clears didstrikeout.
    Use(Power::TopProspect);
    EXPECT_EQ(Level(), BattingLevel::Majors);
    EXPECT_EQ(career.scoreboard->leagueText->text, "MAJOR LEAGUE");
    EXPECT_EQ(settings.GetInt("lastlevel"), 4);
    EXPECT_EQ(settings.GetInt("didstrikeout"), 0);
    EXPECT_EQ(settings.GetString("hassecondchance"), "true");
    OpenPowers();
    // Agent still has its one use here; it is refused because no strikeout is open any more.
    EXPECT_FALSE(Usable(Power::Agent)) << "the service would consume the use and refuse the return";
    EXPECT_FALSE(Usable(Power::TopProspect));
}

TEST_F(SuperPowersTest, TwentyTenShowsTheNextThreePitchesAtFullSize) {
    service.powers["TwentyTen"] = 1;
    Open();
    Use(Power::TwentyTen);
    Start();
    // Four hits, one more than the power covers, so the last one shows the return to normal
    // growth.
    for (int i = 0; i < 4; ++i) Hit();
    ASSERT_EQ(firstScales.size(), 4u);
    const float start = career.play.ballTemplate->rect.scale.x;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(firstScales[i], start * SpawnerView::GROWTH) << "pitch " << i + 1;
    // Less than twice the start scale means the ball has only begun to grow; a full-size one would
    // be at GROWTH times.
    EXPECT_LT(firstScales[3], start * 2) << "the fourth pitch grows as usual";
    EXPECT_FALSE(view->twentyTenActivated);
}

TEST_F(SuperPowersTest, ScoutedKeepsTheChangeupsOutOfTheNextThreeTopLevelPitchesAcrossTheReload) {
    service.powers["Scouted"] = 1;
    Open(BattingLevel::Majors);
    Use(Power::Scouted);
    // Checked before the first pitch, because the reload sets the level's profile again and could
    // bring the changeups back.
    EXPECT_FALSE(view->ActiveProfile.Pitches.Contains(PitchKey::BB4SeamChangeup)) << "the reload put them back";
    EXPECT_FALSE(view->ActiveProfile.Pitches.Contains(PitchKey::BB2SeamChangeup));
    Start();
    // The changeups must still be missing after each of the three scouted pitches. They return
    // with the fourth, not as soon as the third is done.
    for (int i = 0; i < 3; ++i) {
        Hit();
        EXPECT_FALSE(view->ActiveProfile.Pitches.Contains(PitchKey::BB4SeamChangeup)) << "pitch " << i + 1;
    }
    Hit();
    EXPECT_TRUE(view->ActiveProfile.Pitches.Contains(PitchKey::BB4SeamChangeup)) << "from the fourth pitch on";
    EXPECT_TRUE(view->ActiveProfile.Pitches.Contains(PitchKey::BB2SeamChangeup));
    // The profile is only the source of the draws, so the pitches actually thrown are checked as
    // well.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(thrown[i], PitchKey::BB4SeamChangeup);
        EXPECT_NE(thrown[i], PitchKey::BB2SeamChangeup);
    }
}

TEST_F(SuperPowersTest, ScoutedBelowTheTopLevelTakesTheChangeupsOutOfTheFirstThreePitches) {
    service.powers["Scouted"] = 1;
    Open(BattingLevel::Minors);
    Use(Power::Scouted);
    Start();
    // Below the majors a level is a loaded stack of seven pitches, so scouting has to change the
    // stack and not the profile.
    ASSERT_EQ(view->pitchStack.size(), 7u);
    // Pitches are taken from the back of the stack, so indexes 6, 5 and 4 are the first three
    // thrown.
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_NE(view->pitchStack[i], PitchKey::BB4SeamChangeup);
        EXPECT_NE(view->pitchStack[i], PitchKey::BB2SeamChangeup);
    }
    // Every pitch of the level can still fly: the flight times are the whole profile's.
    EXPECT_TRUE(view->ActiveProfile.Pitches.Contains(PitchKey::BB4SeamChangeup));
    EXPECT_FALSE(view->scoutingPitches) << "used up by this level";
}

}  // namespace
}  // namespace kovalt
