/*
 * Signs a returning player in on a fully built shell and checks what the navigation view draws,
 * locks, lays out and binds as views, tabs and modes change. The callback given to the sign-in
 * prepares the session, by dropping stored prompt answers or adding mode windows. The tests then
 * act through the controller or through taps and touches, and read the result from the scene.
 * Career replies are fed by hand after Home is focused, because that focus makes the request.
 * Listener counts show whether leaving Home also unbinds it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/tab_button.h"
#include "platform/render/draw_list.h"
#include "platform/scene/layout.h"
#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class NavigationTest : public SignInTest {
protected:
    static constexpr const char* EMAIL = "Canvas/Prompts/EmailPopup";
    static constexpr const char* AGE = "Canvas/Prompts/AgePopup";
    // Start-up takes a missing key as not yet answered, so deleting these three brings up the age
    // prompt, the e-mail prompt and the identity card together.
    void ForgetAnsweredPrompts() {
        for (const char* key : {"agesubmitted", "emailsubmitted", "idshown"}) settings.DeleteKey(key);
    }
    // Where an object shows on the canvas: the centre of its rectangle.
    Vec2 CentreOf(std::string_view path) {
        // The list is built afresh on each call, so the point matches the present layout. A
        // rectangle at x 100 with width 40 gives 120. An object absent from the list throws, which
        // stops a test from touching a meaningless point.
        const DrawList list = BuildDrawList(scene);
        const DrawItem* item = list.Find(Object(path));
        if (!item) throw std::runtime_error("not drawn: " + std::string(path));
        return {item->rect.x + item->rect.w / 2, item->rect.y + item->rect.h / 2};
    }
    // A finger's touch at a canvas point, begun and ended, then one more frame.
    void TouchAt(Vec2 point) {
        // The touch names a point and no object, so whatever lies on top there receives it. The
        // frame between begin and end lets the press be handled before the release arrives.
        runner.BeginTouch(point);
        runner.Frame();
        runner.EndTouch();
        runner.Frames(2);
    }
    std::string Button(const std::string& name) const { return std::string(HOME_BUTTONS) + "/" + name; }
    // The lookup with at() throws if no Battle button was registered, so a missing entry fails the
    // test instead of creating an empty one.
    ViewButton& Battle() { return *built.navigation.modeButtons.at(ModeId::Battle); }
    // Locked and open each require both signs to agree, the lock image and the button's
    // interactable flag. A half-updated button, such as one with no lock image that still refuses
    // taps, satisfies neither.
    bool BattleLocked() { return Battle().ModeLockImage->ActiveSelf() && !Battle().OpenModeButton->Interactable(); }
    bool BattleOpen() { return !Battle().ModeLockImage->ActiveSelf() && Battle().OpenModeButton->Interactable(); }
    ScreenRect RectOf(const std::string& name) const {
        // Measured by the layout computation at the current canvas size, not taken from the draw
        // list as in CentreOf.
        return ComputeScreenRect(Object(Button(name)), scene.CanvasSize());
    }
    // Leaves the home tab and comes back, which asks for the career again.
    void RefocusHome(BattingLevel highest) {
        // Store has to take the focus first so that Home is entered anew. The reply must follow
        // the focus on Home, since it answers the request made there, and the level it carries
        // decides the Battle lock.
        controller->FocusTab(TabId::Store);
        controller->FocusTab(TabId::Home);
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(highest));
    }
};

TEST_F(NavigationTest, ReturningPlayerLandsOnHomeWithTheHudAndTheStartUpPrompts) {
    SignInReturningPlayer(BallType::Baseball, BattingLevel::College, 1250, [this] { ForgetAnsweredPrompts(); });
    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    EXPECT_EQ(controller->activeTabId, TabId::Home);
    EXPECT_FALSE(Shown(LOGIN));

    // The display holds the seed count passed to the sign-in, as text.
    EXPECT_EQ(built.navigation.hud->seedDisplay->text, "1250");
    EXPECT_EQ(Get<Text>("Canvas/NavigationView/Hud/Profile/Name").text, "Slugger");
    EXPECT_EQ(Get<Image>("Canvas/NavigationView/Hud/Profile").SpriteName(), "zz1-rookie-xb");

    EXPECT_TRUE(Shown("Canvas/Prompts/AgePopup"));
    EXPECT_TRUE(Shown("Canvas/Prompts/EmailPopup"));
    EXPECT_TRUE(Shown("Canvas/Prompts/IdCard"));
    // The flag was deleted during sign-in, so a 1 here must have been written when start-up showed
    // the card.
    EXPECT_EQ(settings.GetInt("idshown"), 1);
    // Exact counts also catch a start-up that runs twice and posts each request again.
    EXPECT_EQ(CountPosted("/SeasonPass/UpdateProgress"), 1u);
    EXPECT_EQ(CountPosted("/UserProfile/GetFriendDisplays"), 1u);
}

TEST_F(NavigationTest, TheEmailPromptCoversHomeSoATouchOnSettingsUnderItOpensNothing) {
    SignInReturningPlayer(BallType::Baseball, BattingLevel::College, 1250,
                          [this] { settings.DeleteKey("emailsubmitted"); });
    ASSERT_TRUE(Shown(EMAIL));
    // Taken while the prompt is up: a covered button is still in the draw list. The same point is
    // used again after the prompt has gone, so the prompt is the one difference between the two
    // touches.
    const Vec2 onSettings = CentreOf(Button("Settings"));
    TouchAt(onSettings);
    EXPECT_FALSE(Shown(SETTINGS));
    EXPECT_EQ(controller->activeMode, ModeId::Unassigned);
    // A tap by path respects covering too. It returns false, and TapProblem names the object in
    // the way.
    EXPECT_FALSE(Tap(Button("Settings")));
    EXPECT_NE(runner.TapProblem().find("is covered by Canvas/Prompts/EmailPopup"), std::string::npos)
        << runner.TapProblem();

    // Answered, the prompt goes, and the same touch opens Settings.
    Get<InputField>(std::string(EMAIL) + "/Card/Email").SetText("fan@kovalt.example");
    ASSERT_TRUE(Tap(std::string(EMAIL) + "/Card/Submit"));
    // The prompt goes on the successful reply, so the touch below has to wait for it.
    Reply("/UserProfile/SubmitEmail", 200);
    ASSERT_FALSE(Shown(EMAIL));
    TouchAt(onSettings);
    EXPECT_TRUE(Shown(SETTINGS));
}

TEST_F(NavigationTest, StartUpPromptsBelongToTheNavigationViewAndCloseWithIt) {
    SignInReturningPlayer(BallType::Baseball, BattingLevel::College, 1250, [this] { ForgetAnsweredPrompts(); });
    ASSERT_TRUE(Shown(EMAIL));
    ASSERT_TRUE(Shown(AGE));
    // None of the prompts has been answered here. They close because the launched mode replaces
    // the navigation view they belong to.
    controller->LaunchMode(ModeId::Settings);
    EXPECT_FALSE(Shown(EMAIL));
    EXPECT_FALSE(Shown(AGE));
    EXPECT_FALSE(Shown("Canvas/Prompts/IdCard"));
    EXPECT_TRUE(Tap(std::string(SETTINGS) + "/Back"));
    EXPECT_TRUE(Shown(HOME));
}

TEST_F(NavigationTest, LaterProfileUpdatesReachTheHud) {
    SignInReturningPlayer();
    PlayerProfile::Instance()->SeedCount = 1251;
    // The HUD text is refreshed through this call, after the new count has been stored in the
    // profile.
    PlayerProfile::Instance()->UpdateDisplays();
    EXPECT_EQ(built.navigation.hud->seedDisplay->text, "1251");
}

TEST_F(NavigationTest, BattleButtonIsLockedBelowTheTopLevelAndOpenAtIt) {
    // Battle gets a window because a mode without one is hidden altogether, and then its lock
    // could not be seen.
    SignInReturningPlayer(BallType::Baseball, BattingLevel::Minors, 0, [this] { AddWindow(ModeId::Battle); });
    ASSERT_TRUE(Shown(Button("Battle")));
    EXPECT_TRUE(BattleLocked());
    EXPECT_FALSE(Tap(Button("Battle")));

    // Majors is the top level for baseball, the one named in the lock text, so the lock image goes
    // and the button accepts taps.
    RefocusHome(BattingLevel::Majors);
    EXPECT_TRUE(BattleOpen());
    EXPECT_TRUE(Tap(Button("Battle")));
    EXPECT_EQ(controller->activeMode, ModeId::Battle);

    // Battle is now the running mode, so the navigation view is brought back before the tabs are
    // switched. The lower level in the next reply must lock the button again: the lock follows the
    // latest career and does not stay open once earned.
    controller->LaunchNavigationView(false);
    controller->FocusTab(TabId::Store);
    controller->FocusTab(TabId::Home);
    Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::Minors));
    EXPECT_TRUE(BattleLocked());
}

TEST_F(NavigationTest, HubIsDressedInThePlayersGame) {
    // Each row pairs a game with its lock text and picture suffix. For Softball the Learn button
    // must show "home-Learn-sb".
    struct Case {
        BallType game;
        const char* lockText;
        const char* suffix;
    } cases[] = {{BallType::Baseball, "REACH MAJORS\r\nTO UNLOCK", "-bb"},
                 {BallType::Softball, "REACH OLYMPICS\r\nTO UNLOCK", "-sb"}};
    SignInReturningPlayer();
    for (const auto& c : cases) {
        PlayerProfile::Instance()->ActiveGameType = c.game;
        // The hub is dressed when the navigation view is activated, so the test leaves for a mode
        // and returns after changing the game.
        controller->LaunchMode(ModeId::Settings);
        controller->LaunchNavigationView(false);
        EXPECT_EQ(built.navigation.navigationView->pvpLockText->text, c.lockText);
        for (const char* mode : {"Learn", "BattingCage", "Career", "Battle"})
            EXPECT_EQ(Get<Image>(Button(mode)).SpriteName(), std::string("home-") + mode + c.suffix);
    }
}

TEST_F(NavigationTest, MismatchedHubPicturesAreAnError) {
    SignInReturningPlayer();
    // Leaves the softball list one picture short. Nothing is raised at this point; the error comes
    // when the view is next activated for that game.
    built.navigation.navigationView->softballSprites.pop_back();
    PlayerProfile::Instance()->ActiveGameType = BallType::Softball;
    // Navigation is already the active view after sign-in. Going to Login first makes the next
    // switch a real activation, which is where the pictures are chosen.
    controller->SwitchView(ViewId::Login);
    EXPECT_THROW(controller->SwitchView(ViewId::Navigation), NotImplementedError);
}

TEST_F(NavigationTest, ModesWithoutAWindowAreNotOffered) {
    // The player is at the top level, so a missing Battle button can be put down to its missing
    // window and not to the level lock.
    SignInReturningPlayer(BallType::Baseball, BattingLevel::Majors, 0, [this] { AddWindow(ModeId::Career); });
    EXPECT_FALSE(Shown(Button("Learn")));
    EXPECT_FALSE(Shown(Button("BattingCage")));
    EXPECT_FALSE(Shown(Button("Battle")));
    EXPECT_FALSE(Shown(Button("SeasonPass/Open")));
    EXPECT_TRUE(Shown(Button("Career")));
    EXPECT_TRUE(Shown(Button("Settings")));

    // Coming back to the home tab shows its entries again, but still no mode without a window.
    controller->FocusTab(TabId::Store);
    controller->FocusTab(TabId::Home);
    runner.Frame();
    // The season pass entry itself stays active while its Open button is hidden, so the two have
    // to be checked separately.
    EXPECT_TRUE(Shown(Button("SeasonPass")));
    EXPECT_FALSE(Shown(Button("SeasonPass/Open")));
    EXPECT_FALSE(Shown(Button("Learn")));

    EXPECT_TRUE(Tap(Button("Settings")));
    EXPECT_EQ(controller->activeViewId, ViewId::Mode);
    EXPECT_TRUE(Shown(SETTINGS));
}

// Home closes up over what has no window: a lone tile sits in the middle of its
// row, and the season pass's place takes no room until it has one.
TEST_F(NavigationTest, HomeLeavesNoHoleWhereAModeOrTheSeasonPassHasNoWindow) {
    SignInReturningPlayer(BallType::Baseball, BattingLevel::Majors, 0, [this] {
        for (ModeId mode : {ModeId::Learn, ModeId::BattingCage, ModeId::Career}) AddWindow(mode);
    });
    // Positions are read after a frame has run with the final set of windows.
    runner.Frame();
    ASSERT_FALSE(Shown(Button("Battle")));
    const ScreenRect learn = RectOf("Learn"), career = RectOf("Career"), settings = RectOf("Settings");
    // Career is the lone tile of its row, and 540 is the middle of that row: a tile 480 wide would
    // have to start at x 300.
    EXPECT_FLOAT_EQ(career.x + career.w / 2, 540);
    // Rows go downward with a gap of 24. If Learn began at y 100 and were 200 high, Career would
    // begin at 324.
    EXPECT_FLOAT_EQ(career.y, learn.y + learn.h + 24);
    // Settings comes one gap below Career, which leaves no room for the season pass between them.
    // Giveaway shares the row with Settings.
    EXPECT_FLOAT_EQ(settings.y, career.y + career.h + 24);
    EXPECT_FLOAT_EQ(RectOf("Giveaway").y, settings.y);
}

TEST_F(NavigationTest, TheSeasonPassTakesItsPlaceUnderThePlayModesWhenItHasAWindow) {
    SignInReturningPlayer(BallType::Baseball, BattingLevel::Majors, 0, [this] {
        for (ModeId mode : {ModeId::Learn, ModeId::BattingCage, ModeId::Career, ModeId::Battle, ModeId::SeasonPass})
            AddWindow(mode);
    });
    runner.Frame();
    const ScreenRect career = RectOf("Career"), battle = RectOf("Battle"), pass = RectOf("SeasonPass/Open");
    // With a window of its own Battle sits beside Career, in the same row, so the pass is measured
    // from the bottom of Career alone.
    EXPECT_FLOAT_EQ(battle.y, career.y);
    EXPECT_FLOAT_EQ(pass.y, career.y + career.h + 24);
    EXPECT_FLOAT_EQ(pass.w, 984);
    // The pass pushes Settings down by its own height plus one gap, compared with the layout that
    // has no season pass window.
    EXPECT_FLOAT_EQ(RectOf("Settings").y, pass.y + pass.h + 24);
    EXPECT_TRUE(Tap(Button("SeasonPass/Open")));
    EXPECT_EQ(controller->activeMode, ModeId::SeasonPass);
}

TEST_F(NavigationTest, TabButtonInsideAModeBringsTheNavigationViewBackOnItsTab) {
    TabButton* inMode = nullptr;
    SignInReturningPlayer(BallType::Baseball, BattingLevel::Minors, 0, [&] {
        // The button is built inside the Settings window during the sign-in callback, so it is
        // part of the scene before that mode is launched.
        auto& object = shell.modeView->FindChild("Settings")->AddChild("LockerTab");
        object.AddComponent<kovalt::Button>();
        inMode = &object.AddComponent<TabButton>();
        inMode->tabId = TabId::LockerRoom;
        // With this set, a tap has to change the view as well as the tab, since the button lies
        // outside the navigation view.
        inMode->fromModeView = true;
    });
    controller->LaunchMode(ModeId::Settings);
    runner.Frame();
    EXPECT_TRUE(Tap(std::string(SETTINGS) + "/LockerTab"));
    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    EXPECT_EQ(controller->activeTabId, TabId::LockerRoom);
    // The active mode keeps its last value after the navigation view returns, so it does not tell
    // whether a mode is on screen. The active view id does.
    EXPECT_EQ(controller->activeMode, ModeId::Settings);
    EXPECT_FALSE(Shown(HOME));
}

TEST_F(NavigationTest, FriendsListOpensFromHomeAndGoesWithIt) {
    SignInReturningPlayer();
    EXPECT_FALSE(Shown(std::string(HOME) + "/FriendsList"));
    EXPECT_TRUE(Tap(Button("Friends")));
    EXPECT_TRUE(Shown(std::string(HOME) + "/FriendsList"));
    EXPECT_TRUE(Tap(std::string(HOME) + "/FriendsClose"));
    EXPECT_FALSE(Shown(std::string(HOME) + "/FriendsList"));

    EXPECT_TRUE(Tap(Button("Friends")));
    controller->FocusTab(TabId::Store);
    // ActiveSelf reads the object's own flag, so this proves that the list itself was closed and
    // not just hidden along with a parent.
    EXPECT_FALSE(Object(std::string(HOME) + "/FriendsList").ActiveSelf());
    EXPECT_FALSE(Object(Button("Friends")).ActiveSelf());
    EXPECT_EQ(Get<kovalt::Button>(Button("Friends")).onClick.Count(), 0u);
    // The event is reached through a static accessor and does not depend on the tab. A
    // subscription left behind would go on receiving profile updates while Home is away.
    EXPECT_EQ(CareerProfile::OnProfileUpdated().SubscriberCount(), 0u);

    // Back on Home: no cover left over it from the list closed with the tab.
    controller->FocusTab(TabId::Home);
    EXPECT_FALSE(Shown(std::string(HOME) + "/FriendsClose"));
    EXPECT_TRUE(Tap(Button("Friends")));
    EXPECT_TRUE(Shown(std::string(HOME) + "/FriendsList"));
}

TEST_F(NavigationTest, AModeWindowOverHomeLeavesNothingOfHomeLiveAndComingBackBindsItOnce) {
    SignInReturningPlayer();
    // The reference is kept across the view changes. The button object stays the same, and just
    // its listeners come and go.
    auto& friends = Get<kovalt::Button>(Button("Friends"));
    ASSERT_EQ(friends.onClick.Count(), 1u);
    ASSERT_EQ(CareerProfile::OnProfileUpdated().SubscriberCount(), 1u);

    controller->LaunchMode(ModeId::Settings);
    EXPECT_TRUE(Shown(SETTINGS));
    EXPECT_EQ(friends.onClick.Count(), 0u);
    EXPECT_EQ(CareerProfile::OnProfileUpdated().SubscriberCount(), 0u);

    controller->LaunchNavigationView(false);
    EXPECT_TRUE(Shown(HOME));
    // One again, not two: binding on return is matched by the unbinding on leaving. An unmatched
    // bind would run the handler twice for each tap.
    EXPECT_EQ(friends.onClick.Count(), 1u);
    EXPECT_EQ(CareerProfile::OnProfileUpdated().SubscriberCount(), 1u);
}

TEST_F(NavigationTest, ShopButtonOpensTheShopPage) {
    SignInReturningPlayer();
    Tap(Button("Shop"));
    // Comparing the whole list also proves that one tap opens one page.
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://shop.test"});
}

}  // namespace
}  // namespace kovalt
