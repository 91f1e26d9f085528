#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/vocabulary.h"

namespace kovalt {

// One composed pitch of a battle: its key and the grid cell it ends in
// (row * 5 + column). The battle mode window knows it as BattleView::Pitch.
struct BattlePitch {
    BattlePitch() = default;
    BattlePitch(kovalt::PitchKey pitchKey, int gridIndex) : PitchKey(pitchKey), GridIndex(gridIndex) {}

    kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;
    int GridIndex = -1;

    bool operator==(const BattlePitch&) const = default;
};

// The text the pitcher uploads and the batter gets back, written and read here
// only: the hand's name, then ",KEY:CELL" per slot, e.g. "Right,4:12,1:7".
namespace battle_packet {

inline constexpr int PITCHES = 6;

// Why this pitch cannot be thrown in a battle of this ball type by this hand
// (a key of another ball type or none, a target off the grid, a start cell off
// the grid); empty when it can.
std::optional<std::string> Problem(BallType ballType, PitchHand hand, const BattlePitch& pitch);

// A pitch with a key and a target on the grid.
bool Aimed(const BattlePitch& pitch);
// Exactly six aimed pitches: what a turn needs before it can be sent.
bool Complete(std::span<const BattlePitch> pitches);

// The packet of exactly six throwable pitches by Left or Right; empty (and
// logged) otherwise, so nothing the web service would refuse is sent.
std::optional<std::string> Write(BallType ballType, PitchHand hand, std::span<const BattlePitch> pitches);

// A reply body split at every ",".
std::vector<std::string> Split(std::string_view body);

struct PitchList {
    PitchHand Hand = PitchHand::Unassigned;
    // In throwing order; an empty slot, or a key of another ball type, stays as
    // an Unassigned key that is skipped when its turn comes.
    std::vector<BattlePitch> Pitches;
};

// The split list checked whole: the hand by name or decimal value (Left or
// Right only), then any number of "KEY:CELL" entries. A missing hand, an entry
// that is not two integers, or a pitch of the ball type whose target or start
// lies off the grid refuses the list; the reason is logged as a warning.
std::optional<PitchList> Read(BallType ballType, const std::vector<std::string>& elements);

}  // namespace battle_packet
}  // namespace kovalt
