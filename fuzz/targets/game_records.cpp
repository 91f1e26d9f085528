// Every JSON record the game reads from the service: the player and career profiles, the friend
// displays, one battle and the active battles.
#include "game/webservice/battle_catalog.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/player_profile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    kovalt::PlayerProfile::FromJson(text, error);
    kovalt::CareerProfile::FromJson(text, error);
    kovalt::FriendCatalog::FromJson(text, error);
    kovalt::BattleCatalog::FromJson(text, error);
    kovalt::BattleCatalog::BattleProfile::FromJson(text, error);
    return 0;
}
