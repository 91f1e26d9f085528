#include "server/storage/career_store.h"

namespace kovalt::server::career_store {

namespace {

constexpr const char* COLUMNS =
    "current_level, highest_level, best_streak, little_league_hits, high_school_hits, college_hits, minors_hits, "
    "majors_hits, battle_wins, level_hits, top_run_hits, run_seeds, last_hit_at, struck_level, struck_seeds, "
    "can_return, can_double, pass_waits_until";

std::vector<LeaderboardEntry> board(Transaction& tx, const char* sql, int ballType, int limit)
{
    std::vector<LeaderboardEntry> entries;
    for (const SqlRow& row : tx.query(sql, {std::int64_t {ballType}, std::int64_t {limit}}))
        entries.push_back({row.text(0), row.integer(1)});
    return entries;
}

} // namespace

CareerState load(Transaction& tx, std::int64_t account, int ballType)
{
    static const std::string select = std::string("SELECT ") + COLUMNS + " FROM careers WHERE account_id = ? AND ball_type = ?";
    auto rows = tx.query(select, {account, std::int64_t {ballType}});
    CareerState career;
    if (rows.empty())
        return career; // created by the first save
    const SqlRow& row = rows[0];
    auto i = [&](std::size_t c) { return static_cast<int>(row.integer(c)); };
    career.currentLevel = i(0);
    career.highestLevel = i(1);
    career.bestStreak = i(2);
    for (std::size_t level = 0; level < 5; ++level)
        career.hitsByLevel[level] = i(3 + level);
    career.battleWins = i(8);
    career.levelHits = i(9);
    career.topRunHits = i(10);
    career.runSeeds = row.integer(11);
    career.lastHitAt = row.integer(12);
    career.struckLevel = i(13);
    career.struckSeeds = row.integer(14);
    career.canReturn = row.integer(15) != 0;
    career.canDouble = row.integer(16) != 0;
    career.passWaitsUntil = row.integer(17);
    return career;
}

void save(Transaction& tx, std::int64_t account, int ballType, const CareerState& career)
{
    auto n = [](auto value) { return SqlValue {static_cast<std::int64_t>(value)}; };
    static const std::string upsert = std::string("INSERT INTO careers (account_id, ball_type, ") + COLUMNS +
                                      ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                      "ON CONFLICT (account_id, ball_type) DO UPDATE SET current_level = excluded.current_level, "
                                      "highest_level = excluded.highest_level, best_streak = excluded.best_streak, "
                                      "little_league_hits = excluded.little_league_hits, high_school_hits = excluded.high_school_hits, "
                                      "college_hits = excluded.college_hits, minors_hits = excluded.minors_hits, "
                                      "majors_hits = excluded.majors_hits, battle_wins = excluded.battle_wins, "
                                      "level_hits = excluded.level_hits, top_run_hits = excluded.top_run_hits, "
                                      "run_seeds = excluded.run_seeds, last_hit_at = excluded.last_hit_at, "
                                      "struck_level = excluded.struck_level, struck_seeds = excluded.struck_seeds, "
                                      "can_return = excluded.can_return, can_double = excluded.can_double, "
                                      "pass_waits_until = excluded.pass_waits_until";
    tx.execute(upsert, {n(account), n(ballType), n(career.currentLevel), n(career.highestLevel), n(career.bestStreak),
                        n(career.hitsByLevel[0]), n(career.hitsByLevel[1]), n(career.hitsByLevel[2]), n(career.hitsByLevel[3]),
                        n(career.hitsByLevel[4]), n(career.battleWins), n(career.levelHits), n(career.topRunHits),
                        n(career.runSeeds), n(career.lastHitAt), n(career.struckLevel), n(career.struckSeeds),
                        n(career.canReturn ? 1 : 0), n(career.canDouble ? 1 : 0), n(career.passWaitsUntil)});
}

int highestLevelOfAccount(Transaction& tx, std::int64_t account)
{
    auto rows = tx.query("SELECT MAX(highest_level) FROM careers WHERE account_id = ?", {account});
    return rows.empty() || rows[0].isNull(0) ? 0 : static_cast<int>(rows[0].integer(0));
}

std::vector<LeaderboardEntry> topStreaks(Transaction& tx, int ballType, int limit)
{
    return board(tx,
                 "SELECT a.display_name, c.best_streak FROM careers c JOIN accounts a ON a.id = c.account_id "
                 "WHERE c.ball_type = ? AND c.best_streak > 0 ORDER BY c.best_streak DESC, a.id ASC LIMIT ?",
                 ballType, limit);
}

std::vector<LeaderboardEntry> topWins(Transaction& tx, int ballType, int limit)
{
    return board(tx,
                 "SELECT a.display_name, c.battle_wins FROM careers c JOIN accounts a ON a.id = c.account_id "
                 "WHERE c.ball_type = ? AND c.battle_wins > 0 ORDER BY c.battle_wins DESC, a.id ASC LIMIT ?",
                 ballType, limit);
}

} // namespace kovalt::server::career_store
