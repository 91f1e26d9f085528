/*
 * Exercises the settings window inside the running shell, from the sound switches and the choice
 * of game to friends, the identity card and logout. Most tests sign in a returning player, launch
 * the settings mode and tap buttons by their scene path. They then compare three places that have
 * to agree: the stored settings, the live controller and profile, and what the screen shows.
 * Server requests are recorded, and a test that needs an answer gives it with Reply, so the order
 * of taps and replies matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class SettingsModeTest : public SignInTest {
protected:
    // The mode is launched only after sign-in, and the frame lets the window appear. A failed
    // ASSERT here returns from this helper but not from the calling test.
    void OpenSettings(BallType game = BallType::Baseball) {
        SignInReturningPlayer(game);
        controller->LaunchMode(ModeId::Settings);
        runner.Frame();
        ASSERT_TRUE(Shown(SETTINGS));
    }
    std::string Path(const std::string& name) const { return std::string(SETTINGS) + "/" + name; }
    // Reaches the window object directly instead of by path, so it also works while the window is
    // hidden.
    SettingsMode& Window() { return *built.settings.settingsMode; }
};

TEST_F(SettingsModeTest, WithoutStoredSwitchesSoundStaysOn) {
    OpenSettings();
    EXPECT_TRUE(Window().sfxToggle->IsOn());
    EXPECT_TRUE(Window().backgroundToggle->IsOn());
    EXPECT_TRUE(controller->SFXEnabled);
    EXPECT_FALSE(controller->AudioSource.Mute());
    EXPECT_FALSE(controller->BackgroundSource.Mute());
    // Opening the window must not write the default back: a missing key means on and stays
    // missing.
    EXPECT_FALSE(settings.HasKey("sfxenabled"));
}

TEST_F(SettingsModeTest, SwitchingSoundOffIsStoredAppliedAtOnceAndKeptAtTheNextLaunch) {
    // Pointers to members let one loop check both switches, each against its own key, sound
    // channel and flag. For the first case, controller->*c.flag is controller->SFXEnabled.
    struct Case {
        const char* toggle;
        const char* key;
        SoundChannel KovaltMobile::*channel;
        bool KovaltMobile::*flag;
    } cases[] = {
        {"SoundEffects", "sfxenabled", &KovaltMobile::AudioSource, &KovaltMobile::SFXEnabled},
        {"Music", "backgroundsoundenabled", &KovaltMobile::BackgroundSource, &KovaltMobile::BackgroundSoundEnabled}};
    OpenSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(Tap(Path(c.toggle)));
        EXPECT_EQ(settings.GetString(c.key), "False");
        EXPECT_FALSE(controller->*c.flag);
        EXPECT_TRUE((controller->*c.channel).Mute());

        // Whatever the live state, the next launch goes by the stored switch.
        controller->*c.flag = true;
        (controller->*c.channel).SetMute(false);
        Tap(Path("Back"));
        EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
        EXPECT_TRUE((controller->*c.channel).Mute());

        // Opened again to read the toggle afresh, which also leaves the window open for the next
        // case to tap in.
        controller->LaunchMode(ModeId::Settings);
        runner.Frame();
        EXPECT_FALSE(Get<Toggle>(Path(c.toggle)).IsOn());
    }
}

TEST_F(SettingsModeTest, StoredSwitchesShowOnTheToggles) {
    // Case must not matter when a switch is read: "false" counts as off and "TRUE" as on, while
    // the window itself writes "False".
    settings.SetString("sfxenabled", "false");
    settings.SetString("backgroundsoundenabled", "TRUE");
    OpenSettings();
    EXPECT_FALSE(Window().sfxToggle->IsOn());
    EXPECT_TRUE(Window().backgroundToggle->IsOn());
}

TEST_F(SettingsModeTest, TappingTheGameAlreadyPlayedSendsNothing) {
    OpenSettings(BallType::Baseball);
    // Signing in and opening the window have already posted requests, so the test compares counts
    // before and after the tap instead of expecting zero.
    std::size_t before = client.Requests().size();
    Tap(Path("Baseball"));
    EXPECT_EQ(client.Requests().size(), before);
    EXPECT_TRUE(Shown(Path("Baseball/Selected")));
    EXPECT_FALSE(Shown(Path("Softball/Selected")));
}

TEST_F(SettingsModeTest, SwitchingToSoftballSendsTheGameThenAsksForTheSoftballCareer) {
    OpenSettings(BallType::Baseball);
    std::size_t before = client.Requests().size();
    Tap(Path("Softball"));
    auto paths = Posted();
    // Exactly two new requests, in this order. If sign-in left five, they are paths[5] and
    // paths[6]. No reply is given in this test, so the profile and the selected mark checked below
    // change without waiting for the server.
    ASSERT_EQ(paths.size(), before + 2);
    EXPECT_EQ(paths[before], "/UserProfile/UpdateGameMode");
    EXPECT_EQ(paths[before + 1], "/UserProfile/GetCareerProfile");
    // Softball goes out as 1 in both requests, though the field is called ballType in one and
    // league in the other.
    EXPECT_EQ(Field("/UserProfile/UpdateGameMode", "ballType"), "1");
    EXPECT_EQ(Field("/UserProfile/GetCareerProfile", "league"), "1");
    EXPECT_EQ(PlayerProfile::Instance()->ActiveGameType, BallType::Softball);
    EXPECT_TRUE(Shown(Path("Softball/Selected")));
    EXPECT_FALSE(Shown(Path("Baseball/Selected")));
    // The parentheses around Color keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(Get<Text>(Path("Softball/Label")).color, (Color{1.0f, 200.0f / 255.0f, 8.0f / 255.0f, 1.0f}));
}

TEST_F(SettingsModeTest, CardFollowsProfileUpdatesEvenWhileHidden) {
    SignInReturningPlayer();
    // The settings mode has not been launched, so the texts below were filled by the profile
    // update at sign-in and not by opening the window.
    ASSERT_FALSE(Shown(SETTINGS));
    EXPECT_EQ(Window().displayName->text, "Slugger");
    EXPECT_EQ(Window().userId->text, "42");
    EXPECT_EQ(Window().baller->SpriteName(), "zz1-rookie-xb");
}

TEST_F(SettingsModeTest, LeavingTheWindowRemovesItsButtonActions) {
    OpenSettings();
    Tap(Path("Back"));
    // Actions left behind would be joined by new ones at the next opening, and one tap would then
    // act more than once.
    EXPECT_EQ(Get<kovalt::Button>(Path("Back")).onClick.Count(), 0u);
    EXPECT_EQ(Get<kovalt::Button>(Path("Softball")).onClick.Count(), 0u);
    EXPECT_FALSE(Shown(SETTINGS));
}

TEST_F(SettingsModeTest, LockerRoomShortcutLeavesTheModeAndSettingsOpenAgainAfterwards) {
    OpenSettings();
    Tap(Path("LockerRoom"));
    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    EXPECT_EQ(controller->activeTabId, TabId::LockerRoom);
    EXPECT_FALSE(Shown(SETTINGS));

    controller->FocusTab(TabId::Home);
    // Opening the window again from the Home button shows that the shortcut really ended the mode
    // and left nothing to block a second launch.
    EXPECT_TRUE(Tap(std::string(HOME_BUTTONS) + "/Settings"));
    EXPECT_TRUE(Shown(SETTINGS));
}

TEST_F(SettingsModeTest, TheFriendsListOpensOnTheWindowAndAddsThere) {
    OpenSettings();
    // The friends are answered before the list is opened, so the row has to be there as soon as
    // the list shows.
    Reply("/UserProfile/GetFriendDisplays", 200, FriendCatalog{{{3, "Catcher", "zz2-rookie-xb"}}}.ToJson());
    const std::string list = Path("FriendsList");
    EXPECT_FALSE(Shown(list));
    ASSERT_TRUE(Tap(Path("Friends")));
    ASSERT_TRUE(Shown(list));
    EXPECT_TRUE(Shown(list + "/Rows/FriendRow"));
    Type(list + "/Number", "7");
    ASSERT_TRUE(Tap(list + "/Add"));
    EXPECT_EQ(Field("/UserProfile/AddFriend", "friendId"), "7");
    Reply("/UserProfile/AddFriend", 200);
    // Adding a friend makes the list ask for the friends again, so this second reply brings both
    // the old friend 3 and the new friend 7.
    Reply("/UserProfile/GetFriendDisplays", 200,
          FriendCatalog{{{3, "Catcher", "zz2-rookie-xb"}, {7, "Closer", "zz4-rookie-xb"}}}.ToJson());
    EXPECT_EQ(Get<Text>(list + "/Status").text, "FRIEND ADDED");
    ASSERT_TRUE(Tap(Path("FriendsClose")));
    EXPECT_FALSE(Shown(list));
}

TEST_F(SettingsModeTest, CardButtonShowsTheIdentityCard) {
    OpenSettings();
    // The card is already up after this sign-in, because idshown was not stored. It is closed
    // first so that its next appearance can only come from the button.
    Tap("Canvas/Prompts/IdCard/Card/Close");
    ASSERT_FALSE(Shown("Canvas/Prompts/IdCard"));
    Tap(Path("IdCard"));
    EXPECT_TRUE(Shown("Canvas/Prompts/IdCard"));
    EXPECT_EQ(built.prompts.idCard->RecoverKeyText->text, "stored-key");
}

TEST_F(SettingsModeTest, LogoutErasesTheDeviceAndTheNextSignUpBringsThePromptsBack) {
    // With the three prompts marked as answered, the card stays away at this sign-in. Logout has
    // to erase these marks too, or the next player would never be asked.
    settings.SetInt("agesubmitted", 1);
    settings.SetInt("emailsubmitted", 1);
    settings.SetInt("idshown", 1);
    settings.SetString("sfxenabled", "False");
    OpenSettings();
    ASSERT_FALSE(Shown("Canvas/Prompts/IdCard"));
    Tap(Path("Logout"));
    // Nothing may survive, the sound switch included, not just the account and its key.
    EXPECT_TRUE(settings.Keys().empty());
    EXPECT_EQ(controller->activeViewId, ViewId::Login);
    EXPECT_TRUE(Shown(CREATE));
    runner.Frame();

    SignUpNewcomer();

    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    EXPECT_TRUE(Shown("Canvas/Prompts/IdCard"));
    // The newcomer is account 43, while the returning player was 42, so a leftover number would
    // show here.
    EXPECT_EQ(built.prompts.idCard->IdText->text, "43");
    EXPECT_TRUE(Shown("Canvas/Prompts/EmailPopup"));
    // The account reply already answered the age.
    EXPECT_FALSE(Shown("Canvas/Prompts/AgePopup"));
}

// A shared phone: one player signs up, plays and logs out; the next one finds
// every screen as a new player does.
TEST_F(SettingsModeTest, AfterALogoutNothingOfThePlayerIsLeftOnAnyScreen) {
    // Starts without a stored account, so the first player goes through the sign-up screens and
    // leaves traces on each of them.
    StartUp();
    runner.Frame();
    // The first player tries the sign-in form before signing up.
    ASSERT_TRUE(Tap(std::string(CREATE) + "/HaveAccount"));
    // Account 41 is typed but never used to log in; the account created below is 43. Text left in
    // this form can therefore only come from the typing.
    Type(std::string(SIGN_IN) + "/AccountNumber", "41");
    Type(std::string(SIGN_IN) + "/Key", "old-key");
    ASSERT_TRUE(Tap(std::string(SIGN_IN) + "/Back"));
    Type(std::string(CREATE) + "/Name", "DoubleTap");
    ASSERT_TRUE(Tap(std::string(CREATE) + "/Next"));
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseBaller/Frame2/Baller2"));
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseBaller/Next"));
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseGame/Softball"));
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseGame/Finish"));
    // The reply holds the new account number and its key, separated by a colon. The login request
    // that follows is answered next, then the career request.
    Reply("/UserProfile/CreateAccount", 200, "43:first-key");
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(43, "DoubleTap", BallType::Softball, 0));
    Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::LittleLeague));
    // The email prompt is deliberately still open when the first player logs out, so logout has to
    // take it down.
    ASSERT_TRUE(Shown("Canvas/Prompts/EmailPopup"));

    controller->LaunchMode(ModeId::Settings);
    ASSERT_TRUE(Tap(Path("Logout")));

    // No prompt of the first player over the login screen, empty forms.
    EXPECT_TRUE(Shown(CREATE));
    for (const char* prompt : {"EmailPopup", "AgePopup", "IdCard"})
        EXPECT_FALSE(Shown(std::string(PROMPTS) + "/" + prompt)) << prompt;
    EXPECT_EQ(controller->activeMode, ModeId::Unassigned);
    EXPECT_EQ(controller->activeTabId, TabId::Unassigned);
    EXPECT_EQ(Get<InputField>(std::string(CREATE) + "/Name").Text(), "");
    ASSERT_TRUE(Tap(std::string(CREATE) + "/HaveAccount"));
    EXPECT_EQ(Get<InputField>(std::string(SIGN_IN) + "/AccountNumber").Text(), "");
    EXPECT_EQ(Get<InputField>(std::string(SIGN_IN) + "/Key").Text(), "");
    ASSERT_TRUE(Tap(std::string(SIGN_IN) + "/Login"));
    // The one login counted is the first player's own. Tapping Login with both fields empty must
    // not post a second.
    EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 1u) << "nothing to sign in with";
    EXPECT_EQ(controller->activeViewId, ViewId::Login);
    ASSERT_TRUE(Tap(std::string(SIGN_IN) + "/Back"));

    // The second player's own name, baller and game, nothing of the first's.
    Type(std::string(CREATE) + "/Name", "SecondAcct");
    EXPECT_EQ(Get<InputField>(std::string(CREATE) + "/Name").Text(), "SecondAcct");
    ASSERT_TRUE(Tap(std::string(CREATE) + "/Next"));
    // Next is tapped before any choice: if the first player's baller were still selected, the
    // screen would move on instead of showing the error.
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseBaller/Next"));
    EXPECT_TRUE(Shown("Canvas/LoginView/ChooseBaller/Error")) << "no baller chosen yet";
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseBaller/Frame1/Baller1"));
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseBaller/Next"));
    // Finish is tapped without choosing a game. The first player chose softball, which is 1, so
    // the 0 expected below shows that the choice went back to baseball.
    ASSERT_TRUE(Tap("Canvas/LoginView/ChooseGame/Finish"));
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "user"), "SecondAcct");
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "gameType"), "0");
    // The baller sent must be the picture on the button just tapped, in Frame1, and not the first
    // player's from Frame2.
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "ballerId"),
              Get<Image>("Canvas/LoginView/ChooseBaller/Frame1/Baller1").SpriteName());
}

}  // namespace
}  // namespace kovalt
