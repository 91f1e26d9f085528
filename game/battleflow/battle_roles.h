#pragma once

#include <cstdint>

#include "game/webservice/battle_catalog.h"

namespace kovalt {

// What a battle record means for the signed-in player, and what its
// announcement shows: one table for the announcement screen and for the
// lobby that opens battles through it.
namespace battle_roles {

using BattleProfile = BattleCatalog::BattleProfile;

bool IsHome(const BattleProfile& battle);
bool IsPitcher(const BattleProfile& battle);
std::int32_t OpponentId(const BattleProfile& battle);
// The player's own runs are more than the opponent's.
bool OwnScoreHigher(const BattleProfile& battle);
// After an even half from the sixth on (the end of the third inning or of an
// extra one), with the runs apart.
bool IsDecided(int half, int homeScore, int awayScore);

enum class Panel { None, PitchSent, HitPitch, NewPitch, Strikeout, Winner, Loser };
// What the announcement's button does when the lobby opened the battle.
enum class LobbyAction { Open, Close, CloseListsThenOpen };

struct Announcement {
    Panel panel = Panel::None;
    // Empty: the button keeps its text.
    const char* buttonText = "";
    LobbyAction lobbyAction = LobbyAction::Close;
};

// By state and role; a state outside -1 to 5 is a NotImplementedError
// "Transition not implemented for: " and its name.
Announcement AnnouncementFor(const BattleProfile& battle);

}  // namespace battle_roles
}  // namespace kovalt
