/*
 * Keeps running hit and win totals per account and season in one table, inside the caller's
 * transaction.
 */
#include "server/storage/season_store.h"

namespace kovalt::server::season_store {

SeasonCounts load(Transaction& tx, std::int64_t account, const std::string& season) {
    auto rows =
        tx.query("SELECT hits, wins FROM season_progress WHERE account_id = ? AND season = ?", {account, season});
    // No row reads as zero hits and wins; none is inserted.
    if (rows.empty()) return {};
    return {static_cast<int>(rows[0].integer(0)), static_cast<int>(rows[0].integer(1))};
}

SeasonCounts add(Transaction& tx, std::int64_t account, const std::string& season, int hits, int wins) {
    // One statement inserts or adds, so no read is needed first: with 5 hits stored, adding 3
    // returns 8.
    auto rows = tx.query(
        "INSERT INTO season_progress (account_id, season, hits, wins) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (account_id, season) DO UPDATE SET hits = season_progress.hits + excluded.hits, "
        "wins = season_progress.wins + excluded.wins RETURNING hits, wins",
        {account, season, std::int64_t{hits}, std::int64_t{wins}});
    return {static_cast<int>(rows.at(0).integer(0)), static_cast<int>(rows.at(0).integer(1))};
}

}  // namespace kovalt::server::season_store
