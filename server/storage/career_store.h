#pragma once

#include "server/rules/career_rules.h"
#include "server/storage/transaction.h"

#include <string>
#include <vector>

namespace kovalt::server {

struct LeaderboardEntry {
    std::string displayName;
    std::int64_t value = 0;
};

// One career per account and ball type; a career never saved reads as a new one.
namespace career_store {

CareerState load(Transaction& tx, std::int64_t account, int ballType);
void save(Transaction& tx, std::int64_t account, int ballType, const CareerState& career);
// Writes only the columns that differ from the career as loaded: an unchanged column, indexed or not,
// costs no page write.
void save(Transaction& tx, std::int64_t account, int ballType, const CareerState& loaded, const CareerState& career);
int highestLevelOfAccount(Transaction& tx, std::int64_t account);

std::vector<LeaderboardEntry> topStreaks(Transaction& tx, int ballType, int limit);
std::vector<LeaderboardEntry> topWins(Transaction& tx, int ballType, int limit);

}  // namespace career_store
}  // namespace kovalt::server
