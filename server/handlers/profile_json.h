/*
 * Declares the functions that turn stored records into the JSON text of replies, and the pair of
 * display profiles that the battle records need besides the battle itself.
 */
#pragma once

#include "server/rules/battle_rules.h"
#include "server/rules/career_rules.h"
#include "server/storage/account_store.h"

#include <set>
#include <string>
#include <vector>

namespace kovalt::server {

// The JSON records the game reads, with its field names.
std::string playerProfileJson(const Account& account, const std::set<std::string>& owned,
                              const std::vector<std::int64_t>& friends);
std::string careerProfileJson(const CareerState& career, const Account& account);
std::string displayCatalogJson(const std::vector<DisplayProfile>& displays);

// home must belong to battle.homeUser and away to battle.awayUser: the writer puts them side by
// side without comparing ids.
struct BattleNames {
    DisplayProfile home;
    DisplayProfile away;
};
std::string battleJson(const Battle& battle, const BattleNames& names);
std::string battleCatalogJson(const std::vector<std::pair<Battle, BattleNames>>& battles);

}  // namespace kovalt::server
