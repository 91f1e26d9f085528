/*
 * Runs one battle at a time on its screen, with activeProfile as the record that requests and
 * announcements are built from. OpenBattle picks the composer or the swing grid by role. When
 * batting, the grid's events lead to RegisterHit, Strikeout or PitchQueueEmptied, and the last two
 * end the half through SwapPitchers. When pitching, SendPitch checks, packs and uploads the
 * pitches. Both paths finish with an announcement whose button opens the battle again in the new
 * role or closes it.
 */
#include "game/battleflow/battle_manager.h"

#include "game/battleflow/battle_roles.h"
#include "game/core/pitch_grid.h"
#include "game/webservice/db_helper.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace kovalt {

void BattleManager::OpenBattle(const BattleCatalog::BattleProfile& battleProfile) {
    SetShown(true);
    isHomeField = battle_roles::IsHome(battleProfile);
    activeProfile = battleProfile;
    // Hiding the screen drops its routines, so a SendRun or Send cut off that way does not reach
    // its last line. Without this reset a leftover count would keep the next half waiting, and a
    // leftover flag would make SendPitch ignore the button.
    runsInFlight_ = 0;
    sending_ = false;
    if (auto* board = scoreboard.Get()) board->SetScoreboard(activeProfile);
    if (battle_roles::IsPitcher(activeProfile)) {
        if (auto* batting = hitManager.Get()) batting->Deactivate();
        if (auto* composer = pitchManager.Get()) composer->Activate(activeProfile);
        return;
    }
    LoadHitManager(activeProfile);
}

void BattleManager::LoadHitManager(const BattleCatalog::BattleProfile& battleProfile) {
    if (auto* composer = pitchManager.Get()) composer->Deactivate();
    auto* batting = hitManager.Get();
    if (!batting) return;
    batting->Activate(battleProfile.BallType);
    // Cleared first: however often a battle is opened, each run counts once.
    halfBindings_.Clear();
    halfBindings_.Subscribe(batting->OnHit(), [this](HitManager&, const EventArgs&) { RegisterHit(); });
    halfBindings_.Subscribe(batting->OnStrikeout(), [this](HitManager&, const EventArgs&) { Strikeout(); });
    halfBindings_.Subscribe(batting->OnPitchQueueEmptied(),
                            [this](HitManager&, const EventArgs&) { PitchQueueEmptied(); });
    StartRoutine(*this, DBHelper::GetPitches(
                            battleProfile.Id,
                            [this](std::vector<std::string> pitches) {
                                auto* grid = hitManager.Get();
                                if (!grid) return;
                                grid->LoadPitches(pitches);
                                grid->ConsumePitches();
                            },
                            // Nothing waits for the batter: the half counts as played. The
                            // stored state (0 or 1) is never a half's end, so it ends as a swap.
                            [this] { SwapPitchers(nullptr, Transition::SwitchPitchers); }));
}

// Profile and scoreboard keep separate counts and must move together: SwapPitchers decides the
// battle from the scoreboard when there is one, while the announcement is filled from the profile.
void BattleManager::RegisterHit() {
    if (isHomeField)
        ++activeProfile.HomeScore;
    else
        ++activeProfile.AwayScore;
    if (auto* board = scoreboard.Get()) board->RegisterHit();
    StartRoutine(*this, SendRun(activeProfile.Id, isHomeField));
}

Routine BattleManager::SendRun(std::int32_t battleId, bool isHome) {
    // Two quick hits make this 2, and the half is not resolved until both requests have ended and
    // brought it back to 0.
    ++runsInFlight_;
    co_await DBHelper::RegisterHit(battleId, isHome, nullptr);
    --runsInFlight_;
}

void BattleManager::PitchQueueEmptied() {
    log::Info("PITCH QUEUE EMPTIED");
    // Stored here while Unassigned is passed on, which tells SwapPitchers to keep it; Strikeout
    // does the same with its own state.
    activeProfile.TransitionId = Transition::SwitchPitchers;
    SwapPitchers(nullptr, Transition::Unassigned);
}

void BattleManager::Strikeout() {
    activeProfile.TransitionId = Transition::Strikeout;
    SwapPitchers(nullptr, Transition::Unassigned);
}

