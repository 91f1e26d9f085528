/*
 * Exercises the app's main controller in a headless scene, with fakes for ads, push, requests and
 * assets. The fixture fills the platform, builds the shell scene with it, and puts fakes in place
 * of the ID card, the popups and the progress display. A test adds its own windows or views, runs
 * one frame to start up, then calls the controller or moves a finger and compares state and the
 * shared call log. The log keeps the order of events across views, ads and requests, so the exact
 * sequences matter. Time moves only by frames of half a second and by setting the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/scene/shell_scene.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/log/log.h"
#include "platform/scene/image.h"
#include "platform/scene/touch_blocker.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/time/settable_clock.h"
#include "tests/game/shell/shell_fakes.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;
using namespace std::chrono;

// A calendar day converts to its midnight in UTC, and the hours are added to that. Utc(2020, 9,
// 20, 12) is noon on 20 September.
TimePoint Utc(int y, unsigned m, unsigned d, int hour) { return sys_days{year{y} / month{m} / day{d}} + hours{hour}; }

class KovaltMobileTest : public ::testing::Test {
protected:
    KovaltMobileTest() {
        // The time zone is pinned for the whole process, so that any conversion through local time
        // gives the same result on every machine. tzset makes the C library pick up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        // The profile is a process-wide instance. It is reset before and after each test so that
        // no test sees another one's player.
        PlayerProfile::ResetForTests();
        platform.settings = &settings;
        platform.ads = &ads;
        platform.push = &push;
        platform.clock = &clock;
        platform.requests = &requests;
        platform.assets = &assets;
        platform.createMessagingManager = [] { return std::make_unique<FakeMessaging>(); };
        // The platform has to be complete by now, since the scene is built with it.
        shell = BuildShellScene(scene, platform);
        controller = shell.controller;
        controller->IDCard = shell.canvas->AddChild("IdCard").AddComponent<FakeIdCard>();
        controller->ModalView = shell.canvas->AddChild("Modal").AddComponent<FakePopups>();
        controller->progressDisplay = shell.canvas->AddChild("Progress").AddComponent<FakeProgress>();
    }
    ~KovaltMobileTest() override { PlayerProfile::ResetForTests(); }

    // A recording window for a mode, under the mode view.
    RecordingWindow& AddWindow(ModeId id) {
        // The tests add their windows before StartUp, so that the controller finds them when it
        // starts. The window begins inactive, as it would be before its mode is launched.
        auto& object = shell.modeView->AddChild("Window" + std::to_string(static_cast<int>(id)));
        object.SetActive(false);
        auto& window = object.AddComponent<RecordingWindow>(&calls);
        window.viewId = id;
        return window;
    }

    // One frame is enough for strapping the scene, asking for the asset packages and showing the
    // login view.
    void StartUp() { runner.Frame(); }
    // These accessors dereference the result of the cast, so they work only while the fakes set in
    // the constructor are still in place.
    FakeIdCard& IdCard() { return *dynamic_cast<FakeIdCard*>(controller->IDCard.Get()); }
    FakePopups& Popups() { return *dynamic_cast<FakePopups*>(controller->ModalView.Get()); }
    FakeProgress& Progress() { return *dynamic_cast<FakeProgress*>(controller->progressDisplay.Get()); }
    bool Highlighted(TabId id) { return shell.tabButtons[id]->selectedImage->ActiveSelf(); }

    // The order of these members matters. The log comes before the fakes that are constructed with
    // it, and since members are destroyed in reverse, the settings, fakes and clock outlive the
    // scene whose controller holds pointers to them.
    Calls calls;
    MemorySettingsStore settings;
    FakeAds ads{calls};
    FakePush push;
    SettableClock clock{Utc(2020, 9, 20, 12)};
    FakeRequests requests{calls};
    FakeAssets assets{calls};
    KovaltMobile::Platform platform;
    Scene scene;
    // Each frame counts as 0.5 s. The banner and countdown tests depend on this step: 59.5 s is
    // 119 frames.
    HeadlessRunner runner{scene, 0.5f};
    ShellScene shell;
    KovaltMobile* controller = nullptr;
};

TEST_F(KovaltMobileTest, StartUpStrapsInSceneOrderLoadsPackagesAndShowsLogin) {
    // The probe sits under an inactive parent to show that strapping reaches hidden objects too,
    // in scene order and before the packages are loaded.
    auto& hidden = shell.canvas->AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddChild("Deep").AddComponent<StrapProbe>(&calls, "deep-inactive");
    shell.canvas->AddChild("Later").AddComponent<StrapProbe>(&calls, "later");
    StartUp();
    EXPECT_EQ(KovaltMobile::Instance(), controller);
    EXPECT_EQ(calls, (Calls{"strap:deep-inactive", "strap:later", "assets.Load"}));
    EXPECT_EQ(controller->activeViewId, ViewId::Login);
    EXPECT_TRUE(shell.loginView->ActiveSelf());
    EXPECT_FALSE(shell.navigationView->ActiveSelf());
    EXPECT_FALSE(shell.modeView->ActiveSelf());
    EXPECT_EQ(controller->tabViews.size(), 5u);
    // Tab buttons were registered: the shown tab highlights its button.
    controller->SwitchView(ViewId::Navigation);
    controller->FocusTab(TabId::Home);
    EXPECT_TRUE(Highlighted(TabId::Home));
    controller->FocusTab(TabId::Store);
    EXPECT_FALSE(Highlighted(TabId::Home));
    EXPECT_TRUE(Highlighted(TabId::Store));
}

TEST_F(KovaltMobileTest, ASecondControllerDestroysItsOwnObjectButStillStraps) {
    auto& second = scene.Root().AddChild("SecondCanvas");
    second.AddComponent<KovaltMobile>().platform = platform;
    second.AddChild("Probe").AddComponent<StrapProbe>(&calls, "second");
    // A Ref turns false once its object is destroyed, so the check after the frame never touches
    // the dead object.
    Ref<SceneObject> secondRef(second);
    StartUp();
    EXPECT_EQ(KovaltMobile::Instance(), controller);
    EXPECT_FALSE(secondRef);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "strap:second"), calls.end());
}

TEST_F(KovaltMobileTest, ALaterEntryWithTheSameIdReplacesTheEarlierOne) {
    auto& replacement = AddFullPanel(*shell.canvas, "ReplacementNavigation");
    replacement.SetActive(false);
    // This view comes after the scene's own navigation view in scene order, and the last one
    // registered under an id is the one SwitchView shows.
    replacement.AddComponent<RecordingView>(&calls).id = ViewId::Navigation;
    StartUp();
    controller->SwitchView(ViewId::Navigation);
    EXPECT_TRUE(replacement.ActiveSelf());
    EXPECT_FALSE(shell.navigationView->ActiveSelf());
}

TEST_F(KovaltMobileTest, SwitchingToWhatIsAlreadyShownDoesNothing) {
    auto& homeObject = shell.navigationView->AddChild("RecordingHome");
    homeObject.SetActive(false);
    auto& home = homeObject.AddComponent<RecordingTab>(&calls);
    home.tabId = TabId::Home;
    // A later view with the same id replaces the scene's navigation view.
    shell.navigationView->AddComponent<RecordingView>(&calls).id = ViewId::Navigation;
    auto& learn = AddWindow(ModeId::Learn);
    StartUp();
    calls.clear();

    // Each call is made twice, and only the first of each pair may leave a trace. The digits in
    // the log are ids, so "tab+2" is the home tab being shown and "tab-2" the same tab being
    // hidden.
    controller->SwitchView(ViewId::Navigation);
    controller->SwitchView(ViewId::Navigation);
    controller->FocusTab(TabId::Home);
    controller->FocusTab(TabId::Home);
    controller->LaunchMode(ModeId::Learn);
    controller->LaunchMode(ModeId::Learn);
    // The mode view hides the navigation view and with it the focused tab.
    EXPECT_EQ(calls, (Calls{"view+1", "tab+2", "view-1", "tab-2", "mode+0"}));
    EXPECT_TRUE(learn.isModeActive);
}

TEST_F(KovaltMobileTest, ClosingTheModeWhenNoneIsOpenChangesNothing) {
    auto& learn = AddWindow(ModeId::Learn);
    StartUp();
    calls.clear();
    // Setting the focus to Unassigned is how a mode is closed. With no mode open it must not even
    // hide the banner, which would show up in the log.
    controller->SetFocus(ModeId::Unassigned);
    EXPECT_TRUE(calls.empty());
    controller->SetFocus(ModeId::Learn);
    controller->SetFocus(ModeId::Unassigned);
    EXPECT_EQ(controller->activeMode, ModeId::Unassigned);
    EXPECT_FALSE(learn.isModeActive);
    EXPECT_FALSE(learn.Owner().ActiveSelf());
}

TEST_F(KovaltMobileTest, PracticeModesPlayWithoutBackgroundSoundAndClosingRestoresTheAmbientLoop) {
    AddWindow(ModeId::BattingCage);
    AddWindow(ModeId::Settings);
    AddWindow(ModeId::Battle);
    StartUp();
    controller->LaunchNavigationView(false);
    ASSERT_TRUE(controller->BackgroundSource.IsPlaying());

    // Settings is not a practice mode, so the ambient loop plays on. The batting cage is then
    // launched straight from it, without closing it first, and takes the clip away.
    controller->LaunchMode(ModeId::Settings);
    EXPECT_EQ(controller->activeViewId, ViewId::Mode);
    EXPECT_TRUE(controller->BackgroundSource.IsPlaying());

    controller->LaunchMode(ModeId::BattingCage);
    EXPECT_FALSE(controller->BackgroundSource.HasClip());

    // A battle brings its own music; leaving it puts the ambient loop back.
    controller->LaunchMode(ModeId::Battle);
    // Only the name of this clip matters, since ClipName is what tells it apart from the ambient
    // loop afterwards.
    auto battleMusic = std::make_shared<AudioClip>(AudioClip{"Battle_Music", 22050, 1, {0}});
    controller->BackgroundSource.SetClip(battleMusic);
    controller->BackgroundSource.Play();
    controller->SetFocus(ModeId::Unassigned);
    EXPECT_EQ(controller->BackgroundSource.ClipName(), "GameTime_Ambient");
    EXPECT_TRUE(controller->BackgroundSource.IsPlaying());
}

TEST_F(KovaltMobileTest, TheBannerShowsOnceReadyAndOnlyWhileTheWindowIsOpen) {
    AddWindow(ModeId::Learn);
    AddWindow(ModeId::Career);
    StartUp();
    controller->LaunchMode(ModeId::Learn);
    // One check on opening and one in each of the three frames make the 4 expected below. The next
    // frame finds the banner ready, sets its position and only then shows it.
    runner.Frames(3);
    EXPECT_EQ(ads.readyChecks, 4);  // at opening, then every 0.5 s
    ads.bannerReady = true;
    runner.Frame();
    EXPECT_EQ(calls.back(), "ads.ShowBanner:Banner");
    EXPECT_EQ(calls[calls.size() - 2], "ads.Position:BottomCenter");

    // This window closes before its banner was ever ready. Three more frames with a ready banner
    // would show it if the wait had survived the close, but the log holds only the closing itself.
    ads.bannerReady = false;
    controller->LaunchMode(ModeId::Career);
    calls.clear();
    controller->SetFocus(ModeId::Unassigned);
    ads.bannerReady = true;
    runner.Frames(3);
    EXPECT_EQ(calls, (Calls{"mode-2", "ads.HideBanner"}));
}

TEST_F(KovaltMobileTest, LaunchingTheNavigationViewAppliesStoredSwitchesAndShowsTheIdCardOnce) {
    AddWindow(ModeId::Learn);
    StartUp();
    // The two stored values differ in letter case on purpose: "FALSE" must still switch the
    // effects off and "True" must keep the background sound on.
    settings.SetString("sfxenabled", "FALSE");
    settings.SetString("backgroundsoundenabled", "True");
    controller->LaunchMode(ModeId::Learn);
    calls.clear();

    // The first launch closes the open window on its way to the navigation view. The second finds
    // none open, so it adds only one friend request and one banner hide, and the stored "idshown"
    // keeps the card from appearing again.
    controller->LaunchNavigationView(false);
    controller->LaunchNavigationView(false);
    EXPECT_FALSE(controller->SFXEnabled);
    EXPECT_TRUE(controller->AudioSource.Mute());
    EXPECT_FALSE(controller->BackgroundSource.Mute());
    EXPECT_EQ(controller->BackgroundSource.ClipName(), "GameTime_Ambient");
    EXPECT_EQ(IdCard().shown, 1);
    EXPECT_EQ(settings.GetInt("idshown"), 1);
    EXPECT_EQ(controller->activeMode, ModeId::Unassigned);
    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    // The closing window hides the banner, and so does the navigation view.
    EXPECT_EQ(calls, (Calls{"GetFriendInfo", "mode-0", "ads.HideBanner", "ads.HideBanner", "GetFriendInfo",
                            "ads.HideBanner"}));
    // The argument false means the launch does not follow a login, so there are no popups and no
    // season progress is asked for.
    EXPECT_EQ(Popups().shown, 0);
    EXPECT_TRUE(Progress().texts.empty());
}

TEST_F(KovaltMobileTest, LaunchingAfterLoginAsksForSeasonProgressAndShowsThePopups) {
    StartUp();
    controller->LaunchNavigationView(true);
    EXPECT_EQ(Popups().shown, 1);
    EXPECT_TRUE(Progress().texts.empty());  // the reply has not come yet
    // The fake service answers on a later frame, which is why the text is absent just after the
    // launch and present here.
    runner.Frame();
    EXPECT_EQ(Progress().texts, (std::vector<std::string>{"1:40:3"}));
}

TEST_F(KovaltMobileTest, ChangingTheBallTypeSendsOnlyADifferentValue) {
    StartUp();
    auto profile = PlayerProfile::Create();
    controller->SetBallType(BallType::Baseball);
    // The log is tested for being empty first, because back() on an empty vector is undefined.
    // Other entries are allowed, just not an update as the last one.
    EXPECT_TRUE(calls.empty() || calls.back() != "UpdateBallType");
    controller->SetBallType(BallType::Softball);
    EXPECT_EQ(profile->ActiveGameType, BallType::Softball);
    EXPECT_EQ(calls.back(), "UpdateBallType");
}

TEST_F(KovaltMobileTest, PlayerInfoRefreshAndTokenHandOver) {
    StartUp();
    int raised = 0;
    auto sub = controller->UpdatePlayerInfo().Subscribe([&](KovaltMobile& sender, const EventArgs&) {
        EXPECT_EQ(&sender, controller);
        ++raised;
    });
    controller->RefreshPlayerInfo();
    controller->DoTheThing("token-1");
    // Only the refresh raises the event. Handing over the token sends a request and leaves the
    // count at 1.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(calls.back(), "RegisterToken:token-1");
}

TEST_F(KovaltMobileTest, TheSeasonCountdownRefreshesOnTheFirstFrameAndThenOncePastAMinute) {
    StartUp();
    EXPECT_EQ(shell.giveawayTimer->text, "3 DAYS LEFT");
    EXPECT_EQ(shell.seasonPassTimer->text, "3 DAYS AND 12 HOURS");
    // The clock and the frame time are separate. Moving the clock 13 hours changes no text until
    // more than a minute of frames has passed; then noon on the 20th has become 01:00 on the 21st,
    // 2 days and 23 hours before the end at midnight starting the 24th.
    clock.Advance(hours{13});
    runner.RunSeconds(59.5);  // 60.0 s since the first refresh: not past the minute yet
    EXPECT_EQ(shell.seasonPassTimer->text, "3 DAYS AND 12 HOURS");
    runner.Frame();
    EXPECT_EQ(shell.seasonPassTimer->text, "2 DAYS AND 23 HOURS");

    // This is 30 hours after the end. Days and hours are both cut toward zero, which gives -1 days
    // and -6 hours, and the text is shown with its minus signs.
    clock.Set(Utc(2020, 9, 25, 6));
    runner.RunSeconds(61);
    EXPECT_EQ(shell.giveawayTimer->text, "-1 DAYS LEFT");
    EXPECT_EQ(shell.seasonPassTimer->text, "-1 DAYS AND -6 HOURS");
}

// The delta is measured from where the finger went down, in pixels. A negative x is a swipe to the
// left, which moves from Home toward Leaderboard; a swipe to the right moves toward Store.
struct SwipeCase {
    const char* name;
    TabId start;
    Vec2 delta;
    TabId expected;
};

class SwipeTest : public KovaltMobileTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, ASwipeStepsOneTabAtMost) {
    const SwipeCase& c = GetParam();
    StartUp();
    controller->LaunchNavigationView(false);
    // An Unassigned start leaves the controller as the launch left it, with no tab focused. A
    // swipe to the left then lands on Store, the first tab.
    if (c.start != TabId::Unassigned) controller->FocusTab(c.start);
    const Vec2 from{540, 900};
    runner.BeginTouch(from);
    // The frame between touch and move lets the controller see where the finger went down before
    // it sees it somewhere else.
    runner.Frame();
    runner.MoveTouch(from + c.delta);
    runner.Frame();
    EXPECT_EQ(controller->activeTabId, c.expected) << c.name;
    EXPECT_FALSE(controller->isDragging) << c.name;
    // Moving on with the same finger does not swipe again.
    runner.MoveTouch(from + c.delta * 3);
    runner.Frame();
    EXPECT_EQ(controller->activeTabId, c.expected) << c.name;
}

TEST_F(KovaltMobileTest, ASwipeThatBeginsOnACoverLeavesTheTabs) {
    StartUp();
    controller->LaunchNavigationView(false);
    controller->FocusTab(TabId::Home);
    auto& dim = shell.canvas->AddChild("Dim");
    // Anchors at both corners with a size of zero stretch the cover over the whole canvas, so the
    // touch at (540, 900) falls on it.
    dim.rect.anchorMin = {0, 0};
    dim.rect.anchorMax = {1, 1};
    dim.rect.size = {0, 0};
    dim.AddComponent<Image>();
    dim.AddComponent<TouchBlocker>();
    auto swipe = [this] {
        runner.BeginTouch({540, 900});
        runner.Frame();
        runner.MoveTouch({340, 900});
        runner.Frame();
        // Lifting the finger and running a frame ends this touch, so that the second call starts a
        // new swipe and does not continue the first.
        runner.EndTouch();
        runner.Frame();
    };
    swipe();
    EXPECT_EQ(controller->activeTabId, TabId::Home);
    // The same swipe works once the cover is inactive, which proves that the cover stopped it and
    // not the path of the finger.
    dim.SetActive(false);
    swipe();
    EXPECT_EQ(controller->activeTabId, TabId::Challenges);
}

// Store and Leaderboard are the two ends, where a swipe outward keeps the tab. The 121 pixel case
// is the shortest that counts; the test below holds at exactly 120.
INSTANTIATE_TEST_SUITE_P(
    Swipes, SwipeTest,
    ::testing::Values(SwipeCase{"left from home", TabId::Home, {-200, 0}, TabId::Challenges},
                      SwipeCase{"right from home", TabId::Home, {200, 10}, TabId::LockerRoom},
                      SwipeCase{"right at store", TabId::Store, {200, 0}, TabId::Store},
                      SwipeCase{"left at leaderboard", TabId::Leaderboard, {-200, 0}, TabId::Leaderboard},
                      SwipeCase{"left with none focused", TabId::Unassigned, {-200, 0}, TabId::Store},
                      SwipeCase{"121 pixels", TabId::Home, {-121, 0}, TabId::Challenges}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "left from
        // home" becomes "left_from_home". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.name;
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(KovaltMobileTest, ShortOrVerticalSwipesChangeNoTab) {
    StartUp();
    controller->LaunchNavigationView(false);
    controller->FocusTab(TabId::Home);
    const Vec2 from{540, 900};
    runner.BeginTouch(from);
    runner.Frame();
    runner.MoveTouch(from + Vec2{-120, 0});
    runner.Frame();
    EXPECT_TRUE(controller->isDragging);  // exactly 120: still following
    EXPECT_EQ(controller->activeTabId, TabId::Home);
    // This point is about 316 pixels from the start, well past the limit of 120, but only 100 of
    // them are sideways against 300 vertical.
    runner.MoveTouch(from + Vec2{-100, 300});
    runner.Frame();
    EXPECT_FALSE(controller->isDragging);  // long but mostly vertical: the drag ends
    EXPECT_EQ(controller->activeTabId, TabId::Home);
}

TEST_F(KovaltMobileTest, SwipesCountOnlyOnTheNavigationView) {
    AddWindow(ModeId::Learn);
    StartUp();
    controller->LaunchNavigationView(false);
    controller->FocusTab(TabId::Home);
    controller->LaunchMode(ModeId::Learn);
    runner.BeginTouch({540, 900});
    runner.Frame();
    runner.MoveTouch({200, 900});
    runner.Frame();
    // The swipe is 340 pixels to the left and would reach Challenges on the navigation view. The
    // focused tab is remembered while the mode covers it.
    EXPECT_EQ(controller->activeTabId, TabId::Home);
}

TEST_F(KovaltMobileTest, PushMessagingStartsOnlyWhenItsDependenciesAreAvailable) {
    StartUp();
    ASSERT_TRUE(push.done);
    // The check completes on another thread; the controller acts on the main thread.
    std::thread([done = push.done] { done(PushDependencyStatus::Available); }).join();
    EXPECT_FALSE(controller->isMessagingReady);
    runner.Frame();
    EXPECT_TRUE(controller->isMessagingReady);
    EXPECT_NE(controller->messagingManager, nullptr);
}

TEST_F(KovaltMobileTest, APushDependencyFailureIsLoggedAndMessagingStaysOff) {
    StartUp();
    // Startup may have logged lines of its own; clearing them leaves the failure's error as the
    // last line to look at.
    log::ClearRecentLines();
    push.done(PushDependencyStatus::UnavailableMissing);
    runner.Frame();
    EXPECT_FALSE(controller->isMessagingReady);
    EXPECT_EQ(controller->messagingManager, nullptr);
    auto lines = log::RecentLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, log::Level::Error);
    EXPECT_NE(lines.back().text.find("UnavailableMissing"), std::string::npos);
}

}  // namespace
}  // namespace kovalt
