/*
 * Walks through the login view with a fake web service and checks what is shown, posted and
 * stored. Without stored credentials the view opens on the name form, which leads over the baller
 * and the game to a new account and then to its first sign-in. With a player number and key in the
 * settings before StartUp, the sign-in is sent by itself, and its answer decides between the
 * career request, the forms, the update panel and the retry panel. The login view stays active
 * until the career has arrived as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// Adds the steps of the new-account path to the sign-in fixture. They build on each other: the
// name form has to be passed before a baller can be picked.
class LoginViewTest : public SignInTest {
protected:
    // A fresh device at the name form.
    void FreshDevice() {
        // Nothing is stored, so no sign-in is tried and the name form comes up.
        StartUp();
        runner.Frame();
        ASSERT_TRUE(Shown(CREATE));
    }
    // The tap's result is not checked here; the tests look at which form is up afterwards.
    void EnterName(const std::string& name) {
        Type(std::string(CREATE) + "/Name", name);
        Tap(std::string(CREATE) + "/Next");
    }
    void PickBallerAndGoOn(int number) {
        // Frame and baller carry the same number, and that number returns in the id: picking 3
        // selects zz3-rookie-xb.
        Tap("Canvas/LoginView/ChooseBaller/Frame" + std::to_string(number) + "/Baller" + std::to_string(number));
        Tap("Canvas/LoginView/ChooseBaller/Next");
    }
};

TEST_F(LoginViewTest, FreshDeviceOffersTheCreateAccountFormAndSendsNothing) {
    FreshDevice();
    EXPECT_FALSE(Shown(SIGN_IN));
    EXPECT_FALSE(Shown("Canvas/LoginView/UpdateRequired"));
    EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 0u);
    ASSERT_TRUE(PlayerProfile::Instance());
}

TEST_F(LoginViewTest, NamesOfFourToTwentyCharactersAreAccepted) {
    // Lengths are taken from the name as typed, without trimming: two spaces, a letter and a space
    // make four characters and are accepted.
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {{"abc", false},
                 {"abcd", true},
                 {std::string(20, 'n'), true},
                 {std::string(21, 'n'), false},
                 {"  a ", true},
                 // What the web service refuses, the game refuses first.
                 {"Ace,Jr", false},
                 {"Ace:Jr", false},
                 {"Ace\tJr", false},
                 {"Ace\x7fJr", false},
                 {"Ace\xc2\x85Jr", false},  // NEL, a C1 control character
                 {"Ace\xc2\xa0Jr", true},   // a no-break space is a character like any other
                 // Characters, not bytes: three two-byte letters are too short, twenty are fine.
                 {"\xc3\x84\xc3\x96\xc3\x9c", false},
                 {[] {
                      // Twenty two-byte letters make 40 bytes. A limit counted in bytes would
                      // refuse this name.
                      std::string s;
                      for (int i = 0; i < 20; ++i) s += "\xc3\xa9";
                      return s;
                  }(),
                  true}};
    FreshDevice();
    // The names share one started view, and an accepted one leaves the name form, so each pass has
    // to restore it first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the name form with no message up.
        built.login.chooseBaller->Owner().SetActive(false);
        built.login.account->Owner().SetActive(true);
        Object(std::string(CREATE) + "/InvalidName").SetActive(false);

        EnterName(c.name);
        // Baller page, error message and account panel have to agree: exactly one side of the
        // choice may be visible.
        EXPECT_EQ(Shown("Canvas/LoginView/ChooseBaller"), c.accepted);
        EXPECT_EQ(Shown(std::string(CREATE) + "/InvalidName"), !c.accepted);
        EXPECT_EQ(Shown(ACCOUNT), !c.accepted);
        if (c.accepted) {
            // The name is kept exactly as typed, outer spaces included.
            EXPECT_EQ(PlayerProfile::Instance()->DisplayName, c.name);
        }
    }
}

TEST_F(LoginViewTest, GoingOnWithoutABallerShowsTheErrorAndOneTapIsEnough) {
    FreshDevice();
    EnterName("Slugger");
    Tap("Canvas/LoginView/ChooseBaller/Next");
    EXPECT_TRUE(Shown("Canvas/LoginView/ChooseBaller/Error"));
    EXPECT_FALSE(Shown("Canvas/LoginView/ChooseGame"));

    // After the error, one pick and one tap on Next are enough; the error needs no dismissal.
    PickBallerAndGoOn(3);
    EXPECT_TRUE(Shown("Canvas/LoginView/ChooseGame"));
    EXPECT_FALSE(Shown("Canvas/LoginView/ChooseBaller"));
    EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "zz3-rookie-xb");
}

TEST_F(LoginViewTest, FinishingWithoutAGameTapCreatesABaseballAccountAndSignsIn) {
    FreshDevice();
    EnterName("Slugger");
    PickBallerAndGoOn(2);
    // No game was tapped, so the account is created with game type 0, baseball.
    Tap("Canvas/LoginView/ChooseGame/Finish");

    ASSERT_EQ(CountPosted("/UserProfile/CreateAccount"), 1u);
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "user"), "Slugger");
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "gameType"), "0");
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "ballerId"), "zz2-rookie-xb");
    // With no age picked the request carries 0.
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "age"), "0");
    // The page is gone while the request is still out, so Finish cannot be tapped twice.
    EXPECT_FALSE(Shown("Canvas/LoginView/ChooseGame"));

    // The answer holds the account number and the key, joined by a colon. They are split and used
    // at once for the first sign-in: 42 as the user and fresh-key as the key.
    Reply("/UserProfile/CreateAccount", 200, "42:fresh-key");
    EXPECT_EQ(settings.GetInt("agesubmitted"), 1);
    ASSERT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 1u);
    EXPECT_EQ(Field("/UserAuthentication/TryBananaLogin", "userId"), "42");
    EXPECT_EQ(Field("/UserAuthentication/TryBananaLogin", "banana"), "fresh-key");
}

TEST_F(LoginViewTest, SoftballTapAndAgeChoiceTravelWithTheNewAccount) {
    FreshDevice();
    // The age is part of the name form, so it has to be chosen before EnterName moves on.
    Get<Dropdown>(std::string(CREATE) + "/Age").Choose(5);  // "--", "8", ... so index 5 is "12"
    EnterName("Pitcher");
    PickBallerAndGoOn(1);
    Tap("Canvas/LoginView/ChooseGame/Softball");
    Tap("Canvas/LoginView/ChooseGame/Finish");
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "gameType"), "1");
    EXPECT_EQ(Field("/UserProfile/CreateAccount", "age"), "12");
}

TEST_F(LoginViewTest, RefusedAccountBringsTheFormBackAndStillStoresAgeSubmitted) {
    FreshDevice();
    EnterName("Slugger");
    PickBallerAndGoOn(1);
    Tap("Canvas/LoginView/ChooseGame/Finish");
    Reply("/UserProfile/CreateAccount", 500, "");

    // The age flag is written after a failure too, unlike the key, which needs an account to
    // belong to.
    EXPECT_EQ(settings.GetInt("agesubmitted"), 1);
    EXPECT_FALSE(settings.HasKey("banana"));
    EXPECT_TRUE(Shown(CREATE));
    EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 0u);
    // The profile's choices are kept for the next try.
    EXPECT_EQ(PlayerProfile::Instance()->DisplayName, "Slugger");
    EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "zz1-rookie-xb");
}

TEST_F(LoginViewTest, AReturningPlayerWithoutAConnectionIsToldSoAndMayTryAgain) {
    settings.SetInt("playerId", 42);
    settings.SetString("banana", "stored-key");
    StartUp();
    // Stands for no answer at all, as opposed to an answer with an error status. Only the first
    // keeps the player away from the forms.
    Reply("/UserAuthentication/TryBananaLogin", std::nullopt);
    EXPECT_TRUE(Shown("Canvas/LoginView/NoConnection"));
    EXPECT_FALSE(Shown(ACCOUNT));  // not dropped onto the create form
    EXPECT_TRUE(settings.HasKey("banana"));

    // Retry sends the stored credentials again, which is why the key had to survive the failed
    // attempt.
    EXPECT_TRUE(Tap("Canvas/LoginView/NoConnection/Retry"));
    EXPECT_FALSE(Shown("Canvas/LoginView/NoConnection"));
    EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 2u);
    // Now the service has answered and refused, so the player gets the form after all.
    Reply("/UserAuthentication/TryBananaLogin", 401, "refused");
    EXPECT_TRUE(Shown(CREATE));
}

TEST_F(LoginViewTest, ARefusedSignInOnANewDeviceSaysSo) {
    StartUp();
    Tap("Canvas/LoginView/Account/CreateAccount/HaveAccount");
    Get<InputField>("Canvas/LoginView/Account/SignIn/AccountNumber").SetText("42");
    Get<InputField>("Canvas/LoginView/Account/SignIn/Key").SetText("wrong-key");
    Tap("Canvas/LoginView/Account/SignIn/Login");
    // The message waits for the service's answer; tapping Login alone does not bring it up.
    EXPECT_FALSE(Shown("Canvas/LoginView/Account/SignIn/Refused"));
    Reply("/UserAuthentication/TryBananaLogin", 401, "");
    EXPECT_TRUE(Shown("Canvas/LoginView/Account/SignIn/Refused"));
    EXPECT_FALSE(settings.HasKey("banana"));
}

// Any answer to the automatic sign-in that does not sign in offers the form.
struct UnsignedReply {
    // Becomes the suffix of the test's name, so it may hold letters and digits only and has to
    // differ between the entries.
    const char* name;
    int status;
    const char* body;
};

class StoredCredentialsTest : public LoginViewTest, public ::testing::WithParamInterface<UnsignedReply> {};

TEST_P(StoredCredentialsTest, ThatDoNotSignInOfferTheForm) {
    settings.SetInt("playerId", 42);
    settings.SetString("banana", "stored-key");
    StartUp();
    // While the automatic sign-in is under way the forms stay hidden, so a returning player does
    // not see them flash by.
    EXPECT_FALSE(Shown(ACCOUNT));
    EXPECT_EQ(Field("/UserAuthentication/TryBananaLogin", "banana"), "stored-key");

    Reply("/UserAuthentication/TryBananaLogin", GetParam().status, GetParam().body);
    EXPECT_TRUE(Shown(CREATE));
    EXPECT_FALSE(Shown("Canvas/LoginView/UpdateRequired"));
}

// The last entry shows that status 200 is not enough: the body has to be a profile as well. Status
// 400 is absent because it means an outdated client, which the next test covers.
INSTANTIATE_TEST_SUITE_P(Replies, StoredCredentialsTest,
                         ::testing::Values(UnsignedReply{"Refused", 401, "refused"},
                                           UnsignedReply{"ServerErrorWithAPage", 500,
                                                         "<html>Internal Server Error</html>"},
                                           UnsignedReply{"OkButNotAProfile", 200, "<html>down for maintenance</html>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginViewTest, OutdatedClientShowsOnlyTheUpdatePanelWithTheStorePage) {
    settings.SetInt("playerId", 42);
    settings.SetString("banana", "stored-key");
    StartUp();
    // This status is told apart from the 401 and 500 above: it asks for an update and offers no
    // form, since signing in again would not help.
    Reply("/UserAuthentication/TryBananaLogin", 400, "");

    EXPECT_TRUE(Shown("Canvas/LoginView/UpdateRequired"));
    EXPECT_FALSE(Shown(ACCOUNT));
    EXPECT_TRUE(Tap("Canvas/LoginView/UpdateRequired/Update"));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.test/app"});
}

TEST_F(LoginViewTest, SignInWithAnAccountNumberThatIsNotAnInt32SendsNothing) {
    FreshDevice();
    Tap(std::string(CREATE) + "/HaveAccount");
    ASSERT_TRUE(Shown(SIGN_IN));
    // A trailing letter, nothing, a leading space, a fraction, 2147483648, which is one above the
    // largest 32-bit integer, and hexadecimal notation. The count must stay at zero through the
    // whole loop.
    for (const char* number : {"12a", "", " 12", "1.5", "2147483648", "0x10"}) {
        Type(std::string(SIGN_IN) + "/AccountNumber", number);
        Type(std::string(SIGN_IN) + "/Key", "some-key");
        Tap(std::string(SIGN_IN) + "/Login");
        EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 0u) << number;
    }
    // The number is valid this time, so the empty key alone must hold the request back.
    Type(std::string(SIGN_IN) + "/AccountNumber", "77");
    Type(std::string(SIGN_IN) + "/Key", "");
    Tap(std::string(SIGN_IN) + "/Login");
    EXPECT_EQ(CountPosted("/UserAuthentication/TryBananaLogin"), 0u);
}

TEST_F(LoginViewTest, SuccessfulSignInStoresTheTypedCredentialsBeforeTheCareerLoads) {
    // An older pair is stored first, so the test can tell that the new one replaces it.
    settings.SetInt("playerId", 5);
    settings.SetString("banana", "old-key");
    StartUp();
    Reply("/UserAuthentication/TryBananaLogin", 401, "");
    Tap(std::string(CREATE) + "/HaveAccount");
    Type(std::string(SIGN_IN) + "/AccountNumber", "77");
    Type(std::string(SIGN_IN) + "/Key", "typed-key");
    Tap(std::string(SIGN_IN) + "/Login");
    EXPECT_EQ(Field("/UserAuthentication/TryBananaLogin", "userId"), "77");
    EXPECT_EQ(Field("/UserAuthentication/TryBananaLogin", "banana"), "typed-key");

    // Edited while the reply is on its way: the key that was checked is kept.
    Type(std::string(SIGN_IN) + "/Key", "typo");
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(77, "Returning", BallType::Baseball, 10));
    // The pair comes from the request that was sent and not from the fields, which by now read
    // differently.
    EXPECT_EQ(settings.GetInt("playerId"), 77);
    EXPECT_EQ(settings.GetString("banana"), "typed-key");
    EXPECT_TRUE(LogsMention("New Creds Set"));
    // The log may say that credentials were stored but must not contain the key.
    EXPECT_FALSE(LogsMention("typed-key"));
    EXPECT_EQ(Field("/UserProfile/GetCareerProfile", "userId"), "77");
    // Signed in, but the career is still missing. The move to the home tab waits for it.
    EXPECT_EQ(controller->activeViewId, ViewId::Login);

    Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::College));
    EXPECT_EQ(controller->activeViewId, ViewId::Navigation);
    EXPECT_EQ(controller->activeTabId, TabId::Home);
}

TEST_F(LoginViewTest, CareerNotDeliveredLeavesTheLoginView) {
    settings.SetInt("playerId", 42);
    settings.SetString("banana", "stored-key");
    StartUp();
    Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", BallType::Baseball, 0));
    // The sign-in worked and the career did not arrive. The player stays on the login view, but no
    // form appears, because the credentials were not refused.
    Reply("/UserProfile/GetCareerProfile", 500, "");
    EXPECT_EQ(controller->activeViewId, ViewId::Login);
    EXPECT_FALSE(Shown(ACCOUNT));
}

TEST_F(LoginViewTest, SignInOnARefusedSignInFormChangesNothing) {
    FreshDevice();
    Tap(std::string(CREATE) + "/HaveAccount");
    Type(std::string(SIGN_IN) + "/AccountNumber", "77");
    Type(std::string(SIGN_IN) + "/Key", "wrong");
    Tap(std::string(SIGN_IN) + "/Login");
    Reply("/UserAuthentication/TryBananaLogin", 401, "");
    // The player stays on the sign-in form instead of being sent back to the create form.
    EXPECT_TRUE(Shown(SIGN_IN));
    // A typed key is stored only after the service has accepted it.
    EXPECT_FALSE(settings.HasKey("banana"));
    EXPECT_EQ(CountPosted("/UserProfile/GetCareerProfile"), 0u);
}

TEST_F(LoginViewTest, PrivacyAndTermsLinksOpenTheirPages) {
    FreshDevice();
    Tap(std::string(CREATE) + "/Privacy");
    Tap(std::string(CREATE) + "/Terms");
    // The pages are recorded in the order of the taps, so mixed-up links would fail here too.
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://kovalt.test/privacy", "https://kovalt.test/terms"}));
}

}  // namespace
}  // namespace kovalt
