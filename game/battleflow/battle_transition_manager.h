#pragma once

#include "game/battle/pitch_composer.h"
#include "game/battleflow/battle_background_manager.h"
#include "game/battleflow/battle_scoreboard.h"
#include "game/battleflow/battle_transition.h"
#include "game/spawner/umpire_calls.h"
#include "game/webservice/battle_catalog.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

class BattleCloser;

// The full-screen announcement between the steps of a battle: one panel for
// the battle's state and the player's role, the scoreboard, and one button
// whose text and action follow the state. Back returns to the lobby.
class BattleTransitionManager : public ComponentOf<BattleTransitionManager> {
public:
    Ref<Button> backButton;
    Ref<BattleCloser> battleManager;
    Ref<BattleScoreboard> updateScoreboard;
    Ref<BattleTransition> pitchSent;
    Ref<BattleTransition> hitPitch;
    // The new-pitch panel, and what shows the opponent's hand on it.
    Ref<BattleTransition> newPitchPanel;
    Ref<NewPitchAnnouncement> newPitch;
    Ref<BattleTransition> strikeout;
    Ref<BattleTransition> winner;
    Ref<BattleTransition> loser;
    Ref<Button> transitionButton;
    Ref<Text> transitionButtonText;
    Ref<BattleBackgroundManager> battleBackgroundManager;

    // Shows the announcement of the battle; its button runs onTransition and
    // hides the screen. A state outside -1 to 5 is a NotImplementedError.
    void LoadTransition(const BattleCatalog::BattleProfile& battleProfile, BattleTransition::OnTransition onTransition);
    void ResetTransitions();
    static bool IsWinCondition(int half) { return half % 2 == 0 && half > 5; }

    void OnDeactivate() override;

private:
    void Hide();
    void PlayWin();

    ControlBindings bindings_;
    UmpireCalls umpire_;
};

}  // namespace kovalt
