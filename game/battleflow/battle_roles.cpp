/*
 * Turns a battle record and the signed-in player's id into side, role, opponent and result, and
 * from those into the panel, button text and lobby action to show. It keeps no state, so an answer
 * follows the record and the profile as they are at the call. AnnouncementFor builds on the other
 * helpers.
 */
#include "game/battleflow/battle_roles.h"

#include "game/core/enum_names.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"

namespace kovalt::battle_roles {

namespace {

std::int32_t PlayerId() {
    auto profile = PlayerProfile::Instance();
    // With no profile the id is 0, so unless the record itself holds a 0 the player counts as the
    // away side and as the batter.
    return profile ? profile->Id : 0;
}

constexpr const char* kReturn = "RETURN TO BATTLE PITCH";
constexpr const char* kSendReturn = "SEND RETURN PITCHES";

}  // namespace

bool IsHome(const BattleProfile& battle) { return PlayerId() == battle.HomeUserId; }
bool IsPitcher(const BattleProfile& battle) { return PlayerId() == battle.PitcherId; }
std::int32_t OpponentId(const BattleProfile& battle) { return IsHome(battle) ? battle.AwayUserId : battle.HomeUserId; }

bool OwnScoreHigher(const BattleProfile& battle) {
    return IsHome(battle) ? battle.HomeScore > battle.AwayScore : battle.AwayScore > battle.HomeScore;
}

// Half 6 at 3 to 2 is decided and 3 to 3 is not. Half 7 is not either, whatever the score, so an
// extra inning can settle the battle at half 8 at the earliest.
bool IsDecided(int half, int homeScore, int awayScore) { return half % 2 == 0 && half >= 6 && homeScore != awayScore; }

Announcement AnnouncementFor(const BattleProfile& battle) {
    const bool pitcher = IsPitcher(battle);
    const Panel result = OwnScoreHigher(battle) ? Panel::Winner : Panel::Loser;
    switch (battle.TransitionId) {
        case Transition::Unassigned:
            if (pitcher) return {Panel::None, "", LobbyAction::CloseListsThenOpen};
            return {Panel::PitchSent, "", LobbyAction::Close};
        case Transition::NewBattle:
        case Transition::SentPitch:
            if (pitcher) return {Panel::PitchSent, kReturn, LobbyAction::Close};
            return {Panel::NewPitch, "PLAY BALL", LobbyAction::Open};
        case Transition::PitchConsumed:
            // The batter is at the plate: the pitcher waits, since an upload
            // now would be refused while the half is being batted.
            if (pitcher) return {Panel::PitchSent, kReturn, LobbyAction::Close};
            // Reached by the batter alone: half 6 at 2 to 5 gives a result panel although the
            // stored state is not Winner, while an open score goes on to the waiting panel.
            if (IsDecided(battle.Half, battle.HomeScore, battle.AwayScore))
                return {result, kReturn, LobbyAction::Close};
            return {Panel::PitchSent, kReturn, LobbyAction::Close};
        case Transition::SwitchPitchers:
            if (pitcher) return {Panel::HitPitch, kSendReturn, LobbyAction::Open};
            return {Panel::PitchSent, kReturn, LobbyAction::Close};
        case Transition::Strikeout:
            if (pitcher) return {Panel::Strikeout, kSendReturn, LobbyAction::Open};
            return {Panel::PitchSent, kReturn, LobbyAction::Close};
        case Transition::Winner: return {result, kReturn, LobbyAction::Close};
    }
    throw NotImplementedError("Transition not implemented for: " + EnumName(battle.TransitionId));
}

}  // namespace kovalt::battle_roles
