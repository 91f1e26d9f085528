/*
 * Drives the pitch composer end to end: the fixture signs in, builds the shell scene with a fake
 * battle behind it, and each test walks the hand, slot and aiming screens mostly by taps on
 * control paths. Every tap is followed by one frame, so the checks read the scene after it has
 * settled. Slots carry the chosen pitch and target from screen to screen, and the fake battle
 * records the hands, sends and refunds that leave the composer. Direct calls on the manager are
 * used where a tap could not reach the case or would spoil it. The static player profile is shared
 * state and is reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "platform/base/errors.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/game/compose/composer_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// The composer on the real scene under the shell, every control pressed by a
// tap through the hit test, as a finger would.
class PitchManagerTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60;

    PitchManagerTest() {
        SignIn();
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        WiredComposer wired = BuildWiredComposer(shell);
        compose = wired.compose;
        instructions = wired.instructions;
        battle = wired.battle;
        runner.Frame();
    }
    ~PitchManagerTest() override { PlayerProfile::ResetForTests(); }

    std::string PathOf(const char* screen, const std::string& control) const {
        return compose.composer->Path() + "/" + screen + "/" + control;
    }
    // Runs a frame even when the tap did nothing, so a refused tap and an accepted one are judged
    // in the same state. The result tells only whether a control acted.
    bool Tap(const std::string& path) {
        const bool acted = runner.Tap(path);
        runner.Frame();
        return acted;
    }
    bool TapHand(const char* control) { return Tap(PathOf("HandSelection", control)); }
    bool TapSetup(const std::string& control) { return Tap(PathOf("PitchSetup", control)); }
    bool TapAim(const std::string& control) { return Tap(PathOf("AimPitch", control)); }
    // The menu is part of the path, so the key alone decides it: BBSlider is looked for under
    // BaseballMenu, SBRiseball under SoftballMenu. A key of the other ball type than the open
    // battle names a control in the menu that is not on show.
    bool TapOption(PitchKey key) {
        const char* menu = pitch_grid::BallTypeOf(key) == BallType::Baseball ? "BaseballMenu/" : "SoftballMenu/";
        return TapAim(menu + EnumName(key));
    }
    bool TapCell(int cell) { return TapAim("Grid/Cell" + std::to_string(cell)); }

    void Open(BattleCatalog::BattleProfile profile = Battle()) {
        compose.manager->Activate(profile);
        runner.Frame();
    }
    // Opened, a hand chosen and on to the slots.
    void OpenSetup(PitchHand hand = PitchHand::Right, BallType type = BallType::Baseball) {
        Open(Battle(type));
        ASSERT_TRUE(TapHand(hand == PitchHand::Left ? "LeftHandButton" : "RightHandButton"));
        ASSERT_TRUE(TapHand("ContinueButton"));
    }
    // Slots count from 0 here and from 1 in the scene, so slot 0 taps Slot1. The setup screen must
    // be open, and the target must not be blocked for that pitch and the chosen hand, or the cell
    // tap fails and the slot is never saved.
    void Fill(int slot, BattlePitch pitch) {
        ASSERT_TRUE(TapSetup("Slot" + std::to_string(slot + 1)));
        ASSERT_TRUE(TapOption(pitch.PitchKey));
        ASSERT_TRUE(TapCell(pitch.GridIndex)) << runner.TapProblem();
        ASSERT_TRUE(TapAim("SaveButton"));
    }

    std::set<int> InvalidCells() const {
        std::set<int> cells;
        for (auto* cell : compose.cells)
            if (cell->IsInvalid()) cells.insert(cell->GridIndex());
        return cells;
    }
    // The aiming cell the origin icon stands on, or -1.
    int OriginCell() const {
        const Vec2 at = compose.aim->pitchOrigin->Owner().rect.position;
        for (auto* cell : compose.cells)
            if (cell->Owner().rect.position == at) return cell->GridIndex();
        return -1;
    }
    bool Shown(SceneObject* object) const { return object->ActiveInHierarchy(); }
    PitchSelectionButton& Slot(int index) const { return *compose.slots[static_cast<std::size_t>(index)]; }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    // Refers to the scene, so it has to be declared after it and is destroyed before it.
    HeadlessRunner runner{scene, DT};
    ShellScene shell;
    ComposeScene compose;
    PitchInstructions* instructions = nullptr;
    FakeBattle* battle = nullptr;
};

// Each target is open to a right-hander: the curveball's 12 is row 2, column 2, clear of the
// blocked row 0 and column 0. With the left hand this list could not be tapped in, because the
// slider then blocks columns 3 and 4 and its 14 lies in column 4.
const std::vector<BattlePitch> kSix{{PitchKey::BBCurveball, 12},     {PitchKey::BB4Seam, 0},
                                    {PitchKey::BBSlider, 14},        {PitchKey::BB2Seam, 18},
                                    {PitchKey::BB2SeamChangeup, 23}, {PitchKey::BB4SeamChangeup, 7}};

TEST_F(PitchManagerTest, AWholeTurnIsComposedByTapsAndSentOnceWithTheHandAndSixAimedPitches) {
    OpenSetup(PitchHand::Right);
    EXPECT_EQ(battle->hands, std::vector<PitchHand>{PitchHand::Right});
    for (int i = 0; i < 6; ++i) Fill(i, kSix[static_cast<std::size_t>(i)]);
    EXPECT_EQ(compose.manager->readyText->text, "6 / 6 READY");
    EXPECT_EQ(Slot(0).pitchName->text, "CURVEBALL");
    // Cell 12 is row 2, column 2 of five by five, the middle one.
    EXPECT_EQ(Slot(0).targetText->text, "MIDDLE, CENTRE");
#ifdef KOVALT_TEST_DATA_DIR
    // The battle's package gives the slot its pitch's icon.
    EXPECT_EQ(Slot(0).pitchImage->SpriteName(), "battlepitch_curve-bb");
    EXPECT_EQ(Slot(5).pitchImage->SpriteName(), "battlepitch_4seam-bb");
#endif

    ASSERT_TRUE(TapSetup("SendButton")) << runner.TapProblem();
    ASSERT_EQ(battle->sends.size(), 1u);
    // Compares order as well as content: slot 1 must be the first pitch sent.
    EXPECT_EQ(battle->sends[0], kSix);
    EXPECT_EQ(compose.manager->ChosenHand(), PitchHand::Right);
}

TEST_F(PitchManagerTest, SendNeedsAHandAndSixSlotsWithAPitchAndATarget) {
    OpenSetup();
    for (int i = 0; i < 5; ++i) Fill(i, kSix[static_cast<std::size_t>(i)]);
    EXPECT_EQ(compose.manager->readyText->text, "5 / 6 READY");
    EXPECT_FALSE(TapSetup("SendButton"));
    // A pitch chosen without a target leaves the slot short of ready, and save waits.
    ASSERT_TRUE(TapSetup("Slot6"));
    ASSERT_TRUE(TapOption(PitchKey::BB4Seam));
    EXPECT_FALSE(TapAim("SaveButton"));
    EXPECT_TRUE(Shown(compose.aimScreen));
    // Calls the manager directly, past the button, while the sixth slot has a pitch but no target.
    // Nothing may go out, which the empty send list further down confirms for this call and the
    // one without a hand together.
    compose.manager->SendPitches();
    ASSERT_TRUE(TapCell(3));
    ASSERT_TRUE(TapAim("SaveButton"));
    // Without a hand nothing goes, even with six slots ready.
    compose.manager->ResetPitchHand();
    compose.manager->SendPitches();
    EXPECT_TRUE(battle->sends.empty());

    // The same call now succeeds with only the hand added, which shows that the hand was the one
    // thing holding it back.
    compose.manager->SetChosenHand(PitchHand::Left);
    compose.manager->SendPitches();
    EXPECT_EQ(battle->sends.size(), 1u);
}

TEST_F(PitchManagerTest, ATurnIsCompleteWithSixPitchesEachAimedAtACellOfTheGrid) {
    auto six = kSix;
    EXPECT_TRUE(battle_packet::Complete(six));
    struct Case {
        const char* name;
        std::size_t slot;
        BattlePitch pitch;
    };
    for (const Case& c :
         {Case{"an empty slot", 2, {PitchKey::Unassigned, 12}}, Case{"no target", 4, {PitchKey::BB4Seam, -1}},
          Case{"a target past the grid", 5, {PitchKey::BB4Seam, 25}}}) {
        auto pitches = kSix;
        pitches[c.slot] = c.pitch;
        EXPECT_FALSE(battle_packet::Complete(pitches)) << c.name;
    }
    EXPECT_FALSE(battle_packet::Complete(std::span(six).first(5)));
    // The added pitch is valid in itself, so only the count of seven can make the turn incomplete.
    six.push_back({PitchKey::BB4Seam, 12});
    EXPECT_FALSE(battle_packet::Complete(six));
}

// Rows and columns of the grid, as the blocked sets are written.
std::set<int> Row(int row) { return {row * 5, row * 5 + 1, row * 5 + 2, row * 5 + 3, row * 5 + 4}; }
// Cells are numbered row by row, five to a row, so a column steps by 5: column 4 is 4, 9, 14, 19
// and 24.
std::set<int> Column(int column) { return {column, column + 5, column + 10, column + 15, column + 20}; }
// A cell shared by two sets counts once: row 0 and column 0 share cell 0 and give 9 cells, not 10.
std::set<int> Union(std::initializer_list<std::set<int>> sets) {
    std::set<int> all;
    for (auto& s : sets) all.insert(s.begin(), s.end());
    return all;
}

TEST_F(PitchManagerTest, EachPitchBlocksTheTargetsItsMovementWouldStartOffTheGridFromForEachHand) {
    struct Case {
        PitchKey key;
        std::set<int> right;
        std::set<int> left;
    };
    // The left hand mirrors the columns and keeps the rows. A blocked target is one whose start
    // cell would lie outside the grid: a left-hander's slider starts two columns to the right of
    // its target, so columns 3 and 4 have no start, while the right-hander loses 0 and 1.
    const std::vector<Case> cases{
        {PitchKey::BB2Seam, Column(4), Column(0)},
        {PitchKey::BB4Seam, {}, {}},
        {PitchKey::BB4SeamChangeup, Row(0), Row(0)},
        {PitchKey::BBCurveball, Union({Row(0), Column(0)}), Union({Row(0), Column(4)})},
        {PitchKey::BBSlider, Union({Column(0), Column(1)}), Union({Column(3), Column(4)})},
        {PitchKey::BB2SeamChangeup, Union({Row(0), Column(4)}), Union({Row(0), Column(0)})},
        {PitchKey::SB4Seam, {}, {}},
        {PitchKey::SBChangeup, Row(0), Row(0)},
        {PitchKey::SBCurveball, Column(0), Column(4)},
        {PitchKey::SBDropball, Union({Row(0), Row(1)}), Union({Row(0), Row(1)})},
        {PitchKey::SBRiseball, Union({Row(3), Row(4)}), Union({Row(3), Row(4)})},
        {PitchKey::SBScrewball, Column(4), Column(0)},
    };
    for (PitchHand hand : {PitchHand::Right, PitchHand::Left})
        for (const Case& c : cases) {
            OpenSetup(hand, pitch_grid::BallTypeOf(c.key));
            ASSERT_TRUE(TapSetup("Slot1"));
            ASSERT_TRUE(TapOption(c.key));
            EXPECT_EQ(InvalidCells(), hand == PitchHand::Right ? c.right : c.left)
                << EnumName(c.key) << " " << EnumName(hand);
            // Closes the composer so that the next of the 24 rounds opens afresh with its own hand
            // and ball type.
            compose.manager->Deactivate();
        }
    // A blocked cell takes no tap; a curveball loses the top row and the first column.
    OpenSetup(PitchHand::Right);
    ASSERT_TRUE(TapSetup("Slot1"));
    ASSERT_TRUE(TapOption(PitchKey::BBCurveball));
    EXPECT_EQ(InvalidCells().size(), 9u);
    // Cell 10 is row 2, column 0, so it falls to the blocked column and not to the row. The slot
    // must still have no target afterwards.
    EXPECT_FALSE(TapCell(10));
    EXPECT_EQ(Slot(0).GridIndex(), -1);
}

TEST_F(PitchManagerTest, AKeyOfTheOtherBallTypeCannotBeBlocked) {
    OpenSetup(PitchHand::Right, BallType::Baseball);
    ASSERT_TRUE(TapSetup("Slot1"));
    try {
        // Called directly, since the baseball menu offers no softball key to tap. The message is
        // compared whole, with its odd spacing before the colon.
        compose.aim->BlockInvalidButtons(PitchKey::SBRiseball);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Case not implemented for :SBRiseball");
    }
}

TEST_F(PitchManagerTest, ATargetShowsThePitchTravellingFromItsStartCellAtTwoCellsASecondThenResting) {
    struct Case {
        PitchHand hand;
        PitchKey key;
        int target;
        int start;
    };
    // Starts follow from the movement: the curveball begins one row up and one column left, 12 - 5
    // - 1 = 6, and the left-hander's slider two columns right, 10 + 2 = 12. The four-seam has no
    // movement, so start and target are the same cell.
    for (const Case& c :
         {Case{PitchHand::Right, PitchKey::BBCurveball, 12, 6}, Case{PitchHand::Left, PitchKey::BBSlider, 10, 12},
          Case{PitchHand::Right, PitchKey::BB4Seam, 17, 17}}) {
        OpenSetup(c.hand);
        ASSERT_TRUE(TapSetup("Slot1"));
        ASSERT_TRUE(TapOption(c.key));
        // Not a tap, because the tap helper runs a frame, which could already move the icon off
        // the start cell before the next checks look at it.
        compose.manager->OnPitchGridButtonSelected(*compose.cells[static_cast<std::size_t>(c.target)]);
        EXPECT_TRUE(Shown(&compose.aim->pitchOrigin->Owner()));
        EXPECT_EQ(OriginCell(), c.start) << EnumName(c.key);

        // The way from start to target, in cell steps, at 2 a second.
        const Vec2 from = compose.cells[static_cast<std::size_t>(c.start)]->Owner().rect.position;
        const Vec2 to = compose.cells[static_cast<std::size_t>(c.target)]->Owner().rect.position;
        const float step = (compose.cells[1]->Owner().rect.position - compose.cells[0]->Owner().rect.position).Length();
        // Two columns at 2 a second take one second, or 60 frames. The small amount taken off
        // keeps a rounding error from turning an exact 60 into 61. A path of no length gives 0.
        const int frames = static_cast<int>(std::ceil((to - from).Length() / step / AimPitch::PATH_SPEED / DT - 1e-3));
        int ran = 0;
        // The cap of 600 frames, ten seconds, ends the loop if the path never stops, and the frame
        // count below then fails instead of the test hanging.
        while (compose.aim->PathRunning() && ran < 600) {
            runner.Frame();
            ++ran;
            // The counter is at least 1 here, so a path of 0 expected frames never gets a halfway
            // check, which would fail for a pitch that does not move.
            if (ran == frames / 2) {
                EXPECT_NE(OriginCell(), c.start) << "on its way";
            }
        }
        EXPECT_NEAR(ran, frames, 1) << EnumName(c.key);
        EXPECT_EQ(OriginCell(), c.start) << "rests on the start cell";
        EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{c.key, c.target}));
        compose.manager->Deactivate();
    }
}

TEST_F(PitchManagerTest, AnotherPitchClearsTheTargetAndTheSamePitchKeepsIt) {
    OpenSetup(PitchHand::Right);
    ASSERT_TRUE(TapSetup("Slot1"));
    ASSERT_TRUE(TapOption(PitchKey::BB4Seam));
    ASSERT_TRUE(TapCell(0));
    // Cell 0 is out of the curveball's reach: the old target must not stay with it.
    ASSERT_TRUE(TapOption(PitchKey::BBCurveball));
    EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{PitchKey::BBCurveball, -1}));
    EXPECT_FALSE(TapAim("SaveButton"));
    // Cell 0 is blocked for the curveball, so its mark may be active there. What fails is a mark
    // on a cell that is still open to choose.
    EXPECT_FALSE(compose.cells[0]->buttonSelected->Owner().ActiveSelf() && !compose.cells[0]->IsInvalid());

    ASSERT_TRUE(TapCell(12));
    ASSERT_TRUE(TapOption(PitchKey::BBCurveball));
    EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{PitchKey::BBCurveball, 12}));
    EXPECT_TRUE(Shown(&compose.cells[12]->buttonSelected->Owner()));
    ASSERT_TRUE(TapAim("SaveButton"));
    EXPECT_TRUE(Shown(compose.setupScreen));
    EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{PitchKey::BBCurveball, 12}));
}

TEST_F(PitchManagerTest, BackOnTheAimingScreenEmptiesTheSlotAndBackOnTheSlotsKeepsThem) {
    OpenSetup(PitchHand::Right);
    Fill(0, {PitchKey::BBSlider, 14});
    ASSERT_TRUE(TapSetup("Slot2"));
    ASSERT_TRUE(TapOption(PitchKey::BBCurveball));
    ASSERT_TRUE(TapCell(12));
    ASSERT_TRUE(TapAim("BackButton"));
    EXPECT_TRUE(Shown(compose.setupScreen));
    // Back drops pitch and target together, although both had been chosen, because only save keeps
    // a slot.
    EXPECT_EQ(Slot(1).pitchName->text, "CHOOSE PITCH");
    EXPECT_EQ(Slot(1).GridIndex(), -1);

    ASSERT_TRUE(TapSetup("BackButton"));
    EXPECT_TRUE(Shown(compose.handScreen));
    ASSERT_TRUE(TapHand("ContinueButton"));
    EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{PitchKey::BBSlider, 14}));
    // A saved slot opens with its pitch and target as they were.
    ASSERT_TRUE(TapSetup("Slot1"));
    EXPECT_EQ(compose.aim->currentPitchOption.Get(), compose.options.at(PitchKey::BBSlider));
    EXPECT_TRUE(Shown(&compose.cells[14]->buttonSelected->Owner()));
    // Save works at once on a reopened slot, with nothing tapped again, and must not alter it.
    ASSERT_TRUE(TapAim("SaveButton"));
    EXPECT_EQ(Slot(0).Pitch(), (BattlePitch{PitchKey::BBSlider, 14}));
}

TEST_F(PitchManagerTest, ContinueWaitsForAHandAndBackFromTheHandsLeavesForARefund) {
    Open();
    EXPECT_TRUE(Shown(compose.handScreen));
    EXPECT_FALSE(TapHand("ContinueButton"));
    EXPECT_FALSE(Shown(compose.setupScreen));
    ASSERT_TRUE(TapHand("LeftHandButton"));
    EXPECT_EQ(compose.hands->leftHandButton->Owner().GetComponent<Image>()->outlineWidth, 8.0f);
    EXPECT_EQ(compose.hands->rightHandButton->Owner().GetComponent<Image>()->outlineWidth, 0.0f);
#ifdef KOVALT_TEST_DATA_DIR
    EXPECT_EQ(compose.hands->leftHandButtonImage->SpriteName(), "lefthand-selected_button_256");
    EXPECT_EQ(compose.hands->rightHandButtonImage->SpriteName(), "righthand_button_256");
#endif
    ASSERT_TRUE(TapHand("BackButton"));
    // One entry means that leaving asked the battle for a refund exactly once, with false.
    EXPECT_EQ(battle->refunds, std::vector<bool>{false});
    EXPECT_FALSE(Shown(compose.composer));
}

TEST_F(PitchManagerTest, ALaterTurnKeepsThePlayersOwnHandAndOpensTheMenuOfTheBallType) {
    // The away player threw left last turn; the home player's hand is not theirs.
    auto profile = Battle(BallType::Softball, false, PitchHand::Left);
    profile.HomePitchHand = PitchHand::Right;
    Open(profile);
    EXPECT_EQ(compose.manager->PitchHand, PitchHand::Left);
    // No hand is tapped first, so continue must accept the one carried over from the profile.
    ASSERT_TRUE(TapHand("ContinueButton"));
    ASSERT_TRUE(TapSetup("Slot1"));
    EXPECT_TRUE(Shown(compose.aim->softballPitchMenu.Get()));
    EXPECT_FALSE(Shown(compose.aim->baseballPitchMenu.Get()));
    ASSERT_TRUE(TapOption(PitchKey::SBCurveball));
    // Column 4 is the left-hander's set; a right-hander would lose column 0. The carried hand
    // therefore reaches the aiming screen too.
    EXPECT_EQ(InvalidCells(), Column(4));
}

TEST_F(PitchManagerTest, ManyVisitsBindEveryControlOnce) {
    // Eight openings over four visits: if each one bound the controls again, a single tap would
    // later report its hand or send its turn several times.
    for (int visit = 0; visit < 4; ++visit) {
        Open();
        // Opened again without closing, as a battle reopened from its announcement is.
        Open();
        ASSERT_TRUE(TapHand("RightHandButton"));
        ASSERT_TRUE(TapHand("ContinueButton"));
        ASSERT_TRUE(TapSetup("Slot1"));
        ASSERT_TRUE(TapOption(PitchKey::BB4Seam));
        compose.manager->Deactivate();
        runner.Frame();
    }
    // Drops the hands recorded by the earlier visits, so that the next check counts one tap alone.
    battle->hands.clear();
    Open();
    Open();
    ASSERT_TRUE(TapHand("LeftHandButton"));
    ASSERT_TRUE(TapHand("ContinueButton"));
    EXPECT_EQ(battle->hands, std::vector<PitchHand>{PitchHand::Left});
    EXPECT_EQ(compose.aim->OnPitchSelected().SubscriberCount(), 1u);
    // Repeats are allowed: six slots with the same pitch and target still make a full turn.
    for (int i = 0; i < 6; ++i) Fill(i, {PitchKey::BB4Seam, 12});
    ASSERT_TRUE(TapSetup("InfoButton"));
    EXPECT_TRUE(Shown(instructions->pitcherInstructionsBB.Get()));
    // Tapped by its own full path, because the tap helpers reach only the three composer screens.
    ASSERT_TRUE(Tap(instructions->ClearModalButton->Owner().Path()));
    EXPECT_FALSE(Shown(&instructions->Owner()));
    ASSERT_TRUE(TapSetup("SendButton"));
    EXPECT_EQ(battle->sends.size(), 1u);
}

}  // namespace
}  // namespace kovalt
