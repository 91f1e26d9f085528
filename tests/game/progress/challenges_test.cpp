/*
 * Checks which of the five challenge cards carry a done mark. The marks come from two sources,
 * unlock keys in the device settings and ownership flags in the player's profile, and the tests
 * change these directly. They then open the Challenges tab again and read all the cards back as a
 * list of booleans.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/progress/progress_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class ChallengesTest : public ProgressFixture {
protected:
    // This order gives each position in the expected lists its meaning: 0 is BronzeBots and 4 is
    // GymAddicts. Reordering it means reordering every list below.
    static constexpr const char* CARDS[] = {"BronzeBots", "SilverSluggers", "RobotRoyalty", "Pioneers", "GymAddicts"};

    // Which cards show their done mark, by position.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const char* card : CARDS) {
            const std::string path = std::string(CHALLENGES) + "/" + card;
            const bool done = Object(path + "/Done").ActiveInHierarchy();
            // The badge changes with the mark, so the mark is never colour alone.
            EXPECT_EQ(Get<Image>(path + "/Badge").SpriteName(), done ? "challenges_complete" : "challenge-open")
                << card;
            marks.push_back(done);
        }
        return marks;
    }
    // The marks are brought up to date when the tab is opened, so a change made while it is
    // showing needs a trip to another tab and back.
    void Revisit() {
        OpenTab("Home");
        OpenTab("Challenges");
    }
};

TEST_F(ChallengesTest, EachChallengeIsMarkedByExactlyItsOwnKeyOrPair) {
    struct Case {
        const char* what;
        std::function<void(SettingsStore&, PlayerProfile&)> give;
        std::vector<bool> marks;
    };
    // The royalty key is stored as 0 and still marks its card, so what counts is that the key
    // exists, not its value. Pioneers and gym addicts need both of their flags; one alone marks
    // nothing.
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, {false, false, false, false, false}},
        {"bronze", [](auto& s, auto&) { s.SetInt("bronzebotsunlocked", 1); }, {true, false, false, false, false}},
        {"silver", [](auto& s, auto&) { s.SetInt("silversluggersunlocked", 1); }, {false, true, false, false, false}},
        {"royalty", [](auto& s, auto&) { s.SetInt("robotroyaltyunlocked", 0); }, {false, false, true, false, false}},
        {"one pioneer", [](auto&, auto& p) { p.OwnsPioneerMale = true; }, {false, false, false, false, false}},
        {"both pioneers",
         [](auto&, auto& p) { p.OwnsPioneerMale = p.OwnsPioneerFemale = true; },
         {false, false, false, true, false}},
        {"one gym addict", [](auto&, auto& p) { p.OwnsGymAddictFemale = true; }, {false, false, false, false, false}},
        {"both gym addicts",
         [](auto&, auto& p) { p.OwnsGymAddictMale = p.OwnsGymAddictFemale = true; },
         {false, false, false, false, true}},
    };
    SignIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from nothing. The keys are deleted rather than set to 0, because a key
        // holding 0 would still mark its card.
        for (const char* key : {"bronzebotsunlocked", "silversluggersunlocked", "robotroyaltyunlocked"})
            settings.DeleteKey(key);
        auto& profile = *PlayerProfile::Instance();
        profile.OwnsPioneerMale = profile.OwnsPioneerFemale = false;
        profile.OwnsGymAddictMale = profile.OwnsGymAddictFemale = false;
        c.give(settings, profile);
        Revisit();
        EXPECT_EQ(Marks(), c.marks);
    }
}

TEST_F(ChallengesTest, AnotherPlayerSignedInAfterALogoutSeesNoneOfTheFirstPlayersMarks) {
    SignIn();
    settings.SetInt("robotroyaltyunlocked", 1);
    // One mark from the settings and one from the profile, positions 2 and 3, so the logout has to
    // clear both sources.
    PlayerProfile::Instance()->OwnsPioneerMale = PlayerProfile::Instance()->OwnsPioneerFemale = true;
    OpenTab("Challenges");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, true, false}));
    // Visiting again changes nothing.
    Revisit();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, true, false}));

    // Logged out through the settings, and a new player signed up on the same device.
    OpenTab("Home");
    ASSERT_TRUE(Tap(std::string(HOME_BUTTONS) + "/Settings"));
    ASSERT_TRUE(Tap(std::string(SETTINGS) + "/Logout"));
    ASSERT_TRUE(Shown(CREATE));
    runner.Frame();
    SignUpNewcomer();
    ASSERT_EQ(controller->activeViewId, ViewId::Navigation);
    // The sign-up prompts are closed first, so that they do not cover the tab buttons.
    ASSERT_TRUE(Tap("Canvas/Prompts/IdCard/Card/Close"));
    ASSERT_TRUE(Tap("Canvas/Prompts/EmailPopup/Card/Close"));
    OpenTab("Challenges");
    EXPECT_EQ(Marks(), (std::vector<bool>(5, false)));
}

}  // namespace
}  // namespace kovalt
