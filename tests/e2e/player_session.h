#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/driven_game.h"
#include "tests/e2e/screenshot_check.h"
#include "tests/support/server_process.h"

// A player's session with the real game under its driver, against a real
// kovalt-server on a throwaway database: the account made through the
// screens, the start-up prompts closed, screenshots checked for content.
namespace kovalt::e2e {

class PlayerSession : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kovalt-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "server");
        testing::ServerOptions options;
        options.dataDir = dir_ / "server";
        options.extraArgs = {"--quiet"};
        options.extraArgs.insert(options.extraArgs.end(), serverArgs_.begin(), serverArgs_.end());
        server_ = std::make_unique<testing::ServerProcess>(KOVALT_SERVER_BINARY, options);
        ASSERT_TRUE(server_->Running()) << server_->StartError();
        const char* shots = std::getenv("KOVALT_SCREENSHOT_DIR");
        shots_ = shots && *shots ? std::filesystem::path(shots) : dir_ / "shots";
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        game_.reset();
        server_.reset();
        std::error_code ignored;
        if (!HasFailure()) std::filesystem::remove_all(dir_, ignored);
    }

    // The game on a device of its own: `device` names its data directory and its log.
    void Start(std::vector<std::string> mode, const std::string& device = "device") {
        std::vector<std::string> args{KOVALT_BINARY};
        args.insert(args.end(), mode.begin(), mode.end());
        for (const std::string& a :
             std::vector<std::string>{"--drive", "--seed", "5", "--data-dir", (dir_ / device).string(),
                                      "--service-root", server_->Root(), "--ca-file", server_->Certificate()})
            args.push_back(a);
        const std::string log = device == "device" ? "game.log" : device + ".log";
        game_ = std::make_unique<DrivenGame>(args, (dir_ / log).string());
        ASSERT_TRUE(game_->Started());
    }

    // A screenshot of the screen now, which must show something: several colours.
    void Shot(const std::string& name) { TakeShot(*game_, shots_ / (name + ".png")); }

    void SignUp() {
        DrivenGame& g = *game_;
        ASSERT_TRUE(g.Until("Canvas/LoginView/Account/CreateAccount"));
        Shot("login");
        g.Do("type Canvas/LoginView/Account/CreateAccount/Name \"Rookie Fan\"");
        g.Tap("Canvas/LoginView/Account/CreateAccount/Next");
        ASSERT_TRUE(g.Until("Canvas/LoginView/ChooseBaller"));
        g.Tap("Canvas/LoginView/ChooseBaller/Frame2/Baller2");
        Shot("choose-baller");
        g.Tap("Canvas/LoginView/ChooseBaller/Next");
        ASSERT_TRUE(g.Until("Canvas/LoginView/ChooseGame"));
        g.Tap("Canvas/LoginView/ChooseGame/Baseball");
        Shot("choose-game");
        g.Tap("Canvas/LoginView/ChooseGame/Finish");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home")) << "the account was not created";
        auto hud = g.Shown("Canvas/NavigationView/Hud");
        EXPECT_EQ(hud["Canvas/NavigationView/Hud/Profile/Name"].value("text", ""), "Rookie Fan");
        ASSERT_TRUE(g.Until("Canvas/Prompts/IdCard/Card/Close"));
        Shot("player-card");
        // The login key is on the card for the player's eyes, never in what the driver prints.
        auto settings = g.Do("settings")["settings"];
        EXPECT_EQ(settings.value("banana", ""), "********");
        EXPECT_GT(settings.value("playerId", 0), 0);
        auto card = g.Shown("Canvas/Prompts/IdCard/Card");
        EXPECT_EQ(card["Canvas/Prompts/IdCard/Card/Key"].value("text", ""), "********");
    }

    // Signs in with what the player card says, as on a device the player has not used before.
    void SignIn(const std::string& accountNumber, const std::string& loginKey) {
        DrivenGame& g = *game_;
        const std::string signIn = "Canvas/LoginView/Account/SignIn/";
        ASSERT_TRUE(g.Until("Canvas/LoginView/Account/CreateAccount/HaveAccount"));
        g.Tap("Canvas/LoginView/Account/CreateAccount/HaveAccount");
        ASSERT_TRUE(g.Until(signIn + "AccountNumber"));
        g.Do("type " + signIn + "AccountNumber " + accountNumber);
        g.Do("type " + signIn + "Key " + loginKey);
        g.Tap(signIn + "Login");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home")) << "the sign-in was refused";
    }

    void CloseStartPrompts() {
        DrivenGame& g = *game_;
        for (int i = 0; i < 10; ++i) {
            // A prompt that just opened is still scaling in: its controls move under a tap.
            g.Frames(12);
            auto prompts = g.Shown("Canvas/Prompts");
            // The one on top first: the card, the age an account has not given yet, the e-mail.
            if (prompts.count("Canvas/Prompts/IdCard/Card/Close")) {
                g.Tap("Canvas/Prompts/IdCard/Card/Close");
            } else if (prompts.count("Canvas/Prompts/AgePopup/Card/Submit")) {
                g.Do("choose Canvas/Prompts/AgePopup/Card/Age 30");
                g.Tap("Canvas/Prompts/AgePopup/Card/Submit");
            } else if (prompts.count("Canvas/Prompts/EmailPopup/Card/Submit")) {
                g.Do("type Canvas/Prompts/EmailPopup/Card/Email fan@example.com");
                g.Do("type Canvas/Prompts/EmailPopup/Card/ConfirmEmail fan@example.com");
                g.Tap("Canvas/Prompts/EmailPopup/Card/Submit");
            } else {
                break;
            }
            g.Frames(30);
        }
        EXPECT_FALSE(g.IsShown("Canvas/Prompts/AgePopup"));
        EXPECT_FALSE(g.IsShown("Canvas/Prompts/IdCard"));
        EXPECT_FALSE(g.IsShown("Canvas/Prompts/EmailPopup"));
        Shot("home");
    }

    // Waits for the next ball; its animation names the pitch, as its answer button does.
    std::string NextPitch(const std::string& ballPath) {
        for (int i = 0; i < 3000; ++i) {
            auto ball = game_->Shown(ballPath);
            if (ball.count(ballPath) && ball[ballPath].contains("animation")) {
                std::string animation = ball[ballPath]["animation"];
                return animation.substr(animation.rfind('/') + 1);
            }
            game_->Frames(1);
        }
        return {};
    }
    void UntilBallGone(const std::string& ballPath) {
        for (int i = 0; i < 3000 && game_->IsShown(ballPath); ++i) game_->Frames(1);
    }

    // Further flags of the server, set by a test's constructor.
    std::vector<std::string> serverArgs_;
    std::filesystem::path dir_;
    std::filesystem::path shots_;
    std::unique_ptr<testing::ServerProcess> server_;
    std::unique_ptr<DrivenGame> game_;
};

}  // namespace kovalt::e2e
