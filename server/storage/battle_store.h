#pragma once

#include "server/rules/battle_rules.h"
#include "server/storage/transaction.h"

#include <optional>
#include <vector>

namespace kovalt::server {

namespace battle_store {

std::int64_t insert(Transaction& tx, const Battle& battle);
std::optional<Battle> load(Transaction& tx, std::int64_t id);
void save(Transaction& tx, const Battle& battle);

// Active battles of a player, newest first.
// The player's running battles, and those that finished after `finishedSince` (ms).
std::vector<Battle> listedFor(Transaction& tx, std::int64_t user, std::int64_t finishedSince);
bool activeBetween(Transaction& tx, std::int64_t a, std::int64_t b);
// The oldest open battle of the ball type that another player started.
std::optional<Battle> oldestOpen(Transaction& tx, int ballType, std::int64_t notHome);

}  // namespace battle_store
}  // namespace kovalt::server
