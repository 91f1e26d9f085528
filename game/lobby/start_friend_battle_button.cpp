/*
 * Fills one lobby row from either a friend or a running battle. Both Initialize overloads reduce
 * their profile to a name, a baller id and a status, and Show writes these to the row.
 */
#include "game/lobby/start_friend_battle_button.h"

#include "game/battleflow/battle_roles.h"
#include "platform/base/errors.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void StartFriendBattleButton::Initialize(const FriendCatalog::DisplayProfile& displayProfile) {
    Show(displayProfile.DisplayName, displayProfile.SelectedBallerId, "");
}

void StartFriendBattleButton::Initialize(const BattleCatalog::BattleProfile& battleProfile) {
    // The row shows the opponent: the home player sees the away name and baller, the away player
    // the home ones.
    const bool home = battle_roles::IsHome(battleProfile);
    Show(home ? battleProfile.AwayDisplayName : battleProfile.HomeDisplayName,
         home ? battleProfile.AwayBallerId : battleProfile.HomeBallerId, TransitionToStatusString(battleProfile));
}

std::string StartFriendBattleButton::TransitionToStatusString(const BattleCatalog::BattleProfile& battleProfile) {
    const bool pitcher = battle_roles::IsPitcher(battleProfile);
    switch (battleProfile.TransitionId) {
        case Transition::Unassigned: return "NEW BATTLE";
        case Transition::NewBattle:
        case Transition::SentPitch: return pitcher ? "AT BAT" : "BATTER UP";
        case Transition::PitchConsumed: return pitcher ? "AT BAT" : "SEND PITCH";
        case Transition::SwitchPitchers:
        case Transition::Strikeout: return pitcher ? "SEND PITCH" : "AT BAT";
        case Transition::Winner: return "FINAL";
    }
    // A new Transition value needs a case above. This exception would leave RehydrateActiveBattles
    // before the remaining rows are built.
    throw NotImplementedError("TransitionToStatusString: Case not implemented for - " + battleProfile.ToJson());
}

void StartFriendBattleButton::Show(const std::string& name, const std::string& ballerId, const std::string& status) {
    for (const Ref<Text>& text : {displayName, displayShadow})
        if (auto* t = text.Get()) t->text = name;
    for (const Ref<Text>& text : {gameStatus, statusShadow})
        if (auto* t = text.Get()) t->text = status;
    // Friends have an empty status, which hides the status object; the shadow only gets the empty
    // text.
    if (auto* shown = gameStatus.Get()) shown->Owner().SetActive(!status.empty());
    // Without a picture source the image keeps its present sprite.
    if (auto* picture = baller.Get(); picture && pictures) picture->SetSprite(pictures->Get256(ballerId));
}

}  // namespace kovalt
