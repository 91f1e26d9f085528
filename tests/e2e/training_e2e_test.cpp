#include <map>
#include <string>

#include "tests/e2e/player_session.h"
#include "tests/e2e/service_account.h"

// A batting cage run with known right and wrong answers, each named a known
// number of frames after its release, through the real game against a real
// kovalt-server; then the "My training" screen shows those figures, and so
// does a second device signed in to the same account, which has no log of
// its own: the player types the card's number and key on both.
namespace kovalt::e2e {
namespace {

const std::string kCage = "Canvas/ModeView/BattingCage";
const std::string kBall = kCage + "/PlayPanel/SpawnLocation/Ball";
const std::string kTraining = "Canvas/ModeView/Training";
// The tap lands in the frame after these, so each answer comes 30 frames (0.50 s) after its release.
constexpr int kFramesBeforeTap = 29;

struct Figures {
    std::string right, time, beforeRight;
    bool operator==(const Figures&) const = default;
};
void PrintTo(const Figures& f, std::ostream* os) { *os << f.right << " " << f.time << " " << f.beforeRight; }

class TrainingSession : public PlayerSession {
protected:
    std::string Text(const std::string& path) { return game_->Shown(path)[path].value("text", ""); }

    // Three two-seamers named right; three four-seamers named right once and
    // taken for the changeup twice.
    void PlayTheCage() {
        DrivenGame& g = *game_;
        g.Do("tap text \"BATTING CAGE\"");
        ASSERT_TRUE(g.Until(kCage + "/SetupPanel"));
        if (g.IsShown(kCage + "/ClearModalButton")) g.Tap(kCage + "/ClearModalButton");
        const std::string counts = kCage + "/SetupPanel/Counts/Baseball/";
        g.Do("choose " + counts + "BB2Seam/Count 3");
        g.Do("choose " + counts + "BB4Seam/Count 3");
        g.Do("choose " + counts + "BB4SeamChangeup/Count 0");
        g.Tap(kCage + "/SetupPanel/StartButton");
        int fourSeamers = 0;
        for (int pitch = 0; pitch < 6; ++pitch) {
            const std::string thrown = NextPitch(kBall);
            ASSERT_TRUE(thrown == "BB2Seam" || thrown == "BB4Seam") << "pitch " << pitch << ": " << thrown;
            g.Frames(kFramesBeforeTap);
            const bool wrong = thrown == "BB4Seam" && ++fourSeamers > 1;
            g.Do("tap " + kCage + "/PlayPanel/AnswerButtons/Baseball/" + (wrong ? "BB4SeamChangeup" : thrown));
            UntilBallGone(kBall);
        }
        ASSERT_TRUE(g.Until(kCage + "/ResultPanel"));
    }

    // The screen once the service's answer is in.
    std::map<std::string, Figures> TrainingFigures() {
        DrivenGame& g = *game_;
        EXPECT_TRUE(g.Until(kTraining + "/Pitches"));
        for (int i = 0; i < 600 && !Text(kTraining + "/Status").empty(); ++i) g.Frames(2);
        EXPECT_EQ(Text(kTraining + "/Status"), "");
        std::map<std::string, Figures> byPitch;
        auto shown = g.Shown(kTraining + "/Pitches");
        for (int row = 0; row < 6; ++row) {
            const std::string path = kTraining + "/Pitches/Row" + std::to_string(row) + "/";
            auto text = [&](const std::string& name) { return shown[path + name].value("text", "?"); };
            byPitch[text("Name")] = {text("RecentRight"), text("RecentTime"), text("BeforeRight")};
        }
        return byPitch;
    }

    void ExpectTheRun() {
        auto figures = TrainingFigures();
        const std::string time = "0.50 s";  // 30 frames at 60 a second
        EXPECT_EQ(figures["2 SEAM FB"], (Figures{"100%", time, "\xE2\x80\x93"}));
        EXPECT_EQ(figures["4 SEAM FB"], (Figures{"33%", time, "\xE2\x80\x93"}));
        EXPECT_EQ(figures["SLIDER"], (Figures{"\xE2\x80\x93", "\xE2\x80\x93", "\xE2\x80\x93"}));
        EXPECT_EQ(Text(kTraining + "/Advice/Sentence"), "Work on the 4 SEAM FASTBALL: named right 1 of 3 times (33%).");
        // Rows are the pitches thrown, columns the pitches named, both in the tables' order.
        auto column = [&](const std::string& label) {
            for (int c = 0; c < 6; ++c)
                if (Text(kTraining + "/Confusion/Column" + std::to_string(c)) == label) return std::to_string(c);
            ADD_FAILURE() << "no column " << label;
            return std::string("?");
        };
        EXPECT_EQ(Text(kTraining + "/Confusion/Row1"), "4 SEAM FB");
        EXPECT_EQ(Text(kTraining + "/Confusion/Cell1" + column("4C") + "/Count"), "2") << "taken for the changeup";
        EXPECT_EQ(Text(kTraining + "/Confusion/Cell11/Count"), "1");
        EXPECT_EQ(Text(kTraining + "/Confusion/Cell00/Count"), "3");
        EXPECT_EQ(Text(kTraining + "/Days/Total"), "6 PITCHES JUDGED");
        game_->Frames(20);  // the screen's fade
        auto audit = game_->Do("audit");
        int findings = 0;
        for (auto& [kind, count] : audit["counts"].items()) findings += count.get<int>();
        EXPECT_EQ(findings, 0) << audit.dump();
    }
};

TEST_F(TrainingSession, TheCagesAnswersShowOnMyTrainingHereAndOnAnotherDevice) {
    const Credentials card = CreateAccount(*server_, "Training Fan");
    ASSERT_FALSE(card.loginKey.empty());
    Start({"--headless"});
    ASSERT_NO_FATAL_FAILURE(SignIn(card.accountNumber, card.loginKey));
    CloseStartPrompts();
    ASSERT_NO_FATAL_FAILURE(PlayTheCage());
    game_->Tap(kCage + "/ResultPanel/MyTrainingButton");
    ExpectTheRun();
    Shot("my-training");
    game_->Tap(kTraining + "/BackButton");
    ASSERT_TRUE(game_->Until("Canvas/NavigationView/Tabs/Home"));
    EXPECT_EQ(game_->Quit(), 0);

    // A device the player has not used before, with no training log of its own.
    Start({"--headless"}, "second");
    ASSERT_NO_FATAL_FAILURE(SignIn(card.accountNumber, card.loginKey));
    CloseStartPrompts();
    game_->Do("tap text LEADERS");
    game_->Tap("Canvas/NavigationView/Tabs/Leaderboard/SpareButtonSlot/MyTrainingButton");
    ExpectTheRun();
    EXPECT_EQ(game_->Quit(), 0);
}

}  // namespace
}  // namespace kovalt::e2e
