#pragma once

#include <string>
#include <vector>

#include "tests/e2e/player_session.h"

// A player in the career window of the real game: answers each pitch by the
// ball it sees (right or wrong on purpose) and climbs the ladder level by
// level through the setup and result screens.
namespace kovalt::e2e {

class CareerPlayer : public PlayerSession {
protected:
    static inline const std::string kCareer = "Canvas/ModeView/Career";
    static inline const std::string kBall = kCareer + "/PlayPanel/SpawnLocation/Ball";
    static inline const std::string kAnswers = kCareer + "/PlayPanel/AnswerButtons/Baseball/";
    static inline const std::string kResult = kCareer + "/ResultPanel";
    static inline const std::string kAd = "Canvas/HouseAds/Card";
    static inline const std::string kHudSeeds = "Canvas/NavigationView/Hud/SeedBox/Seeds";

    std::string Text(const std::string& path) { return game_->Text(path); }

    void Answer(bool right) {
        const std::string pitch = NextPitch(kBall);
        ASSERT_FALSE(pitch.empty()) << "no pitch came";
        const std::string wrong = pitch == "BB2Seam" ? "BB4Seam" : "BB2Seam";
        game_->Do("tap " + kAnswers + (right ? pitch : wrong));
        UntilBallGone(kBall);
    }
    // One answer a letter: H a hit, S a strike.
    void Play(const std::string& answers) {
        for (char answer : answers) {
            Answer(answer == 'H');
            if (HasFatalFailure()) return;
        }
    }
    void UntilSetup(const std::string& level) {
        ASSERT_TRUE(game_->Until(kCareer + "/SetupPanel")) << "no setup screen";
        EXPECT_EQ(Text(kCareer + "/Scoreboard/League"), level);
    }
    void WatchTheAd(const std::string& shot) {
        ASSERT_TRUE(game_->Until(kAd, 60, 1)) << "the ad did not show";
        Shot(shot);
        game_->Frames(320);
        EXPECT_FALSE(game_->IsShown(kAd));
    }

    // A first visit from the home tab to the setup screen of the top level,
    // five hits a level; `shots` takes the pictures of the way.
    void ClimbToTheTopLevel(bool shots = false) {
        DrivenGame& g = *game_;
        g.Do("tap text \"CAREER\"");
        ASSERT_TRUE(g.Until(kCareer + "/InstructionsModal")) << "no first-visit instructions";
        if (shots) Shot("career-instructions");
        g.Tap(kCareer + "/ClearModalButton");
        UntilSetup("LITTLE LEAGUE");
        if (shots) Shot("career-setup");
        const std::vector<std::string> next{"HIGHSCHOOL", "COLLEGE", "MINOR LEAGUE", "MAJOR LEAGUE"};
        for (std::size_t level = 0; level < next.size(); ++level) {
            g.Tap(kCareer + "/SetupPanel/StartButton");
            if (level == 0 && shots) {
                NextPitch(kBall);
                Shot("career-pitch");
            }
            Play("HHHHH");
            if (HasFatalFailure()) return;
            ASSERT_TRUE(g.Until(kResult)) << "no result after five hits";
            const std::string expected =
                level + 1 < next.size() ? "YOU'VE ADVANCED TO " + next[level] + "!" : "WELCOME TO THE MAJOR LEAGUES!";
            EXPECT_EQ(Text(kResult + "/Card/ResultText"), expected);
            if (level == 0 && shots) {
                g.Frames(90);  // the pass's moment settles
                Shot("career-level-passed");
            }
            g.Tap(kResult + "/Card/ContinueButton");
            UntilSetup(next[level]);
            if (HasFatalFailure()) return;
        }
    }

    // The seeds the heads-up bar shows once they have counted up; -1 for none.
    long long ShownSeeds() {
        game_->Frames(180);
        const std::string seeds = Text(kHudSeeds);
        return seeds.empty() ? -1 : std::stoll(seeds);
    }
    // The seeds shown once they read `expected`, or once the wait is over: the
    // profile that brings them comes from the service in its own time.
    long long SeedsOnceAt(long long expected) {
        long long shown = ShownSeeds();
        for (int wait = 0; wait < 20 && shown != expected; ++wait) shown = ShownSeeds();
        return shown;
    }
};

}  // namespace kovalt::e2e
