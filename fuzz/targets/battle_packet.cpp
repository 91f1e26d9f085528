// A battle packet as a player uploads it (hand, then six KEY:CELL pitches), for both ball types.
#include "server/rules/battle_packet.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view packet(reinterpret_cast<const char*>(data), size);
    for (int ballType : {0, 1}) kovalt::server::checkBattlePacket(packet, ballType);
    return 0;
}
