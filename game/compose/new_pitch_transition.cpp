/*
 * Announces the opponent's throwing hand before batting starts. DisplayTransition picks the hand
 * from the battle profile, fills both pictures, shows one of the two displays and then activates
 * the panel. The ball type is stored first because the info button reads it when tapped, not when
 * bound. OnDeactivate drops the binding and hides both displays, so the next announcement starts
 * blank.
 */
#include "game/compose/new_pitch_transition.h"

#include "game/compose/pvp_picture.h"
#include "game/webservice/player_profile.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

PitchHand OpponentHand(const BattleCatalog::BattleProfile& profile) {
    auto player = PlayerProfile::Instance();
    // With no signed-in player the user counts as the away side, so the home hand is returned as
    // the opponent's.
    const bool home = player && player->Id == profile.HomeUserId;
    return home ? profile.AwayPitchHand : profile.HomePitchHand;
}
}  // namespace

void NewPitchTransition::DisplayTransition(const BattleCatalog::BattleProfile& battleProfile) {
    ballType = battleProfile.BallType;
    const bool left = OpponentHand(battleProfile) == PitchHand::Left;
    if (auto* image = leftHandImage.Get()) image->SetSprite(PvpPicture(&UI::PVP::LeftHandSelectedSprite));
    if (auto* image = rightHandImage.Get()) image->SetSprite(PvpPicture(&UI::PVP::RightHandSelectedSprite));
    SetShown(LeftDisplay, left);
    SetShown(RightDisplay, !left);
    Owner().SetActive(true);
    // Shown again while already shown: the info button still acts once.
    BindInfo();
}

void NewPitchTransition::OnActivate() { BindInfo(); }

void NewPitchTransition::OnDeactivate() {
    bindings_.Clear();
    SetShown(LeftDisplay, false);
    SetShown(RightDisplay, false);
}

void NewPitchTransition::BindInfo() {
    bindings_.Clear();
    bindings_.Bind(infoButton, [this] {
        if (auto* instructions = pitchInstructions.Get()) instructions->DisplayHitterInstructions(ballType);
    });
}

}  // namespace kovalt
