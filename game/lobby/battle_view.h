#pragma once

#include "game/battle/battle_packet.h"
#include "game/battleflow/battle_manager.h"
#include "game/battleflow/battle_transition.h"
#include "game/battleflow/battle_transition_manager.h"
#include "game/lobby/battle_payment.h"
#include "game/lobby/match_manager.h"
#include "game/shell/mode_window.h"
#include "game/shell/shell_collaborators.h"
#include "game/webservice/battle_catalog.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The battle mode window, the lobby: the player's running battles and the
// friends to challenge, a random match, the fee dialog, and the hand-over
// of the chosen battle to its announcement and the battle flow. Back from
// a battle, the list and the season progress are loaded again.
class BattleView : public ComponentOf<BattleView, ModeWindow> {
public:
    static constexpr int MatchCost = 20;
    using OpenMatch = std::function<void(const BattleCatalog::BattleProfile& battleProfile)>;
    // One composed pitch, as the battle packet carries it.
    using Pitch = BattlePitch;

    BattleView() { viewId = ModeId::Battle; }

    Ref<MatchManager> matchManager;
    Ref<BattleManager> battleManager;
    Ref<BattleTransitionManager> transitionManager;
    Ref<Button> randomButton;
    Ref<BattlePayment> battlePayment;
    Ref<SeasonProgressSink> progressDisplay;
    BattleCatalog::BattleProfile activeBattle;

    EventSource<BattleView>& OnBattlesLoaded() { return battlesLoaded_; }

    void OnActivate() override;
    void OnDeactivate() override;
    void LoadMatchManager();
    void BattleView_OnBattlesLoaded();
    void OnBattleManagerClosed();
    void InitiateRandomMatchmaking();
    void StartRandomMatching();
    void OnLoadBattle(const MatchManager::BattleLoadedEventArgs& eventArgs);
    void LoadBattle(const BattleCatalog::BattleProfile& battleProfile);
    // The announcement's action for a battle opened from the lobby.
    BattleTransition::OnTransition GetTransition(const BattleCatalog::BattleProfile& battleProfile);

private:
    void OpenPackages();
    void ClosePackages();

    Event<BattleView> battlesLoaded_;
    ControlBindings bindings_;
    bool pvpOpen_ = false;
    bool careerOpen_ = false;
    bool pitchesOpen_ = false;
};

}  // namespace kovalt
