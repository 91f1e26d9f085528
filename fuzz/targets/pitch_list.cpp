// The pitch list the game reads back from the service ("HAND,KEY:CELL,..."). The first byte picks the
// ball type. A list of six throwable pitches must also survive the way back: written as the pitcher's
// packet and read again, it is the same list.
#include "game/battle/battle_packet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kovalt;
    if (size == 0) return 0;
    const BallType ballType = (data[0] & 1) ? BallType::Softball : BallType::Baseball;
    std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto list = battle_packet::Read(ballType, battle_packet::Split(body));
    if (!list || list->Pitches.size() != static_cast<std::size_t>(battle_packet::PITCHES)) return 0;
    for (const BattlePitch& pitch : list->Pitches)
        if (battle_packet::Problem(ballType, list->Hand, pitch)) return 0;
    auto packet = battle_packet::Write(ballType, list->Hand, list->Pitches);
    if (!packet) __builtin_trap();  // read as throwable, refused when written
    auto again = battle_packet::Read(ballType, battle_packet::Split(*packet));
    if (!again || again->Hand != list->Hand || again->Pitches != list->Pitches) __builtin_trap();
    return 0;
}
