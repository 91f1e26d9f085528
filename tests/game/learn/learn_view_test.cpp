/*
 * Drives learn mode on the real shell scene without a display: taps and swipes go through a
 * headless frame loop, and the tests read back the view's fields, texts, sprites and cell
 * positions. The fixture clears the profile, sets the data directory, builds the shell and then
 * the learn scene on top of it; Open or OpenFirstVisit launches the mode and Close leaves it by
 * the back button. The profile and the data directory root are process-wide, so the fixture sets
 * up both before building. Ball type has to be set before the launch, because the opening pitch
 * and the banner are expected to follow it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/learn_scene.h"
#include "app/scene/shell_scene.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_catalog.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_info.h"
#include "game/core/pitch_names.h"
#include "game/core/ui_pvp.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/shell/shell_fakes.h"

namespace kovalt {
namespace {

// Knows a single clip and returns null for any other name. The first test reads that clip's name
// back from the shell's background source, so the name here and the one expected there have to
// stay equal.
class LearnAssets : public ShellAssets {
public:
    void LoadEverywhereBundles() override {}
    AudioClipRef GetAmbientClip(std::string_view name) override { return name == jazz->name ? jazz : nullptr; }
    std::shared_ptr<AudioClip> jazz = std::make_shared<AudioClip>(AudioClip{"Home_Ambient", 22050, 1, {0, 1}});
};

// The shell and learn mode on the real scene, with the asset packages the
// build made; touches and taps arrive through the frame loop.
class LearnViewTest : public ::testing::Test {
protected:
    LearnViewTest() {
        // Cleared before the scenes are built, so that a profile left by an earlier test in this
        // process cannot reach them.
        PlayerProfile::ResetForTests();
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
        // The platform keeps plain pointers to members of this fixture, and both are filled in
        // before the shell is built from it.
        platform.settings = &settings;
        platform.assets = &assets;
        shell = BuildShellScene(scene, platform);
        learn = BuildLearnScene(shell);
        view = learn.view;
        // One frame runs before the test body, so a test starts from a scene that has already
        // ticked.
        runner.Frame();
    }
    // This body runs before the members are destroyed, so the profile is dropped while the scene
    // still exists.
    ~LearnViewTest() override { PlayerProfile::ResetForTests(); }

    // A player who has been here before: the first visit's instructions, which
    // cover the screen, stay away.
    void Open(BallType type = BallType::Baseball) {
        // The same value that a first visit stores once it has shown the instructions.
        settings.SetString(LearnView::INSTRUCTIONS_KEY, "true");
        OpenFirstVisit(type);
    }
    void OpenFirstVisit(BallType type = BallType::Baseball) {
        // An existing profile is kept, so a test that opens learn mode twice changes the ball type
        // of one player instead of starting with a new one.
        if (!PlayerProfile::Instance()) PlayerProfile::SetInstance(PlayerProfile::Create());
        PlayerProfile::Instance()->ActiveGameType = type;
        shell.controller->LaunchMode(ModeId::Learn);
        runner.Frame();
    }
    void Close() {
        // A failed ASSERT returns from this helper only; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(Tap(*learn.backButton));
        runner.Frame();
    }

    // Goes by the control's scene path rather than calling its handler, so a control that cannot
    // be tapped makes the test fail. The result has to be checked by the caller.
    bool Tap(Component& control) { return runner.Tap(control.Owner().Path()); }

    // A finger put down on the ball, moved by (dx, dy) over a few frames, and lifted.
    void Swipe(float dx, float dy) {
        const Vec2 from{540, 900};
        runner.BeginTouch(from);
        runner.Frame();
        // The distance is split into quarters. For dx = -121 the finger stands at -30.25, -60.5,
        // -90.75 and -121, so a threshold of 120 is passed in the last step only.
        for (int step = 1; step <= 4; ++step) {
            runner.MoveTouch(from + Vec2{dx, dy} * (static_cast<float>(step) / 4));
            runner.Frame();
        }
        // The lift gets a frame of its own, so the next Swipe counts as a new touch.
        runner.EndTouch();
        runner.Frame();
    }

    std::string Label() const { return view->pitchLabel->text; }
    // The grid cell the origin icon stands on, or -1.
    int OriginCell() const {
        // Positions are compared exactly, without a tolerance: the icon must take over a cell's
        // position, and one that merely comes near it gives -1.
        const Vec2 at = view->pitchOrigin->Owner().rect.position;
        for (int cell = 0; cell < 25; ++cell)
            if (learn.cells[static_cast<std::size_t>(cell)]->rect.position == at) return cell;
        return -1;
    }
    // The hand buttons show the selection by swapping the sprite on their own object, so the name
    // tells which hand is chosen.
    std::string HandSprite(Button* button) const { return button->Owner().GetComponent<Image>()->SpriteName(); }

    // Declaration order matters: members are destroyed in reverse, so the runner and the scene go
    // before the platform, the assets and the settings they were built with.
    MemorySettingsStore settings;
    LearnAssets assets;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene, 1.0f / 60};
    ShellScene shell;
    LearnScene learn;
    // Not owned; it points at the view inside the scene and is set once the learn scene is built.
    LearnView* view = nullptr;
};

// Nothing is tapped here, so these are the defaults of an opening. They are read from several
// outputs, since label, grid, animation, hand sprites and underline could each fall out of step
// with the selected key.
TEST_F(LearnViewTest, BaseballOpensOnTheFourSeamForTheRightHandWithItsOriginOnTheCentreCell) {
    Open();
    EXPECT_EQ(view->pitchKey, PitchKey::BB4Seam);
    EXPECT_EQ(Label(), "4 SEAM FASTBALL");
    EXPECT_EQ(view->selectedHand, PitchHand::Right);
    EXPECT_EQ(OriginCell(), 12);
    EXPECT_EQ(view->animator->ControllerName(), "Animations/Baseball/BB4Seam");
    EXPECT_EQ(HandSprite(learn.rightHandButton), "righthand-selected_button_256");
    EXPECT_EQ(HandSprite(learn.leftHandButton), "lefthand_button_256");
    EXPECT_TRUE(learn.pitchButtons.at(PitchKey::BB4Seam)->underline->Owner().ActiveSelf());
    EXPECT_EQ(learn.pitchButtons.at(PitchKey::BB4Seam)->buttonText->color, PitchButton::SELECTED);
    EXPECT_FALSE(learn.pitchButtons.at(PitchKey::BB4Seam)->Owner().Parent()->Name() == "Softball");
    // Asks for the hierarchy and not the button's own flag, so a button hidden through an inactive
    // parent counts as hidden.
    EXPECT_FALSE(learn.pitchButtons.at(PitchKey::SB4Seam)->Owner().ActiveInHierarchy());
    EXPECT_EQ(shell.controller->BackgroundSource.ClipName(), "Home_Ambient");
}

TEST_F(LearnViewTest, TheHandButtonsMoveTheSlidersOriginAndTurnItsArrow) {
    Open();
    ASSERT_TRUE(Tap(*learn.pitchButtons.at(PitchKey::BBSlider)));
    // Ten is two cells left of the centre cell 12. The left hand mirrors it to 14, two cells to
    // the right.
    EXPECT_EQ(OriginCell(), 10);
    EXPECT_EQ(view->pitchPath->SpriteName(), "arrow-right2");
    // Only the hand changes here. The slider stays selected, so the hand button itself has to
    // redraw the origin and the arrow of the current pitch.
    ASSERT_TRUE(Tap(*learn.leftHandButton));
    EXPECT_EQ(view->selectedHand, PitchHand::Left);
    EXPECT_EQ(OriginCell(), 14);
    EXPECT_EQ(view->pitchPath->SpriteName(), "arrow-left2");
    EXPECT_EQ(HandSprite(learn.leftHandButton), "lefthand-selected_button_256");
    EXPECT_EQ(HandSprite(learn.rightHandButton), "righthand_button_256");
}

// Every pitch of both ball types, as a player studies them by tapping each
// button with either hand: its name, its ball, its tips, its origin and arrow.
TEST_F(LearnViewTest, EveryPitchOfBothBallTypesShowsItsNameBallTipsOriginAndArrow) {
    for (BallType type : {BallType::Baseball, BallType::Softball}) {
        Open(type);
        const bool baseball = type == BallType::Baseball;
        EXPECT_EQ(view->pitchKey, baseball ? PitchKey::BB4Seam : PitchKey::SB4Seam);
        int studied = 0;
        // The map holds the buttons of both ball types; those of the other type must be out of
        // sight and are not tapped.
        for (auto& [pitch, button] : learn.pitchButtons) {
            if (pitch_grid::BallTypeOf(pitch) != type) {
                EXPECT_FALSE(button->Owner().ActiveInHierarchy()) << EnumName(pitch);
                continue;
            }
            // The pitch button is tapped again for the second hand, which also shows that tapping
            // the pitch already selected keeps it. With six pitches for each of two types and two
            // hands, 24 combinations are studied.
            for (Button* hand : {learn.leftHandButton, learn.rightHandButton}) {
                SCOPED_TRACE(EnumName(pitch));
                ASSERT_TRUE(Tap(*button));
                ASSERT_TRUE(Tap(*hand));
                const PitchHand side = hand == learn.leftHandButton ? PitchHand::Left : PitchHand::Right;
                EXPECT_EQ(Label(), PitchKeyToString(pitch));
                EXPECT_EQ(view->animator->ControllerName(),
                          std::string("Animations/") + (baseball ? "Baseball/" : "Softball/") + EnumName(pitch));
                // The expected cell comes from pitch_grid, which ties the view to that rule. The
                // literal cells 10, 12 and 14 in the tests above pin the numbers themselves.
                EXPECT_EQ(OriginCell(), pitch_grid::StartCell(type, pitch, side, pitch_grid::CENTRE));
                EXPECT_EQ(view->pitchOrigin->SpriteName(), "battlepitch_" + UI::PVP::PitchKeyToImage(pitch));
                EXPECT_EQ(view->pitchPath->SpriteName(), UI::PVP::PitchToDirection(side, pitch));
                ASSERT_TRUE(Tap(*learn.infoButton));
                EXPECT_TRUE(learn.infoModal->ActiveInHierarchy());
                auto* card = learn.infoModal->FindChild("Card");
                EXPECT_EQ(card->FindChild("VisualTip")->GetComponent<Text>()->text,
                          PitchCatalog::Pitches().At(pitch).VisualTip);
                EXPECT_EQ(card->FindChild("BattleTip")->GetComponent<Text>()->text,
                          PitchCatalog::Pitches().At(pitch).BattleTip);
                // The close button is shared with the instructions and must vanish together with
                // the modal. Closing within the pass leaves the pitch and hand buttons free for
                // the next one.
                ASSERT_TRUE(Tap(*learn.modalCloseButton));
                EXPECT_FALSE(learn.infoModal->ActiveSelf());
                EXPECT_FALSE(learn.modalCloseButton->Owner().ActiveSelf());
            }
            ++studied;
        }
        // Guards against a loop that skipped its pitches and so passed without checking anything.
        EXPECT_EQ(studied, 6);
        Close();
    }
}

TEST_F(LearnViewTest, AHorizontalSwipeLongerThanOneHundredAndTwentyPixelsMovesOnePitch) {
    Open();
    // The baseball row: 2 seam, 4 seam, slider, curveball, 4 seam changeup, 2 seam changeup.
    ASSERT_EQ(view->selectedIndex, 1);
    struct Case {
        float dx, dy;
        PitchKey after;
    };
    // The cases build on each other, each starting from the pitch the one before left. From index
    // 1 the selection goes 1, 2, 3, 3, 3, 2, 1, 0, 0.
    const Case cases[] = {
        {-120, 0, PitchKey::BB4Seam},                                        // not longer than the threshold
        {-121, 0, PitchKey::BBSlider},                                       // to the left: the next pitch
        {-400, 0, PitchKey::BBCurveball},                                    // a long swipe still moves one pitch
        {150, 150, PitchKey::BBCurveball},                                   // as much down as across: nothing
        {-100, -300, PitchKey::BBCurveball}, {300, 40, PitchKey::BBSlider},  // to the right: the previous pitch
        {200, 0, PitchKey::BB4Seam},         {200, 0, PitchKey::BB2Seam},
        {200, 0, PitchKey::BB2Seam},  // the first pitch: nothing further to the right
    };
    for (const auto& c : cases) {
        Swipe(c.dx, c.dy);
        EXPECT_EQ(view->pitchKey, c.after) << c.dx << "," << c.dy;
        EXPECT_EQ(Label(), PitchKeyToString(c.after));
    }
    // From index 0, five swipes reach the last index, 5, and the sixth has nowhere to go.
    for (int i = 0; i < 6; ++i) Swipe(-200, 0);
    EXPECT_EQ(view->pitchKey, PitchKey::BB2SeamChangeup) << "the last pitch: nothing further to the left";
}

TEST_F(LearnViewTest, OneTouchMovesTheSelectionAtMostOnePitch) {
    Open();
    runner.BeginTouch({540, 900});
    runner.Frame();
    // The finger covers more than four times the threshold in steps of 50. At x = 390 it is 150
    // pixels from its start and past 120, and nothing after that may move the selection again.
    for (float x = 540; x >= 40; x -= 50) {  // 500 pixels to the left without lifting
        runner.MoveTouch({x, 900});
        runner.Frame();
    }
    // Checked before the lift: the pitch changes while the finger is still down.
    EXPECT_EQ(view->pitchKey, PitchKey::BBSlider);
    runner.EndTouch();
    runner.Frame();
    Swipe(-130, 0);
    EXPECT_EQ(view->pitchKey, PitchKey::BBCurveball) << "a new touch moves again";
}

TEST_F(LearnViewTest, TheInstructionsShowOnTheFirstVisitOnlyAndTheBannerFollowsTheBallType) {
    OpenFirstVisit();
    EXPECT_TRUE(learn.instructionModal->ActiveInHierarchy());
    EXPECT_TRUE(learn.modalCloseButton->Owner().ActiveInHierarchy());
    // The view holds these sprites through weak references, so they are locked for the comparison.
    EXPECT_EQ(view->instructionImage->GetSprite(), view->baseballInstructionSprite.lock());
    // Already stored while the instructions are still up; closing them is not what marks the
    // visit.
    EXPECT_EQ(settings.GetString(LearnView::INSTRUCTIONS_KEY), "true");
    EXPECT_EQ(view->bannerImage->GetSprite(), view->baseballSprite.lock());
    // The instructions cover the screen, so they have to go before Close can tap the back button.
    ASSERT_TRUE(Tap(*learn.modalCloseButton));
    EXPECT_FALSE(learn.instructionModal->ActiveSelf());
    Close();

    // A switch of ball type in the settings, then learn mode again.
    Open(BallType::Softball);
    EXPECT_FALSE(learn.instructionModal->ActiveSelf()) << "once per installation";
    EXPECT_FALSE(learn.modalCloseButton->Owner().ActiveSelf());
    EXPECT_EQ(view->bannerImage->GetSprite(), view->softballSprite.lock())
        << "the softball banner, not the baseball one";
    EXPECT_EQ(view->pitchKey, PitchKey::SB4Seam);
}

TEST_F(LearnViewTest, ClosingRemovesEveryBindingAndTheSwipe) {
    std::vector<std::size_t> unbound;
    std::vector<Button*> controls{learn.backButton, learn.infoButton, learn.modalCloseButton, learn.leftHandButton,
                                  learn.rightHandButton};
    for (auto& [pitch, button] : learn.pitchButtons) controls.push_back(button->Owner().GetComponent<Button>());
    // Counted before learn mode opens. Listeners bound when the scene was built belong to the
    // baseline, so closing must return to these counts and not necessarily to zero.
    for (Button* control : controls) unbound.push_back(control->onClick.Count());
    Open();
    // Moves the hand away from its default, so that finding the right hand after reopening proves
    // a reset.
    Tap(*learn.leftHandButton);
    Close();
    EXPECT_FALSE(learn.window->ActiveSelf());
    EXPECT_EQ(view->pitchKey, PitchKey::Unassigned);
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->onClick.Count(), unbound[i]) << controls[i]->Owner().Path();
    // A swipe over the closed window changes nothing, and opening again starts anew.
    Swipe(-300, 0);
    EXPECT_EQ(view->pitchKey, PitchKey::Unassigned);
    Open();
    EXPECT_EQ(view->pitchKey, PitchKey::BB4Seam);
    EXPECT_EQ(view->selectedHand, PitchHand::Right);
    EXPECT_EQ(OriginCell(), 12);
}

// A phone whose picture packages are missing or damaged still studies the pitches.
TEST_F(LearnViewTest, WithoutItsPackagesLearnModeStillShowsThePitches) {
    const auto empty = std::filesystem::path(::testing::TempDir()) / "kovalt-learn-no-packages";
    std::filesystem::create_directories(empty);
    // The scenes are already built at this point, and the empty sprite name expected below shows
    // that the pitch pictures are looked up later than that.
    DataDirectory::SetRoot(empty);
    Open();
    EXPECT_EQ(Label(), "4 SEAM FASTBALL");
    EXPECT_EQ(OriginCell(), 12);
    EXPECT_EQ(view->pitchOrigin->SpriteName(), "");
    ASSERT_TRUE(Tap(*learn.leftHandButton));
    Swipe(-200, 0);
    EXPECT_EQ(view->pitchKey, PitchKey::BBSlider);
    Close();
    // The root outlives the fixture, so it is put back for the tests that follow in this process.
    DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
}

TEST_F(LearnViewTest, GetOriginIndexRefusesAValueThatNamesNoPitch) {
    // Called without opening learn mode, so the refusal rests on the key alone and not on a pitch
    // being selected. It must throw instead of returning some index that would then be used on a
    // grid or a row.
    for (PitchKey key : {PitchKey::Unassigned, PitchKey::Min, PitchKey::Max, static_cast<PitchKey>(9)})
        EXPECT_THROW(view->GetOriginIndex(key), InvalidOperationError) << EnumName(key);
}

}  // namespace
}  // namespace kovalt
