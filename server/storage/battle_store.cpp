/*
 * Maps Battle values to rows of the battles table and back, inside a transaction that the caller
 * owns. The reads that return battles share one SELECT list and one row reader, while insert and
 * save share one parameter list, so a column's place in the SQL must match its place in the code.
 * Status 0 marks a running battle and 1 a finished one, and an away user of -1 marks a battle
 * still waiting for an opponent.
 */
#include "server/storage/battle_store.h"

namespace kovalt::server::battle_store {

namespace {

// fromRow reads these columns by position, so a new one goes at the end here and takes the next
// index there. The trailing space lets callers append their WHERE clause directly.
constexpr const char* SELECT =
    "SELECT id, ball_type, transition, home_user, home_hand, away_user, away_hand, home_score, away_score, pitcher_id, "
    "half, fee, home_fee, background, packet, half_runs, half_started_at, status, created_at, updated_at, last_run_at "
    "FROM battles ";

Battle fromRow(const SqlRow& row) {
    auto i = [&](std::size_t c) { return static_cast<int>(row.integer(c)); };
    Battle battle;
    battle.id = row.integer(0);
    battle.ballType = i(1);
    battle.transition = i(2);
    battle.homeUser = row.integer(3);
    battle.homeHand = i(4);
    battle.awayUser = row.integer(5);
    battle.awayHand = i(6);
    battle.homeScore = i(7);
    battle.awayScore = i(8);
    battle.pitcherId = row.integer(9);
    battle.half = i(10);
    battle.fee = i(11);
    battle.homeFee = static_cast<FeeCredit>(i(12));
    battle.background = row.text(13);
    battle.packet = row.text(14);
    battle.halfRuns = i(15);
    battle.halfStartedAt = row.integer(16);
    battle.status = static_cast<BattleStatus>(i(17));
    battle.createdAt = row.integer(18);
    battle.updatedAt = row.integer(19);
    battle.lastRunAt = row.integer(20);
    return battle;
}

// Values for the 20 columns other than id, in the order that the INSERT and UPDATE name them; two
// swapped integers would be stored without an error.
SqlParams fields(const Battle& b) {
    auto n = [](auto value) { return SqlValue{static_cast<std::int64_t>(value)}; };
    return {n(b.ballType),
            n(b.transition),
            n(b.homeUser),
            n(b.homeHand),
            n(b.awayUser),
            n(b.awayHand),
            n(b.homeScore),
            n(b.awayScore),
            n(b.pitcherId),
            n(b.half),
            n(b.fee),
            n(static_cast<int>(b.homeFee)),
            b.background,
            b.packet,
            n(b.halfRuns),
            n(b.halfStartedAt),
            n(static_cast<int>(b.status)),
            n(b.createdAt),
            n(b.updatedAt),
            n(b.lastRunAt)};
}

}  // namespace

// The id in the given battle is ignored: the database numbers the row, and RETURNING hands that
// number back in the same statement.
std::int64_t insert(Transaction& tx, const Battle& battle) {
    auto rows = tx.query(
        "INSERT INTO battles (ball_type, transition, home_user, home_hand, away_user, away_hand, home_score, "
        "away_score, pitcher_id, half, fee, home_fee, background, packet, half_runs, half_started_at, status, "
        "created_at, updated_at, last_run_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "RETURNING id",
        fields(battle));
    return rows.at(0).integer(0);
}

std::optional<Battle> load(Transaction& tx, std::int64_t id) {
    static const std::string sql = std::string(SELECT) + "WHERE id = ?";
    auto rows = tx.query(sql, {id});
    if (rows.empty()) return std::nullopt;
    return fromRow(rows[0]);
}

// Rewrites the whole row, created_at included, so a battle loaded in an earlier transaction would
// overwrite changes made since.
void save(Transaction& tx, const Battle& battle) {
    SqlParams params = fields(battle);
    // The id goes last because its placeholder, in the WHERE clause, follows the 20 column ones.
    params.emplace_back(battle.id);
    tx.execute(
        "UPDATE battles SET ball_type = ?, transition = ?, home_user = ?, home_hand = ?, away_user = ?, away_hand = ?, "
        "home_score = ?, away_score = ?, pitcher_id = ?, half = ?, fee = ?, home_fee = ?, background = ?, packet = ?, "
        "half_runs = ?, half_started_at = ?, status = ?, created_at = ?, updated_at = ?, last_run_at = ? WHERE id = ?",
        params);
}

// The time limit is strict and applies to finished battles alone: with finishedSince 1000, one
// updated at 1000 is left out and one at 1001 is listed.
std::vector<Battle> listedFor(Transaction& tx, std::int64_t user, std::int64_t finishedSince) {
    static const std::string sql = std::string(SELECT) +
                                   "WHERE (home_user = ? OR away_user = ?) AND "
                                   "(status = 0 OR (status = 1 AND updated_at > ?)) ORDER BY id DESC";
    std::vector<Battle> battles;
    for (const SqlRow& row : tx.query(sql, {user, user, finishedSince})) battles.push_back(fromRow(row));
    return battles;
}

// The pair is bound in both orders because either player may be the home side.
bool activeBetween(Transaction& tx, std::int64_t a, std::int64_t b) {
    return !tx.query(
                  "SELECT 1 FROM battles WHERE status = 0 AND ((home_user = ? AND away_user = ?) OR "
                  "(home_user = ? AND away_user = ?))",
                  {a, b, b, a})
                .empty();
}

// Battles started by notHome are skipped so that players are not matched with themselves; the
// lowest id counts as the oldest.
std::optional<Battle> oldestOpen(Transaction& tx, int ballType, std::int64_t notHome) {
    static const std::string sql =
        std::string(SELECT) +
        "WHERE ball_type = ? AND away_user = -1 AND status = 0 AND home_user <> ? ORDER BY id LIMIT 1";
    auto rows = tx.query(sql, {std::int64_t{ballType}, notHome});
    if (rows.empty()) return std::nullopt;
    return fromRow(rows[0]);
}

}  // namespace kovalt::server::battle_store