void BattleManager::SwapPitchers(PushToPitchManager callback, Transition overrideTransition) {
    const BattleScoreboard* board = scoreboard.Get();
    const int half = board ? board->half : activeProfile.Half;
    const int home = board ? board->homeScore : activeProfile.HomeScore;
    const int away = board ? board->awayScore : activeProfile.AwayScore;
    // Unsubscribed before anything is sent, so a strikeout on the last pitch followed by the
    // emptied queue cannot end the half twice.
    halfBindings_.Clear();

    // Half 6 at 4 to 3 ends the battle here; at 3 to 3, or in half 5, the roles swap and play goes
    // on.
    if (battle_roles::IsDecided(half, home, away)) {
        activeProfile.TransitionId = Transition::Winner;
        StartRoutine(*this, ResolveWhenRunsAnswered(activeProfile.Id, Transition::Winner, [this] {
            Announce([this] { CloseBattle(false); });
            CloseBattle(true);
        }));
        return;
    }
    // With home user 7 pitching against away user 9, PitcherId becomes 9. It must change before
    // the announcement, whose panel depends on the role: the player who just batted is now the
    // pitcher.
    activeProfile.PitcherId =
        activeProfile.PitcherId == activeProfile.HomeUserId ? activeProfile.AwayUserId : activeProfile.HomeUserId;
    if (overrideTransition != Transition::Unassigned) activeProfile.TransitionId = overrideTransition;
    StartRoutine(*this, ResolveWhenRunsAnswered(activeProfile.Id, activeProfile.TransitionId, [this, callback] {
        if (callback) callback();
        if (auto* batting = hitManager.Get()) batting->Deactivate();
        // The player pitches now: the button opens the composer for the return pitches.
        Announce([this] { OpenBattle(activeProfile); });
        CloseBattle(true);
    }));
}

Routine BattleManager::ResolveWhenRunsAnswered(std::int32_t battleId, Transition transition,
                                               DBHelper::Callback confirmed) {
    co_await WaitUntil([this] { return runsInFlight_ == 0; });
    co_await DBHelper::ResolveHalf(battleId, static_cast<std::int32_t>(transition), std::move(confirmed));
}

void BattleManager::SetPitchHand(PitchHand pitchHand) {
    if (auto* composer = pitchManager.Get()) composer->SetChosenHand(pitchHand);
}

bool BattleManager::ValidatePitches(std::span<const BattlePitch> battlePitches) {
    return battle_packet::Complete(battlePitches);
}

void BattleManager::SendPitch() {
    auto* composer = pitchManager.Get();
    if (!composer || sending_) return;
    const PitchHand hand = composer->ChosenHand();
    const std::vector<BattlePitch> pitches = composer->ComposedPitches();
    // A missing hand or an incomplete set ends the call with sending_ still false, so the player
    // can finish and press again.
    if (hand == PitchHand::Unassigned || !ValidatePitches(pitches)) return;
    auto packet = battle_packet::Write(activeProfile.BallType, hand, pitches);
    if (!packet) return;

    auto confirmed = [this] {
        activeProfile.TransitionId = Transition::SentPitch;
        CloseBattle(true);
        Announce([this] { CloseBattle(false); });
    };
    // Id -1 marks a battle that is yet to be started: its first pitches start it, against
    // AwayUserId. Otherwise the battle's own Id is sent, with the opponent worked out from the
    // player's side.
    Routine request = activeProfile.Id == -1
                          ? DBHelper::StartBattlePitch(activeProfile.AwayUserId, hand, *packet, confirmed)
                          : DBHelper::SendBattlePitch(activeProfile.Id, battle_roles::OpponentId(activeProfile), hand,
                                                      *packet, confirmed);
    activeProfile.TransitionId = Transition::SentPitch;
    StartRoutine(*this, Send(std::move(request)));
}

// One send at a time: a second press while the first runs is ignored, and an
// unconfirmed send lets the player try again.
Routine BattleManager::Send(Routine request) {
    sending_ = true;
    co_await std::move(request);
    sending_ = false;
}

void BattleManager::CloseForRefund(bool forceClose) {
    // A battle that already has an Id closes at once; one still at -1 closes from the refund
    // request's callback.
    if (activeProfile.Id != -1) {
        CloseBattle(forceClose);
        return;
    }
    log::Info("DoRefund:");
    StartRoutine(*this, DBHelper::ProcessRefund([this, forceClose] { CloseBattle(forceClose); }));
}

// With forceClose true battleClosed_ is not raised, as when an announcement follows and its button
// takes the next step; false also tells listeners that the player is back in the lobby. The screen
// is hidden last, after both sides have been shut down.
void BattleManager::CloseBattle(bool forceClose) {
    if (auto* board = scoreboard.Get()) board->ClearScoreboard();
    if (auto* composer = pitchManager.Get()) composer->ResetSlots();
    halfBindings_.Clear();
    if (!forceClose) battleClosed_.Raise(*this);
    if (auto* composer = pitchManager.Get()) composer->Deactivate();
    if (auto* batting = hitManager.Get()) batting->Deactivate();
    SetShown(false);
}

void BattleManager::Announce(BattleTransition::OnTransition action) {
    if (auto* announcement = transitionManager.Get()) announcement->LoadTransition(activeProfile, std::move(action));
}

void BattleManager::SetShown(bool shown) { Owner().SetActive(shown); }

}  // namespace kovalt
