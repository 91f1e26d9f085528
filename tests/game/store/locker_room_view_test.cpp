/*
 * Tests the locker room, where a player picks a look for the baller, and the panel that shows
 * newly won looks. Each test signs in with a prepared profile, opens the tab through the real
 * scene and reads back what is listed, marked and shown large. A pick is at first only the view's
 * own state; it reaches the profile once a save has been answered with success. The ball type
 * filters the list and is kept in the settings. The reward tests go through the prompts' modal
 * view, which queues rewards that arrive together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/store/store_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class LockerRoomViewTest : public StoreFixture {
protected:
    // The parent of the listed looks; each child is named after its baller, so a path can be built
    // from the name.
    static constexpr const char* LIST = "Canvas/NavigationView/Tabs/LockerRoom/Scroll/Content";

    // Two owned looks of different kinds: the all-star comes as separate baseball and softball
    // versions, the master baller as one for both.
    void SignInOwningAllStarMale(BallType game = BallType::Baseball) {
        SignIn([game](PlayerProfile& p) {
            p.ActiveGameType = game;
            p.OwnsAllStarMale = true;
            p.OwnsMasterBaller = true;
        });
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        // The stored references may be empty or point to buttons that are not on screen, so only
        // live buttons active in the hierarchy are counted.
        for (auto& button : store.locker->selectionButtons)
            if (auto* shown = button.Get(); shown && shown->Owner().ActiveInHierarchy())
                names.push_back(shown->Owner().Name());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The name of the sprite shown large, which is the pick and not necessarily the saved baller.
    std::string Picked() const { return store.locker->selectedBallerImage->SpriteName(); }
    // The listed ballers that wear the picked mark.
    std::vector<std::string> Marked() const {
        // Returns a list so that a test can tell no mark, one mark and several marks apart.
        std::vector<std::string> names;
        for (const auto& name : Listed())
            if (Shown(std::string(LIST) + "/" + name + "/Picked")) names.push_back(name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(LockerRoomViewTest, ListsTheOwnedLooksOfTheBallTypeAndTheStartersAlways) {
    SignInOwningAllStarMale();
    OpenTab("LockerRoom");
    const auto baseball = Listed();
    // The endings decide the filter: "-bb" is listed for baseball, "-sb" for softball and "-xb"
    // for both. The zz1 looks are listed without being owned.
    for (const auto* name : {"allstar-male-bb", "masterballer-xb", "zz1-basic-bb", "zz1-rookie-xb"})
        EXPECT_TRUE(Has(baseball, name)) << name;
    // The first two belong to softball; the last two fit baseball but are not owned.
    for (const auto* name : {"allstar-male-sb", "zz1-basic-sb", "professional-male-bb", "bronzebot-male-xb"})
        EXPECT_FALSE(Has(baseball, name)) << name;
    for (const auto& name : baseball) {
        EXPECT_FALSE(name.ends_with("-sb")) << name;
        EXPECT_EQ(Get<Image>(std::string(LIST) + "/" + name + "/Picture").SpriteName(), name);
    }
    EXPECT_TRUE(Shown(std::string(LOCKER) + "/BallType/Baseball/Selected"));
    EXPECT_FALSE(Shown(std::string(LOCKER) + "/BallType/Softball/Selected"));

    ASSERT_TRUE(Tap(std::string(LOCKER) + "/BallType/Softball"));
    const auto softball = Listed();
    EXPECT_TRUE(Has(softball, "allstar-male-sb"));
    EXPECT_TRUE(Has(softball, "masterballer-xb"));
    EXPECT_FALSE(Has(softball, "allstar-male-bb"));
    for (const auto& name : softball) EXPECT_FALSE(name.ends_with("-bb")) << name;
    EXPECT_TRUE(Shown(std::string(LOCKER) + "/BallType/Softball/Selected"));
    // Buttons of the old list leave the scene with the next frame, so the children are counted
    // after one.
    runner.Frame();
    // The buttons of the earlier listing are gone, not only hidden.
    EXPECT_EQ(scene.Find(LIST)->Children().size(), softball.size());
}

TEST_F(LockerRoomViewTest, TheBallTypeChosenIsStoredAndWinsOverTheProfileNextTime) {
    SignInOwningAllStarMale(BallType::Baseball);
    OpenTab("LockerRoom");
    // Opening the tab takes the ball type from the profile and stores nothing. The key appears
    // only when the player chooses.
    EXPECT_FALSE(settings.HasKey(LockerRoomView::COLOR_KEY));
    ASSERT_TRUE(Tap(std::string(LOCKER) + "/BallType/Softball"));
    EXPECT_EQ(settings.GetInt(LockerRoomView::COLOR_KEY), static_cast<int>(BallType::Softball));
    OpenTab("Home");
    // Leaving the tab empties the list, so the next opening has to build it again from the stored
    // choice.
    EXPECT_TRUE(store.locker->selectionButtons.empty());
    OpenTab("LockerRoom");
    // The profile still says baseball, so softball can only have come from the settings.
    EXPECT_EQ(store.locker->ballerType, BallType::Softball);
    EXPECT_TRUE(Has(Listed(), "allstar-male-sb"));
}

TEST_F(LockerRoomViewTest, APickShowsTheLargeLookAndOnlyASavedOneReachesTheProfile) {
    SignInOwningAllStarMale();
    OpenTab("LockerRoom");
    // A new profile wears zz1-rookie-xb, which is shown and marked before anything is picked.
    EXPECT_EQ(Picked(), "zz1-rookie-xb");
    EXPECT_EQ(Marked(), Names{"zz1-rookie-xb"});
    ASSERT_TRUE(Tap(std::string(LIST) + "/allstar-male-bb"));
    EXPECT_EQ(store.locker->targetedBallerId, "allstar-male-bb");
    EXPECT_EQ(Marked(), Names{"allstar-male-bb"});
    // The mark stays with the pick when the list is made again, and leaves with a look not listed.
    ASSERT_TRUE(Tap(std::string(LOCKER) + "/BallType/Softball"));
    // The all-star's baseball look is not in the softball list, so no entry is marked. The pick
    // itself is kept, and its mark returns with the baseball list.
    EXPECT_EQ(Marked(), Names{});
    ASSERT_TRUE(Tap(std::string(LOCKER) + "/BallType/Baseball"));
    EXPECT_EQ(Marked(), Names{"allstar-male-bb"});
    // The large picture is the 512 one of that name.
    EXPECT_EQ(store.locker->selectedBallerImage->GetSprite(), Ballers::Get512("allstar-male-bb").lock());

    // Refused: the profile keeps its baller, the pick stays on screen.
    ASSERT_TRUE(Tap(std::string(LOCKER) + "/Picked/Save"));
    EXPECT_EQ(Field("/UserProfile/UpdateBallerId", "ballerId"), "allstar-male-bb");
    // A reply of 500 must leave the profile alone. The pick stays, so the same save can be tried
    // again without picking anew.
    Reply("/UserProfile/UpdateBallerId", 500);
    EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "zz1-rookie-xb");
    EXPECT_EQ(Picked(), "allstar-male-bb");

    ASSERT_TRUE(Tap(std::string(LOCKER) + "/Picked/Save"));
    Reply("/UserProfile/UpdateBallerId", 200);
    EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "allstar-male-bb");
}

TEST_F(LockerRoomViewTest, APickLeftUnsavedGivesWayToTheNextProfileUpdate) {
    SignInOwningAllStarMale();
    OpenTab("LockerRoom");
    ASSERT_TRUE(Tap(std::string(LIST) + "/masterballer-xb"));
    // Leaving the tab sends no save; the pick is left in the view until the profile next updates
    // its displays.
    OpenTab("Home");
    EXPECT_EQ(CountPosted("/UserProfile/UpdateBallerId"), 0u);
    EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "zz1-rookie-xb");
    // The update puts the profile's baller back as the target, and that also drops the mark of the
    // unsaved pick.
    PlayerProfile::Instance()->UpdateDisplays();
    EXPECT_EQ(store.locker->targetedBallerId, "zz1-rookie-xb");
    EXPECT_EQ(Picked(), "zz1-rookie-xb");
    OpenTab("LockerRoom");
    EXPECT_EQ(Marked(), Names{"zz1-rookie-xb"});
}

TEST_F(LockerRoomViewTest, TheRewardPanelShowsEachFamilyAndEachSingleBaller) {
    // The argument names the reward; first and second are the pictures expected for it. A single
    // baller has no second picture, so second is null there.
    struct Case {
        const char* argument;
        bool family;
        const char* first;
        const char* second;
        const char* name;
    };
    const Case cases[] = {
        {"bronzebots", true, "bronzebot-male-xb", "bronzebot-female-xb", "BRONZE BOTS"},
        {"silversluggers", true, "silverslugger-male-xb", "silverslugger-female-xb", "SILVER SLUGGERS"},
        {"robotroyalty", true, "robotroyalty-male-xb", "robotroyalty-female-xb", "ROBOT ROYALTY"},
        {"masterballer", false, "masterballer-xb", nullptr, "MASTER BALLER"},
        {"ropermale", false, "frozenroper-male-xb", nullptr, "FROZEN ROPER"},
        {"roperfemale", false, "frozenroper-female-xb", nullptr, "FROZEN ROPER"},
        {"jungstermale", false, "Jungster-male-xb", nullptr, "JUNGSTER"},
        {"jungsterfemale", false, "Jungster-female-xb", nullptr, "JUNGSTER"},
        {"heatermale", false, "heatereater-male-xb", nullptr, "HEATER EATER"},
        {"heaterfemale", false, "heatereater-female-xb", nullptr, "HEATER EATER"},
    };
    SignInWithSeeds(0);
    RewardView& reward = *store.reward;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Families are shown through the modal view, single ballers by calling the reward view
        // directly, so both ways in are covered.
        if (c.family)
            built.prompts.modalView->ShowReward(c.argument);
        else
            reward.DisplayReward(c.argument);
        runner.Frame();
        EXPECT_TRUE(Shown("Canvas/Prompts/Reward"));
        EXPECT_EQ(reward.rewardImage->GetSprite(), Ballers::Get512(c.first).lock());
        EXPECT_EQ(Get<Text>("Canvas/Prompts/Reward/Card/Name").text, c.name);
        // The second picture must be hidden for a single baller; otherwise the partner of an
        // earlier family would still be seen beside it.
        EXPECT_EQ(reward.secondRewardImage->Owner().ActiveInHierarchy(), c.second != nullptr);
        if (c.second) {
            EXPECT_EQ(reward.secondRewardImage->GetSprite(), Ballers::Get512(c.second).lock());
        }
        // Closed after each case, so the next reward is shown at once and does not wait in the
        // queue.
        ASSERT_TRUE(Tap("Canvas/Prompts/Reward/Card/Close"));
        EXPECT_FALSE(Shown("Canvas/Prompts/Reward"));
    }
    // A name it does not know leaves the panel closed rather than empty.
    built.prompts.modalView->ShowReward("goldies");
    EXPECT_FALSE(Shown("Canvas/Prompts/Reward"));
    EXPECT_TRUE(LogsMention("RewardView not setup for: goldies"));
}

TEST_F(LockerRoomViewTest, RewardsThatComeTogetherAreEachShownInTurn) {
    SignInWithSeeds(0);
    // A streak of 30 unlocks three families at the end of one run.
    for (const char* family : {"bronzebots", "silversluggers", "robotroyalty"})
        built.prompts.modalView->ShowReward(family);
    // The rewards come in the order they were asked for, each after the one before it is closed.
    // The ten frames give the next one time to appear.
    for (const char* name : {"BRONZE BOTS", "SILVER SLUGGERS", "ROBOT ROYALTY"}) {
        runner.Frames(10);
        ASSERT_TRUE(Shown("Canvas/Prompts/Reward")) << name;
        EXPECT_EQ(Get<Text>("Canvas/Prompts/Reward/Card/Name").text, name);
        ASSERT_TRUE(Tap("Canvas/Prompts/Reward/Card/Close"));
    }
    EXPECT_FALSE(Shown("Canvas/Prompts/Reward"));

    // Closed with its screen, the panel drops what waited: after a logout the
    // next player sees only their own.
    built.prompts.modalView->ShowReward("bronzebots");
    // The first of the two is on screen and the second is waiting when the logout comes; both must
    // be gone afterwards.
    built.prompts.modalView->ShowReward("robotroyalty");
    controller->LaunchMode(ModeId::Settings);
    ASSERT_TRUE(Tap("Canvas/ModeView/Settings/Logout"));
    EXPECT_FALSE(Shown("Canvas/Prompts/Reward"));
    // Had the waiting reward survived, ROBOT ROYALTY would be shown here or after the close. Both
    // are ruled out below.
    built.prompts.modalView->ShowReward("silversluggers");
    runner.Frames(10);
    EXPECT_EQ(Get<Text>("Canvas/Prompts/Reward/Card/Name").text, "SILVER SLUGGERS");
    ASSERT_TRUE(Tap("Canvas/Prompts/Reward/Card/Close"));
    EXPECT_FALSE(Shown("Canvas/Prompts/Reward"));
}

}  // namespace
}  // namespace kovalt
