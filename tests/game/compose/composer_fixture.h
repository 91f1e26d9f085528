#pragma once

#include <cstdint>
#include <vector>

#include "app/scene/compose_scene.h"
#include "app/scene/shell_scene.h"
#include "game/battle/pitch_composer.h"
#include "game/webservice/player_profile.h"
#include "platform/assets/data_directory.h"

namespace kovalt::testing {

inline constexpr std::int32_t kPlayer = 42;
inline constexpr std::int32_t kOpponent = 77;

// The signed-in player, with the build's asset packages where it made them.
inline void SignIn() {
#ifdef KOVALT_TEST_DATA_DIR
    DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
#endif
    PlayerProfile::ResetForTests();
    auto player = PlayerProfile::Create();
    player->Id = kPlayer;
    PlayerProfile::SetInstance(player);
}

// What the battle flow is to the composer: it keeps the hand in the composer,
// closes it on the way back and writes down every send with the slots it read.
class FakeBattle : public ComponentOf<FakeBattle>, public PitchComposerHost {
public:
    PitchComposer* composer = nullptr;
    std::vector<PitchHand> hands;
    std::vector<bool> refunds;
    std::vector<std::vector<BattlePitch>> sends;

    void SetPitchHand(PitchHand pitchHand) override {
        hands.push_back(pitchHand);
        composer->SetChosenHand(pitchHand);
    }
    void CloseForRefund(bool forceClose) override {
        refunds.push_back(forceClose);
        composer->Deactivate();
    }
    void SendPitch() override { sends.push_back(composer->ComposedPitches()); }
};

// The composer as the battle window holds it, under a "Battle" panel on the
// shell's canvas, with the instruction overlay over it and a fake battle.
struct WiredComposer {
    ComposeScene compose;
    PitchInstructions* instructions = nullptr;
    FakeBattle* battle = nullptr;
};

inline WiredComposer BuildWiredComposer(ShellScene& shell) {
    WiredComposer wired;
    auto& window = screen_parts::AddFullPanel(*shell.canvas, "Battle");
    wired.compose = BuildComposeScene(window);
    wired.instructions = &BuildPitchInstructions(window);
    wired.compose.manager->pitchInstructions = *wired.instructions;
    wired.battle = &window.AddComponent<FakeBattle>();
    wired.battle->composer = wired.compose.manager;
    wired.compose.manager->battleManager = *wired.battle;
    wired.compose.hands->battleManager = *wired.battle;
    return wired;
}

inline BattleCatalog::BattleProfile Battle(BallType type = BallType::Baseball, bool home = true,
                                           PitchHand ownHand = PitchHand::Unassigned) {
    BattleCatalog::BattleProfile battle;
    battle.BallType = type;
    battle.HomeUserId = home ? kPlayer : kOpponent;
    battle.AwayUserId = home ? kOpponent : kPlayer;
    battle.PitcherId = kPlayer;
    (home ? battle.HomePitchHand : battle.AwayPitchHand) = ownHand;
    return battle;
}

}  // namespace kovalt::testing
