/*
 * Measures the batting cage's screens as laid out on a canvas of 1080 by 1920. The tests bring the
 * cage to its setup, play or result panel through the fixture, then compute rectangles and compare
 * them for size, position and overlap. The helpers take a state name, which appears in their
 * failure messages.
 */
#include <string>
#include <vector>

#include "platform/render/house_style.h"
#include "platform/scene/layout.h"
#include "tests/game/spawner/batting_cage_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// The comparisons are strict, so rectangles that merely touch are apart: one from x 0 with width
// 10 and one starting at x 10 give 10 < 10, which is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class BattingCageLayoutTest : public BattingCageFixture {
protected:
    ScreenRect RectOf(const SceneObject& object) const { return ComputeScreenRect(object, scene.CanvasSize()); }
    ScreenRect RectOf(const Component& component) const { return RectOf(component.Owner()); }

    // Every shown object with a picture, text or control, on the canvas.
    void ExpectShownObjectsOnCanvas(const std::string& state) {
        cage.window->Walk(false, [&](const SceneObject& object) {
            // Objects without components only group others and draw nothing, so their rectangles
            // do not matter. The spawn location is left out by name.
            if (object.Components().empty() || object.Name() == "SpawnLocation") return;
            ScreenRect r = RectOf(object);
            // Half a unit of slack on every side absorbs rounding in the layout arithmetic.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= 1080.5f && r.y + r.h <= 1920.5f)
                << state << ": " << object.Path() << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        });
    }

    // Shown texts are large enough to read on a phone.
    void ExpectReadableTexts(const std::string& state) {
        for (auto* text : cage.window->GetComponentsInChildren<Text>(false))
            EXPECT_GE(text->fontSize, 40) << state << ": " << text->Owner().Path();
    }

    // The banner and the back button, above every panel.
    std::vector<ScreenRect> TopOfScreen() const {
        ScreenRect banner = RectOf(*cage.window->FindChild("Banner"));
        ScreenRect back = RectOf(*cage.backButton);
        EXPECT_FALSE(Overlap(banner, back));
        return {banner, back};
    }

    // A template because the count rows and the result rows hold different row types; both map a
    // pitch to a component.
    template <typename Rows>
    void ExpectShownRowsApart(const Rows& rows, const std::vector<ScreenRect>& others, const std::string& state) {
        std::vector<ScreenRect> shown;
        for (auto& [pitch, row] : rows)
            if (row->Owner().ActiveInHierarchy()) shown.push_back(RectOf(*row));
        // Without this check a panel showing no rows would pass, as there would be nothing to
        // compare.
        ASSERT_FALSE(shown.empty()) << state;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a row with itself.
            for (std::size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(Overlap(shown[i], shown[j])) << state;
            for (auto& other : others) EXPECT_FALSE(Overlap(shown[i], other)) << state;
        }
    }
};

TEST_F(BattingCageLayoutTest, TheSetupListsEveryRowApartFromTheLevelAndStartControls) {
    // The top level has the longest list of pitches, which makes this the tightest fit for the
    // setup panel.
    Open(BallType::Baseball, BattingLevel::Majors);
    ChooseLevel("MAJOR LEAGUE");
    Step(1);  // the rows close up in the frame
    ExpectShownObjectsOnCanvas("setup");
    ExpectReadableTexts("setup");
    const auto top = TopOfScreen();
    std::vector<ScreenRect> controls{RectOf(*cage.levelList), RectOf(*cage.startButton),
                                     RectOf(*cage.setupPanel->FindChild("Title")),
                                     RectOf(*cage.setupPanel->FindChild("Difficulty"))};
    controls.insert(controls.end(), top.begin(), top.end());
    ExpectShownRowsApart(cage.countRows, controls, "setup");
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(controls[i], controls[j])) << i << " " << j;
    // The product is taken first and divided as a float, giving 1280; the button's top edge must
    // lie at or below that.
    EXPECT_GE(RectOf(*cage.startButton).y, 1920 * 2 / 3.0f) << "the start control is at the bottom";
    const ScreenRect start = RectOf(*cage.startButton);
    EXPECT_LE(start.y + start.h, 1920 - house::AD_BANNER_HEIGHT) << "the start control clears the ad banner";
}

