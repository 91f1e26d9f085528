#pragma once

#include "server/handlers/service_context.h"
#include "server/storage/season_store.h"
#include "server/storage/transaction.h"

namespace kovalt::server {

// Season counting and the ballers it grants, shared by the career, battle and season requests.
void countSeasonHit(Transaction& tx, const ServiceContext& context, std::int64_t account);
void countBattleWin(Transaction& tx, const ServiceContext& context, std::int64_t account, int ballType);
// Grants the event ballers of the reached tiers; returns the season's counts.
SeasonCounts grantSeasonBallers(Transaction& tx, const ServiceContext& context, std::int64_t account);

}  // namespace kovalt::server
