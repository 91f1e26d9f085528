// How the web service's training summary grows with the pitches one account
// has logged: 10^3, 10^5 and 10^6 rows on SQLite (and on PostgreSQL when
// KOVALT_BENCH_PG_URL names one), each beside the summary of an account with
// no rows, measured in the same run. Figures and ratios, no limits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "server/rules/training_rules.h"
#include "server/storage/database_factory.h"
#include "server/storage/migrations.h"
#include "server/storage/training_store.h"

namespace {

using namespace kovalt::server;
using Clock = std::chrono::steady_clock;

// Fixed rather than read from the clock, so the logged times and the summary's current day are the
// same in every run.
constexpr std::int64_t kNow = 1'798'200'000;

// The id is read back by guid inside the inserting transaction. The first match is taken, so each
// call needs a name not yet used in that database; Run gets this by adding a suffix.
std::int64_t AddAccount(Database& database, const std::string& name) {
    std::int64_t id = 0;
    database.transact([&](Transaction& tx) {
        tx.execute(
            "INSERT INTO accounts (guid, display_name, ball_type, baller_id, key_hash, created_at)"
            " VALUES (?, ?, 0, 'zz1-basic-bb', 'x', 0)",
            {name, name});
        id = tx.query("SELECT id FROM accounts WHERE guid = ?", {name}).at(0).integer(0);
    });
    return id;
}

// Rows as a season of play gives them: six pitches, most named right within
// a second, spread over 200 days.
void Fill(Database& database, std::int64_t account, std::int64_t rows) {
    std::vector<TrainingRecord> batch;
    for (std::int64_t seq = 1; seq <= rows; ++seq) {
        TrainingRecord row;
        row.seq = seq;
        row.pitch = static_cast<int>(seq % 6) + 1;
        const bool right = seq % 4 != 0;
        // A wrong answer is the next pitch number, with 6 wrapping to 1. Every fourth row is
        // wrong: seq 4 is pitch 5 answered 6, seq 8 is pitch 3 answered 4. Multiples of 4 only
        // land on pitches 1, 3 and 5, so the confusion has three wrong pairs.
        row.answer = right ? row.pitch : row.pitch % 6 + 1;
        row.right = right;
        // Ranges from 300 to 1303 ms. 37 shares no factor with 60, so 60 consecutive rows take 60
        // different times; seq 1 gives 300 + 37 * 17 = 929.
        row.recognitionMs = 300 + static_cast<int>((seq * 37) % 60) * 17;
        // Goes back 0 to 199 days, so 1,000 rows put 5 on each day and a million put 5,000.
        row.loggedAt = kNow - (seq % 200) * training::DAY_SECONDS;
        batch.push_back(row);
        // The second condition flushes the last, possibly short, batch: 1,000 rows go in one
        // transaction, 100,000 in ten.
        if (batch.size() == 10000 || seq == rows) {
            database.transact([&](Transaction& tx) { training_store::add(tx, account, "benchlog01", batch, 0); });
            batch.clear();
        }
    }
}

// The handler's read: the counted pitches, the confusion and the JSON.
double SummaryMs(Database& database, std::int64_t account, int repeats, std::size_t& bytes) {
    // `repeats` must be at least 1, or this value is returned as the time and `bytes` is left
    // untouched.
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        auto start = Clock::now();
        std::string json;
        database.read([&](Transaction& tx) {
            // Both queries and the JSON building run inside one read transaction, and all of it is
            // timed.
            json =
                training::summaryJson(0, kNow / training::DAY_SECONDS, training_store::countedPitches(tx, account, 0),
                                      training_store::confusion(tx, account, 0));
        });
        bytes = json.size();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

void Run(const std::string& name, Database& database) {
    applyMigrations(database);
    // Measured before any pitches are stored. The later accounts share this database, so the
    // largest is summarised with the smaller ones' rows still in the tables.
    const std::int64_t empty = AddAccount(database, name + "-empty");
    std::size_t bytes = 0;
    const double reference = SummaryMs(database, empty, 20, bytes);
    std::printf("%s: summary of an account with no pitches %.3f ms (reference)\n", name.c_str(), reference);
    double first = 0;
    for (std::int64_t rows : {1000LL, 100000LL, 1000000LL}) {
        const std::int64_t account = AddAccount(database, name + "-" + std::to_string(rows));
        auto fill = Clock::now();
        Fill(database, account, rows);
        const double fillSeconds = std::chrono::duration<double>(Clock::now() - fill).count();
        // Only the million-row account drops to 3 repeats; 100,000 is not above the limit and gets
        // 10.
        const double ms = SummaryMs(database, account, rows > 100000 ? 3 : 10, bytes);
        if (first == 0) first = ms;
        std::printf(
            "%s: %8lld pitches  summary %9.3f ms  (%.1fx the reference, %.1fx the 10^3 account)  %zu bytes;"
            " stored in %.1f s\n",
            name.c_str(), static_cast<long long>(rows), ms, ms / reference, ms / first, bytes, fillSeconds);
    }
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / ("kovalt-training-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // Scoped so that the database is closed before its directory is removed.
        auto sqlite = openDatabase("sqlite:" + (dir / "bench.db").string(), 1, SqliteSync::Normal);
        Run("sqlite", *sqlite);
    }
    std::filesystem::remove_all(dir);
    // PostgreSQL is skipped when the variable is unset or empty.
    if (const char* url = std::getenv("KOVALT_BENCH_PG_URL"); url && *url) {
        auto postgres = openDatabase(url, 1);
        Run("postgresql", *postgres);
    }
    return 0;
}
