/*
 * Runs the sign-up and sign-in screens over the real web client against a server process started
 * for the test. Each Device owns a settings store, a client and a scene, and pumps the client
 * before every frame, so replies arrive only while frames run. DBHelper, the profiles and the
 * friend catalog are shared by the whole process, so only one Device may be in use at a time and
 * the state is reset around it. The account number and key read from the first device's card are
 * all that the test carries over to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/http/curl_web_client.h"
#include "tests/game/shell/sign_in_fixture.h"
#include "tests/support/server_process.h"

// A new player signs up through the real screens against a running
// kovalt-server, logs out, and signs back in on a fresh device with the
// account number and key the identity card showed.
namespace kovalt {
namespace {

using namespace kovalt::testing;

// One device: a settings store, the real web client and the whole scene.
struct Device {
    Device(const ServerProcess& server) : client(CurlWebClient::Options{server.Certificate(), 10}) {
        // DBHelper is shared by the process, so the previous device's client and settings are
        // dropped before this one's are set. This happens before the scene is built and its first
        // frames run.
        DBHelper::ResetForTests();
        DBHelper::Configure(client, settings, server.Root());
        runner.AddBeforeFrame([this](float) {
            // Waiting for activity before polling gives the server real time to answer between
            // frames.
            client.WaitForActivity(5);
            client.Poll();
        });
        platform.settings = &settings;
        platform.ads = &ads;
        platform.push = &push;
        platform.clock = &clock;
        platform.requests = &requests;
        platform.assets = &assets;
        services.pictures = &pictures;
        services.links = &links;
        shell = BuildShellScene(scene, platform);
        built = BuildSignInShellScene(shell, services);
        runner.Frame();
        runner.Frame();
    }
    // Frames until the condition holds; the server answers in real time.
    bool Until(const std::function<bool()>& condition) { return runner.RunUntil(condition, 3000); }
    bool Tap(const std::string& path) {
        // The result is taken before the extra frame, which lets the effects of the tap reach the
        // scene.
        bool acted = runner.Tap(path);
        runner.Frame();
        return acted;
    }
    void Type(const std::string& path, const std::string& text) {
        auto* field = scene.Find(path)->GetComponent<InputField>();
        // Emptied first, so text already in the field cannot mix with the new.
        field->SetText("");
        field->Type(text);
    }
    bool Shown(const std::string& path) { return scene.Find(path)->ActiveInHierarchy(); }
    KovaltMobile& Controller() { return *shell.controller; }

    // The order of the members matters. They are destroyed from last to first, so the scene goes
    // before the stores and fakes it points to, and calls exists before the fakes that record into
    // it.
    MemorySettingsStore settings;
    CurlWebClient client;
    Calls calls;
    FakeAds ads{calls};
    FakePush push;
    SettableClock clock{TimePoint{}};
    DBHelperShellRequests requests;
    FakeAssets assets{calls};
    FakePictures pictures;
    RecordingLinks links;
    KovaltMobile::Platform platform;
    ScreenServices services;
    Scene scene;
    HeadlessRunner runner{scene};
    ShellScene shell;
    SignInShellScene built;
};

class SignInEndToEndTest : public ::testing::Test {
protected:
    SignInEndToEndTest() {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        FriendCatalog::ResetForTests();
    }
    ~SignInEndToEndTest() override {
        // Runs while the server member is still alive, and drops DBHelper's hold on a client that
        // went away with its device.
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        FriendCatalog::ResetForTests();
    }
    ServerProcess server{KOVALT_SERVER_BINARY};
};

TEST_F(SignInEndToEndTest, SignUpLogOutAndSignInOnAFreshDeviceWithTheCardsCredentials) {
    ASSERT_TRUE(server.Running()) << server.StartError();
    std::string accountNumber;
    std::string loginKey;
    {
        // The inner scope destroys this device before the second is built, as on a phone that is
        // put away.
        Device phone(server);
        ASSERT_TRUE(phone.Shown("Canvas/LoginView/Account/CreateAccount"));
        phone.Type("Canvas/LoginView/Account/CreateAccount/Name", "Rookie Fan");
        phone.Tap("Canvas/LoginView/Account/CreateAccount/Next");
        phone.Tap("Canvas/LoginView/ChooseBaller/Frame2/Baller2");
        phone.Tap("Canvas/LoginView/ChooseBaller/Next");
        phone.Tap("Canvas/LoginView/ChooseGame/Softball");
        phone.Tap("Canvas/LoginView/ChooseGame/Finish");
        ASSERT_TRUE(phone.Until([&] { return phone.Controller().activeViewId == ViewId::Navigation; }));
        EXPECT_EQ(phone.Controller().activeTabId, TabId::Home);

        ASSERT_TRUE(phone.Shown("Canvas/Prompts/IdCard"));
        // Read from the card on the screen, so the second sign-in uses exactly what a player could
        // have written down.
        accountNumber = phone.built.prompts.idCard->IdText->text;
        loginKey = phone.built.prompts.idCard->RecoverKeyText->text;
        EXPECT_NE(accountNumber, "0");
        EXPECT_FALSE(loginKey.empty());
        EXPECT_EQ(PlayerProfile::Instance()->DisplayName, "Rookie Fan");
        EXPECT_EQ(PlayerProfile::Instance()->ActiveGameType, BallType::Softball);
        EXPECT_EQ(PlayerProfile::Instance()->SelectedBallerId, "zz2-rookie-xb");
        phone.Tap("Canvas/Prompts/IdCard/Card/Close");

        phone.Controller().LaunchMode(ModeId::Settings);
        phone.runner.Frame();
        phone.Tap("Canvas/ModeView/Settings/Logout");
        EXPECT_TRUE(phone.settings.Keys().empty());
        EXPECT_TRUE(phone.Shown("Canvas/LoginView/Account/CreateAccount"));
    }

    // The profiles outlive the first device. Without this reset, the name and game checked at the
    // end could be left over from the sign-up instead of coming from the server.
    PlayerProfile::ResetForTests();
    CareerProfile::ResetForTests();
    Device other(server);
    other.Tap("Canvas/LoginView/Account/CreateAccount/HaveAccount");
    other.Type("Canvas/LoginView/Account/SignIn/AccountNumber", accountNumber);
    other.Type("Canvas/LoginView/Account/SignIn/Key", loginKey);
    other.Tap("Canvas/LoginView/Account/SignIn/Login");
    ASSERT_TRUE(other.Until([&] { return other.Controller().activeViewId == ViewId::Navigation; }));
    EXPECT_EQ(std::to_string(other.settings.GetInt("playerId")), accountNumber);
    EXPECT_EQ(other.settings.GetString("banana"), loginKey);
    EXPECT_EQ(PlayerProfile::Instance()->DisplayName, "Rookie Fan");
    EXPECT_EQ(PlayerProfile::Instance()->ActiveGameType, BallType::Softball);
    // The career was reset above, so an instance here means that signing in fetched it.
    ASSERT_TRUE(CareerProfile::Instance());
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace kovalt
