#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/http/curl_web_client.h"
#include "tests/game/shell/sign_in_fixture.h"

extern char** environ;

// A new player signs up through the real screens against a running
// kovalt-server, logs out, and signs back in on a fresh device with the
// account number and key the identity card showed.
namespace kovalt {
namespace {

using namespace kovalt::testing;

// kovalt-server as a child process on a free loopback port, with its own
// data directory (database and self-signed certificate).
class RunningServer {
public:
    RunningServer() {
        char pattern[] = "/tmp/kovalt-e2e-XXXXXX";
        if (!mkdtemp(pattern)) return;
        dataDir_ = pattern;
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = KOVALT_SERVER_BINARY;
        std::string dataDir = dataDir_.string();
        std::vector<std::string> args{program, "--listen", "127.0.0.1:0", "--data-dir", dataDir, "--quiet"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            pid_ = -1;
            return;
        }
        // The server says where it listens and which certificate to trust, then keeps running.
        FILE* stream = fdopen(out[0], "r");
        char line[1024];
        std::regex listening(R"(listening on https://[^:]+:(\d+) \(certificate (.+)\))");
        while (stream && std::fgets(line, sizeof line, stream)) {
            std::smatch m;
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            if (std::regex_search(text, m, listening)) {
                port = std::stoi(m[1]);
                certificate = m[2];
                break;
            }
        }
        output_ = stream;
    }
    ~RunningServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (output_) std::fclose(output_);
        std::error_code ignored;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
    }
    bool Running() const { return pid_ > 0 && port > 0; }

    int port = 0;
    std::string certificate;

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    std::filesystem::path dataDir_;
};

// One device: a settings store, the real web client and the whole scene.
struct Device {
    Device(const RunningServer& server) : client(CurlWebClient::Options{server.certificate, 10}) {
        DBHelper::ResetForTests();
        DBHelper::Configure(client, settings, "https://localhost:" + std::to_string(server.port));
        runner.AddBeforeFrame([this](float) {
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
        bool acted = runner.Tap(path);
        runner.Frame();
        return acted;
    }
    void Type(const std::string& path, const std::string& text) {
        auto* field = scene.Find(path)->GetComponent<InputField>();
        field->SetText("");
        field->Type(text);
    }
    bool Shown(const std::string& path) { return scene.Find(path)->ActiveInHierarchy(); }
    KovaltMobile& Controller() { return *shell.controller; }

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
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        FriendCatalog::ResetForTests();
    }
    RunningServer server;
};

TEST_F(SignInEndToEndTest, SignUpLogOutAndSignInOnAFreshDeviceWithTheCardsCredentials) {
    ASSERT_TRUE(server.Running()) << "kovalt-server did not start";
    std::string accountNumber;
    std::string loginKey;
    {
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
    ASSERT_TRUE(CareerProfile::Instance());
}

}  // namespace
}  // namespace kovalt
