/*
 * Stores careers, one row per account and ball type, and reads the leaderboards from the same
 * rows. COLUMN_NAMES fixes the column order: the SQL for loading and saving is built from it, and
 * columnValues and load follow it by position. One save upserts a whole row, while the one that
 * also takes the loaded career updates just the changed columns and falls back to the upsert when
 * there is no row yet.
 */
#include "server/storage/career_store.h"

#include <array>

namespace kovalt::server::career_store {

namespace {

// The stored columns, in the order of columnValues().
constexpr std::array<const char*, 18> COLUMN_NAMES = {
    "current_level", "highest_level", "best_streak",  "little_league_hits", "high_school_hits", "college_hits",
    "minors_hits",   "majors_hits",   "battle_wins",  "level_hits",         "top_run_hits",     "run_seeds",
    "last_hit_at",   "struck_level",  "struck_seeds", "can_return",         "can_double",       "pass_waits_until"};

// Numbers are widened to 64 bits and flags become 0 or 1, so two careers can be compared and bound
// column by column. A new column needs its name, its value here and its index in load at the same
// position.
std::array<std::int64_t, COLUMN_NAMES.size()> columnValues(const CareerState& career) {
    const auto& hits = career.hitsByLevel;
    return {career.currentLevel,
            career.highestLevel,
            career.bestStreak,
            hits[0],
            hits[1],
            hits[2],
            hits[3],
            hits[4],
            career.battleWins,
            career.levelHits,
            career.topRunHits,
            career.runSeeds,
            career.lastHitAt,
            career.struckLevel,
            career.struckSeeds,
            career.canReturn ? 1 : 0,
            career.canDouble ? 1 : 0,
            career.passWaitsUntil};
}

std::string joinedColumns() {
    std::string out;
    for (const char* name : COLUMN_NAMES) out += std::string(out.empty() ? "" : ", ") + name;
    return out;
}

std::string joinedPlaceholders() {
    std::string marks;
    for (std::size_t c = 0; c < COLUMN_NAMES.size(); ++c) marks += c == 0 ? "?" : ", ?";
    return marks;
}

// Builds "current_level = excluded.current_level, ..." for the upsert. In SQL, excluded is the row
// that the INSERT proposed, so on a conflict the new values replace the stored ones.
std::string excludedAssignments() {
    std::string sets;
    for (const char* name : COLUMN_NAMES) sets += std::string(sets.empty() ? "" : ", ") + name + " = excluded." + name;
    return sets;
}

// The query must yield a name and then an integer, and take the ball type before the limit.
std::vector<LeaderboardEntry> board(Transaction& tx, const char* sql, int ballType, int limit) {
    std::vector<LeaderboardEntry> entries;
    for (const SqlRow& row : tx.query(sql, {std::int64_t{ballType}, std::int64_t{limit}}))
        entries.push_back({row.text(0), row.integer(1)});
    return entries;
}

}  // namespace

CareerState load(Transaction& tx, std::int64_t account, int ballType) {
    static const std::string select =
        "SELECT " + joinedColumns() + " FROM careers WHERE account_id = ? AND ball_type = ?";
    auto rows = tx.query(select, {account, std::int64_t{ballType}});
    CareerState career;
    if (rows.empty()) return career;  // created by the first save
    const SqlRow& row = rows[0];
    auto i = [&](std::size_t c) { return static_cast<int>(row.integer(c)); };
    career.currentLevel = i(0);
    career.highestLevel = i(1);
    career.bestStreak = i(2);
    // Hits of levels 0 to 4 sit in columns 3 to 7, so battle_wins follows at 8.
    for (std::size_t level = 0; level < 5; ++level) career.hitsByLevel[level] = i(3 + level);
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

void save(Transaction& tx, std::int64_t account, int ballType, const CareerState& career) {
    static const std::string upsert = "INSERT INTO careers (account_id, ball_type, " + joinedColumns() +
                                      ") VALUES (?, ?, " + joinedPlaceholders() +
                                      ") ON CONFLICT (account_id, ball_type) DO UPDATE SET " + excludedAssignments();
    SqlParams params{account, std::int64_t{ballType}};
    for (std::int64_t value : columnValues(career)) params.emplace_back(value);
    tx.execute(upsert, params);
}

// If level hits go from 2 to 3 and run seeds from 10 to 15, the statement sets level_hits = ?,
// run_seeds = ? and is bound to 3, 15, the account and the ball type. The loaded career must match
// what is stored, since a column equal to it is not written.
void save(Transaction& tx, std::int64_t account, int ballType, const CareerState& loaded, const CareerState& career) {
    auto before = columnValues(loaded);
    auto after = columnValues(career);
    std::string sql = "UPDATE careers SET ";
    SqlParams params;
    for (std::size_t c = 0; c < after.size(); ++c) {
        if (before[c] == after[c]) continue;
        // Inside the loop params holds column values alone, so being empty means that no column
        // has been named yet and no comma is due.
        if (!params.empty()) sql += ", ";
        sql += COLUMN_NAMES[c];
        sql += " = ?";
        params.emplace_back(after[c]);
    }
    // An unchanged career runs no SQL, and one never stored stays unstored.
    if (params.empty()) return;
    sql += " WHERE account_id = ? AND ball_type = ?";
    params.emplace_back(account);
    params.emplace_back(std::int64_t{ballType});
    if (tx.execute(sql, params) == 0) save(tx, account, ballType, career);  // never stored yet
}

int highestLevelOfAccount(Transaction& tx, std::int64_t account) {
    auto rows = tx.query("SELECT MAX(highest_level) FROM careers WHERE account_id = ?", {account});
    // MAX over no rows still gives one row, holding NULL, so an account without careers answers 0.
    return rows.empty() || rows[0].isNull(0) ? 0 : static_cast<int>(rows[0].integer(0));
}

// Equal streaks are ordered by account id, lower first, which keeps ties in a fixed order; careers
// without a streak are left out.
std::vector<LeaderboardEntry> topStreaks(Transaction& tx, int ballType, int limit) {
    return board(tx,
                 "SELECT a.display_name, c.best_streak FROM careers c JOIN accounts a ON a.id = c.account_id "
                 "WHERE c.ball_type = ? AND c.best_streak > 0 ORDER BY c.best_streak DESC, a.id ASC LIMIT ?",
                 ballType, limit);
}

std::vector<LeaderboardEntry> topWins(Transaction& tx, int ballType, int limit) {
    return board(tx,
                 "SELECT a.display_name, c.battle_wins FROM careers c JOIN accounts a ON a.id = c.account_id "
                 "WHERE c.ball_type = ? AND c.battle_wins > 0 ORDER BY c.battle_wins DESC, a.id ASC LIMIT ?",
                 ballType, limit);
}

}  // namespace kovalt::server::career_store
