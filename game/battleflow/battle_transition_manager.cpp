/*
 * Shows the step a battle has reached: AnnouncementFor picks the panel and text, the scoreboard is
 * filled from the same record, and two buttons lead on. The main button runs the caller's action,
 * while back closes the battle instead. Hiding the screen releases both buttons, so LoadTransition
 * binds them again when it shows a panel.
 */
#include "game/battleflow/battle_transition_manager.h"

#include "game/batting/battle_closer.h"
#include "game/battleflow/battle_roles.h"
#include "game/core/audio_umpire.h"
#include "game/shell/kovalt_mobile.h"

namespace kovalt {

using battle_roles::Panel;

void BattleTransitionManager::LoadTransition(const BattleCatalog::BattleProfile& battleProfile,
                                             BattleTransition::OnTransition onTransition) {
    if (!battleProfile.HomefieldSpriteID.empty())
        if (auto* field = battleBackgroundManager.Get()) field->HydrateField(battleProfile.HomefieldSpriteID);
    // Throws for a state the table does not know, before anything changes.
    const battle_roles::Announcement shown = battle_roles::AnnouncementFor(battleProfile);

    Owner().SetActive(true);
    ResetTransitions();
    if (auto* scoreboard = updateScoreboard.Get()) scoreboard->SetScoreboard(battleProfile);

    bindings_.Clear();
    // A player who pitches in a battle with state Unassigned has nothing to be told, so the screen
    // goes away again and the action runs at once, without a tap.
    if (shown.panel == Panel::None) {
        Hide();
        if (onTransition) onTransition();
        return;
    }
    bindings_.Bind(transitionButton, [this, onTransition] {
        // Hidden first: the action may show this screen again for the next step.
        Hide();
        if (onTransition) onTransition();
    });
    bindings_.Bind(backButton, [this] {
        Hide();
        if (auto* battle = battleManager.Get()) battle->CloseBattle(false);
    });

    auto show = [](const Ref<BattleTransition>& panel) {
        if (auto* p = panel.Get()) p->Owner().SetActive(true);
    };
    switch (shown.panel) {
        case Panel::PitchSent: show(pitchSent); break;
        case Panel::HitPitch: show(hitPitch); break;
        case Panel::NewPitch:
            show(newPitchPanel);
            if (auto* hand = newPitch.Get()) hand->DisplayTransition(battleProfile);
            break;
        case Panel::Strikeout: show(strikeout); break;
        case Panel::Winner:
            show(winner);
            // The winner panel also appears for PitchConsumed with a decided score, and then
            // without the winning call.
            if (battleProfile.TransitionId == Transition::Winner) PlayWin();
            break;
        case Panel::Loser: show(loser); break;
        case Panel::None: break;
    }
    if (*shown.buttonText)
        if (auto* text = transitionButtonText.Get()) text->text = shown.buttonText;
}

void BattleTransitionManager::ResetTransitions() {
    // Turns off whatever panel the last announcement left on, so that the one shown next stands
    // alone.
    for (auto* panel : Owner().GetComponentsInChildren<BattleTransition>(true)) panel->Owner().SetActive(false);
}

void BattleTransitionManager::OnDeactivate() {
    bindings_.Clear();
    umpire_.Close();
}

void BattleTransitionManager::Hide() {
    bindings_.Clear();
    Owner().SetActive(false);
}

void BattleTransitionManager::PlayWin() {
    auto* controller = KovaltMobile::Instance();
    if (!controller) return;
    // Stays open between plays until OnDeactivate closes it, so a further win call reuses it.
    if (!umpire_.IsOpen()) umpire_.Open();
    umpire_.Play(&controller->AudioSource, [] { return Audio::Umpire::GetWinClip("MAJOR LEAGUE_Win"); });
}

}  // namespace kovalt
