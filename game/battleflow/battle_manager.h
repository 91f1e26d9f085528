#pragma once

#include <functional>
#include <span>

#include "game/batting/battle_closer.h"
#include "game/batting/hit_manager.h"
#include "game/battle/battle_packet.h"
#include "game/battle/pitch_composer.h"
#include "game/battleflow/battle_scoreboard.h"
#include "game/battleflow/battle_transition_manager.h"
#include "game/core/vocabulary.h"
#include "game/webservice/battle_catalog.h"
#include "game/webservice/db_helper.h"
#include "platform/base/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The referee of a battle, on the battle screen: opens the battle for the
// player's role (the composer to pitch, the swing grid to bat), counts the
// runs of a half, ends it at the third strike or after the last pitch,
// decides the winner, uploads composed pitches and asks for the fee back
// when a new battle is abandoned. Its requests are routines of the battle
// screen: hiding the screen drops their replies.
class BattleManager : public ComponentOf<BattleManager>, public BattleCloser, public PitchComposerHost {
public:
    using PushToPitchManager = std::function<void()>;

    Ref<BattleScoreboard> scoreboard;
    Ref<PitchComposer> pitchManager;
    Ref<HitManager> hitManager;
    Ref<BattleTransitionManager> transitionManager;
    bool isHomeField = false;
    BattleCatalog::BattleProfile activeProfile;

    // The player is back in the lobby.
    EventSource<BattleManager>& OnBattleClosed() { return battleClosed_; }

    void OpenBattle(const BattleCatalog::BattleProfile& battleProfile);
    void LoadHitManager(const BattleCatalog::BattleProfile& battleProfile);
    void CloseBattle(bool forceClose) override;
    void CloseForRefund(bool forceClose) override;
    void SendPitch() override;
    void SetPitchHand(PitchHand pitchHand) override;
    // Exactly six pitches, each with a key and a target on the grid.
    static bool ValidatePitches(std::span<const BattlePitch> battlePitches);

    void RegisterHit();
    void PitchQueueEmptied();
    void Strikeout();
    // Ends the half: the battle decided, or the roles swapped. An override of
    // Unassigned keeps the stored state. The half is resolved with the service
    // only once every run of it has been answered, so no run arrives after
    // the half it belongs to.
    void SwapPitchers(PushToPitchManager callback, Transition overrideTransition);

    // Runs sent and not yet answered.
    int RunsInFlight() const { return runsInFlight_; }

private:
    Routine SendRun(std::int32_t battleId, bool isHome);
    Routine ResolveWhenRunsAnswered(std::int32_t battleId, Transition transition, DBHelper::Callback confirmed);
    Routine Send(Routine request);
    void Announce(BattleTransition::OnTransition action);
    void SetShown(bool shown);

    Event<BattleManager> battleClosed_;
    ControlBindings halfBindings_;
    int runsInFlight_ = 0;
    bool sending_ = false;
};

}  // namespace kovalt
