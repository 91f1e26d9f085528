#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/webservice/db_helper.h"
#include "platform/routine/routine.h"

namespace kovalt {

// Adding a friend by account number, the same from the friends list and from
// the battle scoreboard: the number is listed in the profile before the
// service is asked, and listed only when it can be a friend at all.
namespace friend_add {

// A typed account number: decimal digits only, nothing around them.
std::optional<std::int32_t> ParseNumber(std::string_view typed);

// Lists the number in the signed-in player's friends; false, with no change,
// for a number of 0 or less, the player's own, or a friend already listed.
bool List(std::int32_t number);

// Asks the service to add a listed number, sent as parsed ("77", never the
// "0077" typed). `answered` runs on every reply, before the rest. On 200
// `added` runs; on any other answer the number is dropped from the profile
// again, since the service would refuse every later list that holds it, and
// `refused` runs.
Routine Request(std::int32_t number, DBHelper::Callback answered, DBHelper::Callback added, DBHelper::Callback refused);

}  // namespace friend_add
}  // namespace kovalt
