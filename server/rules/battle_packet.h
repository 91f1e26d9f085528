#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovalt::server {

constexpr int HAND_LEFT = 0;
constexpr int HAND_RIGHT = 1;
constexpr int BATTLE_PITCHES = 6;

struct PacketCheck {
    std::optional<int> hand;  // set when the packet is valid
    std::string error;
};

// Checks a battle packet ("Right,4:12,1:7,3:17,5:11,2:6,6:13"): the hand's name, exactly six entries,
// pitch keys of the ball type, and target cells whose animation start cell stays on the 5 by 5 grid.
PacketCheck checkBattlePacket(std::string_view packet, int ballType);

}  // namespace kovalt::server
