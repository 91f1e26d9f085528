/*
 * Brings a database up to the newest schema by applying numbered lists of SQL statements in order.
 * applyMigrations walks the list, and applyOne runs one version in a single transaction together
 * with its row in schema_migrations, so a version is either recorded with its changes or leaves
 * nothing behind. SQLite and PostgreSQL share the statements apart from the numbered key column,
 * which forDialect fills in.
 */
#include "server/storage/migrations.h"

#include <string>
#include <vector>

namespace kovalt::server {

namespace {

struct Migration {
    int version;
    std::vector<std::string> statements;  // "@ID@" is the dialect's auto-numbered key column
};

// Keep the versions ascending: they are applied in list order, and latestSchemaVersion takes the
// last one. A version that a database has recorded is not run there again, so a schema change
// needs a new entry at the end, not an edit to an old one. A NOT NULL column added to a table
// needs a default to fill the rows already stored.
const std::vector<Migration>& migrations() {
    // battles.away_user has no reference to accounts, unlike home_user, because an open battle
    // stores -1 there. The CHECK constraints make the database refuse a write that would take
    // seeds or powers below zero or half_runs above 6. The battles_open index matches the equality
    // tests of the search for an open battle, and careers_streak and careers_wins hold the ball
    // type first, then the value that a leaderboard sorts by.
    static const std::vector<Migration> all = {
        {1,
         {
             "CREATE TABLE accounts ("
             " id @ID@,"
             " guid TEXT NOT NULL,"
             " display_name TEXT NOT NULL,"
             " ball_type INTEGER NOT NULL,"
             " baller_id TEXT NOT NULL,"
             " seeds BIGINT NOT NULL DEFAULT 0 CHECK (seeds >= 0),"
             " age INTEGER NOT NULL DEFAULT 0,"
             " email TEXT NOT NULL DEFAULT '',"
             " email_domain TEXT NOT NULL DEFAULT '',"
             " push_token TEXT NOT NULL DEFAULT '',"
             " key_hash TEXT NOT NULL,"
             " fee_credit INTEGER NOT NULL DEFAULT 0,"
             " agent_powers INTEGER NOT NULL DEFAULT 0 CHECK (agent_powers >= 0),"
             " balk_powers INTEGER NOT NULL DEFAULT 0 CHECK (balk_powers >= 0),"
             " scouted_powers INTEGER NOT NULL DEFAULT 0 CHECK (scouted_powers >= 0),"
             " top_prospect_powers INTEGER NOT NULL DEFAULT 0 CHECK (top_prospect_powers >= 0),"
             " twenty_ten_powers INTEGER NOT NULL DEFAULT 0 CHECK (twenty_ten_powers >= 0),"
             " created_at BIGINT NOT NULL)",
             "CREATE TABLE owned_ballers ("
             " account_id BIGINT NOT NULL REFERENCES accounts(id),"
             " baller_id TEXT NOT NULL,"
             " PRIMARY KEY (account_id, baller_id))",
             "CREATE TABLE friends ("
             " account_id BIGINT NOT NULL REFERENCES accounts(id),"
             " position INTEGER NOT NULL,"
             " friend_id BIGINT NOT NULL REFERENCES accounts(id),"
             " PRIMARY KEY (account_id, friend_id))",
             "CREATE TABLE careers ("
             " account_id BIGINT NOT NULL REFERENCES accounts(id),"
             " ball_type INTEGER NOT NULL,"
             " current_level INTEGER NOT NULL DEFAULT 0,"
             " highest_level INTEGER NOT NULL DEFAULT 0,"
             " best_streak INTEGER NOT NULL DEFAULT 0,"
             " little_league_hits INTEGER NOT NULL DEFAULT 0,"
             " high_school_hits INTEGER NOT NULL DEFAULT 0,"
             " college_hits INTEGER NOT NULL DEFAULT 0,"
             " minors_hits INTEGER NOT NULL DEFAULT 0,"
             " majors_hits INTEGER NOT NULL DEFAULT 0,"
             " battle_wins INTEGER NOT NULL DEFAULT 0,"
             " level_hits INTEGER NOT NULL DEFAULT 0,"
             " top_run_hits INTEGER NOT NULL DEFAULT 0,"
             " run_seeds BIGINT NOT NULL DEFAULT 0,"
             " last_hit_at BIGINT NOT NULL DEFAULT 0,"
             " struck_level INTEGER NOT NULL DEFAULT -1,"
             " struck_seeds BIGINT NOT NULL DEFAULT 0,"
             " can_return INTEGER NOT NULL DEFAULT 0,"
             " can_double INTEGER NOT NULL DEFAULT 0,"
             " PRIMARY KEY (account_id, ball_type))",
             "CREATE TABLE season_progress ("
             " account_id BIGINT NOT NULL REFERENCES accounts(id),"
             " season TEXT NOT NULL,"
             " hits INTEGER NOT NULL DEFAULT 0,"
             " wins INTEGER NOT NULL DEFAULT 0,"
             " PRIMARY KEY (account_id, season))",
             "CREATE TABLE battles ("
             " id @ID@,"
             " ball_type INTEGER NOT NULL,"
             " transition INTEGER NOT NULL,"
             " home_user BIGINT NOT NULL REFERENCES accounts(id),"
             " home_hand INTEGER NOT NULL,"
             " away_user BIGINT NOT NULL,"
             " away_hand INTEGER NOT NULL,"
             " home_score INTEGER NOT NULL DEFAULT 0,"
             " away_score INTEGER NOT NULL DEFAULT 0,"
             " pitcher_id BIGINT NOT NULL,"
             " half INTEGER NOT NULL DEFAULT 1,"
             " fee INTEGER NOT NULL DEFAULT 0,"
             " home_fee INTEGER NOT NULL,"
             " background TEXT NOT NULL,"
             " packet TEXT NOT NULL DEFAULT '',"
             " half_runs INTEGER NOT NULL DEFAULT 0 CHECK (half_runs <= 6),"
             " half_started_at BIGINT NOT NULL DEFAULT 0,"
             " status INTEGER NOT NULL DEFAULT 0,"
             " created_at BIGINT NOT NULL,"
             " updated_at BIGINT NOT NULL)",
             "CREATE INDEX battles_home ON battles (home_user, status)",
             "CREATE INDEX battles_away ON battles (away_user, status)",
             "CREATE INDEX battles_open ON battles (ball_type, away_user, status)",
             "CREATE INDEX careers_streak ON careers (ball_type, best_streak)",
             "CREATE INDEX careers_wins ON careers (ball_type, battle_wins)",
         }},
        {2,
         {
             // A level's win that arrived before its fifth hit, waiting for it until this time.
             "ALTER TABLE careers ADD COLUMN pass_waits_until BIGINT NOT NULL DEFAULT 0",
         }},
        {3,
         {
             // When the half's last run was scored, to refuse runs faster than a game plays them.
             "ALTER TABLE battles ADD COLUMN last_run_at BIGINT NOT NULL DEFAULT 0",
         }},
        {4,
         {
             // Each judged pitch the game logged, once: the device names it by its log's id and number.
             "CREATE TABLE training_log ("
             " account_id BIGINT NOT NULL REFERENCES accounts(id),"
             " log_id TEXT NOT NULL,"
             " seq BIGINT NOT NULL,"
             " mode INTEGER NOT NULL,"
             " ball_type INTEGER NOT NULL,"
             " level INTEGER NOT NULL,"
             " pitch INTEGER NOT NULL,"
             " answer INTEGER NOT NULL,"
             " target_cell INTEGER NOT NULL,"
             " swing_cell INTEGER NOT NULL,"
             " is_right INTEGER NOT NULL,"
             " recognition_ms INTEGER,"
             " logged_at BIGINT NOT NULL,"
             " received_at BIGINT NOT NULL,"
             " PRIMARY KEY (account_id, log_id, seq))",
             "CREATE INDEX training_log_account ON training_log (account_id, ball_type)",
         }},
    };
    return all;
}

// Works on its own copy, leaving the shared list unchanged. For SQLite, "id @ID@," becomes "id
// INTEGER PRIMARY KEY AUTOINCREMENT,"; a statement without the token comes back as it was.
std::string forDialect(std::string statement, SqlDialect dialect) {
    const std::string token = "@ID@";
    const std::string column = dialect == SqlDialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                                             : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    // Searching from the start each time still ends, because the replacement does not contain the
    // token.
    for (auto at = statement.find(token); at != std::string::npos; at = statement.find(token))
        statement.replace(at, token.size(), column);
    return statement;
}

}  // namespace

int latestSchemaVersion() { return migrations().back().version; }

namespace {

// Returns whether the version was applied now (false when it already was).
bool applyOne(Database& database, const Migration& migration) {
    bool applied = false;
    database.transact([&](Transaction& tx) {
        // PostgreSQL holds this lock until the transaction ends, so processes starting together
        // apply a version one after another; this works only while they use the same number.
        // SQLite has no such function.
        if (database.dialect() == SqlDialect::Postgres) tx.query("SELECT pg_advisory_xact_lock(7340001)");
        tx.execute(
            "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
        // transact may run this function again after a lost race, so the result of the abandoned
        // run is cleared: the new run may find that another process has applied the version.
        applied = false;
        if (!tx.query("SELECT version FROM schema_migrations WHERE version = ?", {std::int64_t{migration.version}})
                 .empty())
            return;
        // A throw here ends the transaction before the version is recorded, so a later run starts
        // the whole version again.
        for (const std::string& statement : migration.statements) tx.execute(forDialect(statement, database.dialect()));
        tx.execute("INSERT INTO schema_migrations (version, applied_at) VALUES (?, 0)",
                   {std::int64_t{migration.version}});
        applied = true;
    });
    return applied;
}

}  // namespace

// Returns how many versions this call applied: 4 on an empty database, 2 on one that has versions
// 1 and 2, 0 on a current one. Each version commits by itself, so if version 3 fails, 1 and 2 stay
// and a later call resumes at 3.
int applyMigrations(Database& database) {
    int applied = 0;
    for (const Migration& migration : migrations()) {
        // A process that waited on the lock may still read a snapshot from before the other process
        // committed the version, and fail creating its tables; run again, it sees the version applied.
        for (int attempt = 1;; ++attempt) {
            try {
                applied += applyOne(database, migration) ? 1 : 0;
                break;
            } catch (const StorageError&) {
                // On SQLite an error goes straight to the caller. On PostgreSQL the first two
                // storage errors are retried, whatever their cause, and the third is thrown, so a
                // lasting failure still surfaces.
                if (database.dialect() != SqlDialect::Postgres || attempt == 3) throw;
            }
        }
    }
    return applied;
}

}  // namespace kovalt::server
