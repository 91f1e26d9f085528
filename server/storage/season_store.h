#pragma once

#include "server/storage/transaction.h"

#include <string>

namespace kovalt::server {

struct SeasonCounts {
    int hits = 0;
    int wins = 0;
};

namespace season_store {

SeasonCounts load(Transaction& tx, std::int64_t account, const std::string& season);
// Returns the counts after adding.
SeasonCounts add(Transaction& tx, std::int64_t account, const std::string& season, int hits, int wins);

}  // namespace season_store
}  // namespace kovalt::server
