#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/player_session.h"

// A new player's first session, through the screens of the real game against
// a real kovalt-server: sign up, the home tab, a short batting cage practice
// with right and wrong answers, its results, back home; screenshots on the way.
// The same flow runs headless (virtual clock) and in a window under Xvfb.
namespace kovalt::e2e {
namespace {

const std::string kCage = "Canvas/ModeView/BattingCage";
const std::string kBall = kCage + "/PlayPanel/SpawnLocation/Ball";
const std::string kLearn = "Canvas/ModeView/Learn";

class FirstSession : public PlayerSession {
protected:
    void PracticeInTheBattingCage() {
        DrivenGame& g = *game_;
        g.Do("tap text \"BATTING CAGE\"");
        ASSERT_TRUE(g.Until(kCage + "/SetupPanel"));
        if (g.IsShown(kCage + "/ClearModalButton")) g.Tap(kCage + "/ClearModalButton");
        const std::string counts = kCage + "/SetupPanel/Counts/Baseball/";
        for (const char* pitch : {"BB2Seam", "BB4Seam", "BB4SeamChangeup"})
            g.Do("choose " + counts + pitch + "/Count 1");
        Shot("batting-cage");
        g.Tap(kCage + "/SetupPanel/StartButton");

        // Three pitches, one of each: the second is answered wrong.
        std::string wrongPitch;
        std::set<std::string> rightPitches;
        for (int pitch = 0; pitch < 3; ++pitch) {
            std::string thrown = NextPitch(kBall);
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
            UntilBallGone(kBall);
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
        // A pitch button where a finger would touch it, before the tips cover it.
        const std::string other =
            kLearn + (game == "bb" ? "/PitchButtons/Baseball/BBSlider" : "/PitchButtons/Softball/SBDropball");
        auto rect = g.Shown(other)[other].value("rect", nlohmann::json::array({0, 0, 0, 0}));
        const std::string at = std::to_string(rect[0].get<int>() + rect[2].get<int>() / 2) + " " +
                               std::to_string(rect[1].get<int>() + rect[3].get<int>() / 2);
        const std::string studying = Text(kLearn + "/PitchLabel");
        g.Tap(kLearn + "/InfoButton");
        ASSERT_TRUE(g.IsShown(kLearn + "/InfoModal/Card/VisualTip"));
        // The tips' cover takes the touch: the pitch behind it is not chosen.
        g.Do("touch begin " + at);
        g.Frames(1);
        g.Do("touch end " + at);
        g.Frames(3);
        EXPECT_EQ(Text(kLearn + "/PitchLabel"), studying);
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
