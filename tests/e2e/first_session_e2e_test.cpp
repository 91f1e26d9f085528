#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/driven_game.h"
#include "tests/e2e/screenshot_check.h"
#include "tests/support/server_process.h"

// A new player's first session, through the screens of the real game against
// a real kovalt-server: sign up, the home tab, a short batting cage practice
// with right and wrong answers, its results, back home; screenshots on the way.
// The same flow runs headless (virtual clock) and in a window under Xvfb.
namespace kovalt::e2e {
namespace {

const std::string kCage = "Canvas/ModeView/BattingCage";
const std::string kBall = kCage + "/PlayPanel/SpawnLocation/Ball";
const std::string kLearn = "Canvas/ModeView/Learn";

class FirstSession : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kovalt-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "server");
        testing::ServerOptions options;
        options.dataDir = dir_ / "server";
        options.extraArgs = {"--quiet"};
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

    void Start(std::vector<std::string> mode) {
        std::vector<std::string> args{KOVALT_BINARY};
        args.insert(args.end(), mode.begin(), mode.end());
        for (const std::string& a : std::vector<std::string>{"--drive", "--seed", "5", "--data-dir", (dir_ / "device").string(), "--service-root",
                              server_->Root(), "--ca-file", server_->Certificate()})
            args.push_back(a);
        game_ = std::make_unique<DrivenGame>(args, (dir_ / "game.log").string());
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

    void CloseStartPrompts() {
        DrivenGame& g = *game_;
        for (int i = 0; i < 10; ++i) {
            auto prompts = g.Shown("Canvas/Prompts");
            if (prompts.count("Canvas/Prompts/IdCard/Card/Close")) {
                g.Tap("Canvas/Prompts/IdCard/Card/Close");
            } else if (prompts.count("Canvas/Prompts/EmailPopup/Card/Submit")) {
                g.Do("type Canvas/Prompts/EmailPopup/Card/Email fan@example.com");
                g.Do("type Canvas/Prompts/EmailPopup/Card/ConfirmEmail fan@example.com");
                g.Tap("Canvas/Prompts/EmailPopup/Card/Submit");
            } else {
                break;
            }
            g.Frames(30);
        }
        EXPECT_FALSE(g.IsShown("Canvas/Prompts/IdCard"));
        EXPECT_FALSE(g.IsShown("Canvas/Prompts/EmailPopup"));
        Shot("home");
    }

    // Waits for the next ball; its animation names the pitch, as its answer button does.
    std::string NextPitch() {
        for (int i = 0; i < 3000; ++i) {
            auto ball = game_->Shown(kBall);
            if (ball.count(kBall) && ball[kBall].contains("animation")) {
                std::string animation = ball[kBall]["animation"];
                return animation.substr(animation.rfind('/') + 1);
            }
            game_->Frames(1);
        }
        return {};
    }
    void UntilBallGone() {
        for (int i = 0; i < 3000 && game_->IsShown(kBall); ++i) game_->Frames(1);
    }

    void PracticeInTheBattingCage() {
        DrivenGame& g = *game_;
        g.Do("tap text \"BATTING CAGE\"");
        ASSERT_TRUE(g.Until(kCage + "/SetupPanel"));
        if (g.IsShown(kCage + "/ClearModalButton")) g.Tap(kCage + "/ClearModalButton");
        const std::string counts = kCage + "/SetupPanel/Counts/Baseball/";
        for (const char* pitch : {"BB2Seam", "BB4Seam", "BB4SeamChangeup"}) g.Do("choose " + counts + pitch + "/Count 1");
        Shot("batting-cage");
        g.Tap(kCage + "/SetupPanel/StartButton");

        // Three pitches, one of each: the second is answered wrong.
        std::string wrongPitch;
        std::set<std::string> rightPitches;
        for (int pitch = 0; pitch < 3; ++pitch) {
            std::string thrown = NextPitch();
            ASSERT_FALSE(thrown.empty()) << "pitch " << pitch << " never came";
            if (pitch == 0) Shot("pitch");
            std::string answer = thrown;
            if (pitch == 1) {
                answer = thrown == "BBSlider" ? "BBCurveball" : "BBSlider";
                wrongPitch = thrown;
            } else {
                rightPitches.insert(thrown);
            }
            g.Do("tap " + kCage + "/PlayPanel/AnswerButtons/Baseball/" + answer);
            UntilBallGone();
        }

        ASSERT_TRUE(g.Until(kCage + "/ResultPanel"));
        auto results = g.Shown(kCage + "/ResultPanel/Results");
        auto hits = [&](const std::string& pitch) {
            return results[kCage + "/ResultPanel/Results/Baseball/" + pitch + "/Hits"].value("text", "?");
        };
        EXPECT_EQ(hits(wrongPitch), "0") << wrongPitch;
        for (auto& pitch : rightPitches) EXPECT_EQ(hits(pitch), "1") << pitch;
        Shot("batting-cage-results");
        g.Tap(kCage + "/BackButton");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
        EXPECT_FALSE(g.IsShown(kCage));
    }

    std::string Text(const std::string& path) { return game_->Shown(path)[path].value("text", ""); }

    // A finger drawn across the ball, as a player swipes.
    void Swipe(int dx) {
        DrivenGame& g = *game_;
        g.Do("touch begin 540 900");
        g.Frames(2);
        g.Do("touch move " + std::to_string(540 + dx / 2) + " 900");
        g.Frames(2);
        g.Do("touch move " + std::to_string(540 + dx) + " 900");
        g.Frames(2);
        g.Do("touch end " + std::to_string(540 + dx) + " 900");
        g.Frames(3);
    }

    // Learn mode from home: the first visit's instructions, then every pitch
    // of the player's game by swiping across the row, both hands and the tips.
    void StudyInLearnMode(const std::string& game, bool firstVisit) {
        DrivenGame& g = *game_;
        g.Do("tap text LEARN");
        ASSERT_TRUE(g.Until(kLearn + "/PitchGrid"));
        g.Frames(15);  // the screen fades in
        EXPECT_EQ(g.Shown(kLearn + "/Banner")[kLearn + "/Banner"].value("sprite", ""), "learn-banner-" + game);
        EXPECT_EQ(g.IsShown(kLearn + "/InstructionModal"), firstVisit);
        if (firstVisit) {
            Shot("learn-instructions");
            g.Tap(kLearn + "/ModalCloseButton");
            EXPECT_FALSE(g.IsShown(kLearn + "/InstructionModal"));
        }
        EXPECT_EQ(Text(kLearn + "/PitchLabel"), "4 SEAM FASTBALL");
        Shot("learn-" + game);
        // The row starts on its second pitch: one step back, then to its end.
        Swipe(300);
        std::set<std::string> studied{Text(kLearn + "/PitchLabel")};
        for (int step = 0; step < 6; ++step) {
            Swipe(-300);
            studied.insert(Text(kLearn + "/PitchLabel"));
        }
        EXPECT_EQ(studied.size(), 6u) << "every pitch of the row";
        g.Tap(kLearn + "/LeftHandButton");
        g.Tap(kLearn + "/InfoButton");
        ASSERT_TRUE(g.IsShown(kLearn + "/InfoModal/Card/VisualTip"));
        EXPECT_FALSE(Text(kLearn + "/InfoModal/Card/BattleTip").empty());
        Shot("learn-tips-" + game);
        g.Tap(kLearn + "/ModalCloseButton");
        EXPECT_FALSE(g.IsShown(kLearn + "/InfoModal"));
        g.Tap(kLearn + "/BackButton");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
    }

    void SwitchToSoftball() {
        DrivenGame& g = *game_;
        g.Do("tap text SETTINGS");
        ASSERT_TRUE(g.Until("Canvas/ModeView/Settings/Softball"));
        g.Tap("Canvas/ModeView/Settings/Softball");
        g.Frames(30);
        g.Tap("Canvas/ModeView/Settings/Back");
        ASSERT_TRUE(g.Until("Canvas/NavigationView/Tabs/Home"));
    }

    void PlayFirstSession() {
        SignUp();
        if (HasFatalFailure()) return;
        CloseStartPrompts();
        StudyInLearnMode("bb", true);
        if (HasFatalFailure()) return;
        PracticeInTheBattingCage();
        if (HasFatalFailure()) return;
        SwitchToSoftball();
        if (HasFatalFailure()) return;
        StudyInLearnMode("sb", false);
        if (HasFatalFailure()) return;
        // Bad commands are answered and the game goes on.
        EXPECT_EQ(game_->Send("throw a curveball").value("ok", true), false);
        EXPECT_EQ(game_->Send("frames 1").value("ok", false), true);
        EXPECT_EQ(game_->Quit(), 0) << "see " << (dir_ / "game.log");
    }

    std::filesystem::path dir_;
    std::filesystem::path shots_;
    std::unique_ptr<testing::ServerProcess> server_;
    std::unique_ptr<DrivenGame> game_;
};

TEST_F(FirstSession, HeadlessOnAVirtualClock) {
    Start({"--headless"});
    PlayFirstSession();
}

TEST_F(FirstSession, InAWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: this case runs under xvfb-run";
    Start({"--window", "540x960"});
    PlayFirstSession();
}

}  // namespace
}  // namespace kovalt::e2e
