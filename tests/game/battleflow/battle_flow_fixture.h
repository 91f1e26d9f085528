#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/battle_scene.h"
#include "app/scene/screen_parts.h"
#include "game/battle/pitch_composer.h"
#include "tests/game/shell/sign_in_fixture.h"

namespace kovalt::testing {

// Stands in for the pitch composer: records what the battle flow asks of it
// and holds the hand and slots a player would have composed.
class FakeComposer : public ComponentOf<FakeComposer>, public PitchComposer {
public:
    std::vector<std::string>* calls = nullptr;
    PitchHand hand = PitchHand::Unassigned;
    std::vector<BattlePitch> slots = std::vector<BattlePitch>(6);

    void Activate(const BattleCatalog::BattleProfile& battle) override {
        calls->push_back("compose " + std::to_string(battle.Id));
        Owner().SetActive(true);
    }
    void Deactivate() override { Owner().SetActive(false); }
    PitchHand ChosenHand() const override { return hand; }
    void SetChosenHand(PitchHand chosen) override { hand = chosen; }
    std::vector<BattlePitch> ComposedPitches() const override { return slots; }
    void ResetSlots() override { slots = std::vector<BattlePitch>(6); }
};

// The signed-in baseball player 42 with the battle screens built on the
// canvas, over everything else; their requests answered by hand.
class BattleFlowTest : public SignInTest {
protected:
    BattleFlowTest() {
        settings.SetInt("agesubmitted", 1);
        settings.SetInt("emailsubmitted", 1);
        settings.SetInt("idshown", 1);
        SignInReturningPlayer();
        auto& window = screen_parts::AddFullPanel(*shell.canvas, "BattleWindow");
        battle = BuildBattleScene(window, &pictures);
        auto& composerObject = battle.composerLayer->AddChild("FakeComposer");
        composer = &composerObject.AddComponent<FakeComposer>();
        composer->calls = &flow;
        composerObject.SetActive(false);
        battle.manager->pitchManager = *composer;
        closed = battle.manager->OnBattleClosed().Subscribe(
            [this](BattleManager&, const EventArgs&) { flow.push_back("closed"); });
        runner.Frame();
    }

    // Player 42 against player 9; the player is home unless told otherwise.
    static BattleCatalog::BattleProfile Battle(Transition state, bool home, bool pitcher, int half = 1,
                                               int homeScore = 0, int awayScore = 0) {
        BattleCatalog::BattleProfile b;
        b.Id = 12;
        b.BallType = BallType::Baseball;
        b.TransitionId = state;
        b.HomeUserId = home ? 42 : 9;
        b.AwayUserId = home ? 9 : 42;
        b.PitcherId = pitcher ? 42 : 9;
        b.Half = half;
        b.HomeScore = homeScore;
        b.AwayScore = awayScore;
        b.HomeDisplayName = home ? "Slugger" : "Closer";
        b.AwayDisplayName = home ? "Closer" : "Slugger";
        b.HomeBallerId = "zz1-rookie-xb";
        b.AwayBallerId = "zz2-rookie-xb";
        b.Fee = 20;
        return b;
    }

    std::string Path(const SceneObject& object) const { return object.Path(); }
    std::string Cell(int cell) const { return battle.swingGrid.cells[static_cast<std::size_t>(cell)]->Owner().Path(); }
    // The name of the one announcement panel shown, or "" for none.
    std::string ShownPanel() const {
        std::string shown;
        for (auto* panel : battle.announcement->Owner().GetComponentsInChildren<BattleTransition>(false))
            shown += (shown.empty() ? "" : "+") + panel->Owner().Name();
        return shown;
    }
    std::string ButtonText() const { return battle.announcement->transitionButtonText->text; }
    bool TapAnnouncementButton() { return Tap(Path(battle.announcement->transitionButton->Owner())); }

    // Waits for the next ball and swings at a cell: its own for a hit, any
    // other for a strike; no cell lets it go by.
    void Bat(std::optional<int> cell) {
        HitManager& grid = *battle.swingGrid.hitManager;
        ASSERT_TRUE(runner.RunUntil([&] { return grid.pitchActive; }, 1200)) << "no pitch came";
        if (cell) {
            EXPECT_TRUE(Tap(Cell(*cell)));
        } else {
            ASSERT_TRUE(runner.RunUntil([&] { return !grid.pitchActive; }, 600));
        }
    }
    // Frames until the half's display ends.
    void UntilHalfEnds() {
        runner.RunUntil([&] { return !battle.swingGrid.hitManager->isRunning; }, 1200);
        runner.Frames(90);
    }

    std::vector<std::string> flow;
    BattleScene battle;
    FakeComposer* composer = nullptr;
    Subscription closed;
};

}  // namespace kovalt::testing