TEST_F(BattingCageLayoutTest, LargeAnswerButtonsAtTheBottomAndTheFullSizeBallClearOfThem) {
    Open();
    Start();
    // The ball exists only from the throw on, and it is measured further down.
    StepToNextPitch();
    ExpectShownObjectsOnCanvas("play");
    ExpectReadableTexts("play");

    std::vector<ScreenRect> answers;
    for (auto& [pitch, button] : cage.play.answerButtons) {
        // The map holds the buttons of both sports, and the hidden set would distort the count and
        // the overlaps.
        if (!button->Owner().ActiveInHierarchy()) continue;
        ScreenRect r = RectOf(*button);
        EXPECT_GE(r.w, 400) << static_cast<int>(pitch);
        EXPECT_GE(r.h, 150) << static_cast<int>(pitch);
        EXPECT_GE(r.y, 1920 * 0.6f) << "answer buttons sit in the lower part";
        // Each button is compared with those already collected, which covers every pair once.
        for (auto& other : answers) EXPECT_FALSE(Overlap(r, other));
        answers.push_back(r);
    }
    EXPECT_EQ(answers.size(), 6u);

    // The ball at the end of its flight (60 times its starting size) is centred and clears the buttons.
    SceneObject& ball = *view->animator;
    // The final size is set by hand because the ball is removed when its flight ends. No frame is
    // run afterwards, so the flight cannot change the scale before it is measured.
    ball.rect.scale = cage.play.ballTemplate->rect.scale * SpawnerView::GROWTH;
    ScreenRect full = RectOf(ball);
    EXPECT_NEAR(full.x + full.w / 2, 540, 1);
    EXPECT_GE(full.w, 500);
    for (auto& answer : answers) EXPECT_FALSE(Overlap(full, answer));
    EXPECT_FALSE(Overlap(full, RectOf(*cage.tracker)));
    for (auto& top : TopOfScreen()) EXPECT_FALSE(Overlap(full, top));
}

TEST_F(BattingCageLayoutTest, TheResultRowsAreApartFromThePractiseAgainControl) {
    Open(BallType::Softball, BattingLevel::Majors);
    ChooseLevel("OLYMPIC");
    // A single pitch keeps the run short while the level still shows its rows.
    for (PitchKey pitch : SoftballPitchOrder()) SetCount(pitch, pitch == PitchKey::SBRiseball ? 1 : 0);
    Start();
    // Ten seconds. The countdown of 180 frames and the 90-frame answer window leave 330 for the
    // flight.
    Step(600);
    ASSERT_TRUE(cage.resultPanel->ActiveSelf());
    ExpectShownObjectsOnCanvas("result");
    ExpectReadableTexts("result");
    auto controls = TopOfScreen();
    controls.push_back(RectOf(*cage.practiceAgainButton));
    controls.push_back(RectOf(*cage.resultPanel->FindChild("Title")));
    ExpectShownRowsApart(cage.resultRows, controls, "result");
}

TEST_F(BattingCageLayoutTest, ResultRowsCloseUpOverThePitchesNotThrownAndSayHowManyWere) {
    // Little League throws three baseball types; the slider is not one of them.
    Open();
    SetCount(PitchKey::BB2Seam, 2);
    SetCount(PitchKey::BB4Seam, 0);
    SetCount(PitchKey::BB4SeamChangeup, 1);
    Start();
    // Unanswered, the three pitches need 180 for the countdown, 36 + 36 + 42 of flight, three
    // windows of 90 and two breaks of 180, so 924 frames in all.
    Step(1500);
    ASSERT_TRUE(cage.resultPanel->ActiveSelf());
    std::vector<ScreenRect> shown;
    // Goes through the pitches in their listed order, so neighbours in the vector are neighbours
    // on the screen.
    for (PitchKey pitch : BaseballPitchOrder()) {
        auto* row = cage.resultRows.at(pitch);
        if (row->Owner().ActiveInHierarchy()) shown.push_back(RectOf(*row));
    }
    ASSERT_EQ(shown.size(), 3u);
    // One row under the other, a card's gap apart, with no hole where the slider's row would be.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].y - (shown[i - 1].y + shown[i - 1].h), 16, 0.5f) << i;
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB2Seam)->ThrownText->text, "OF 2");
    // A pitch of the level that was set to none keeps its row; the level decides which rows
    // appear, not the count.
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB4Seam)->ThrownText->text, "OF 0");
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB4SeamChangeup)->ThrownText->text, "OF 1");
}

}  // namespace
}  // namespace kovalt
