#include "server/storage/sqlite_database.h"

#include "server/storage/connection_pool.h"
#include "server/storage/file_sync.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace kovalt::server {

namespace {

// SQLite's own busy timeout sleeps in steps of up to 100 ms. The locks here are held for well under a
// millisecond (a reader's snapshot, the writer's group), so such a step outlasts the wait many times
// over and stalls every write queued behind it. Waits in short steps instead, for about 10 s in all.
int waitBriefly(void*, int attempt) {
    constexpr int shortSteps = 200;  // 50 us each, then 1 ms each
    if (attempt >= shortSteps + 10000) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(attempt < shortSteps ? 50 : 1000));
    return 1;
}

// SQLite counts every allocation under one process-wide mutex unless told not to; with reads on every
// I/O thread that mutex was the busiest lock of a login. It can be set only before the library starts.
void configureLibraryOnce() {
    static const bool configured = [] {
        int rc = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        if (rc != SQLITE_OK) spdlog::debug("SQLite was started before it could be configured ({})", rc);
        return rc == SQLITE_OK;
    }();
    (void)configured;
}

class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        configureLibraryOnce();
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StorageError("cannot open SQLite database " + path + ": " + message);
        }
        sqlite3_busy_handler(db_, &waitBriefly, nullptr);
        run("PRAGMA journal_mode=WAL");
        // NORMAL: a commit does not wait for the disk itself. Where answers must wait for it, the log is
        // flushed after each group's COMMIT on a thread of its own, beside the writer's next group.
        run("PRAGMA synchronous=NORMAL");
        run("PRAGMA foreign_keys=ON");
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() {
        for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }

    void run(const char* sql) {
        char* error = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
        std::string message = error ? error : "";
        sqlite3_free(error);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw TransactionConflict("database is busy");
        if (rc != SQLITE_OK) throw StorageError(std::string(sql) + ": " + message);
    }

    sqlite3* handle() { return db_; }

    // The same for statements run on every request, prepared once.
    void runPrepared(std::string_view sql) { step(sql, {}, nullptr); }

    sqlite3_stmt* prepare(std::string_view sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK)
            throw StorageError("cannot prepare statement: " + std::string(sqlite3_errmsg(db_)));
        statements_.emplace(std::string(sql), statement);
        return statement;
    }

    SqlRows step(std::string_view sql, const SqlParams& params, std::int64_t* changed) {
        sqlite3_stmt* statement = prepare(sql);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (std::size_t i = 0; i < params.size(); ++i) {
            int index = static_cast<int>(i + 1);
            if (const auto* number = std::get_if<std::int64_t>(&params[i]))
                sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string>(&params[i]))
                sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(statement, index);
        }
        SqlRows rows;
        for (;;) {
            int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE) break;
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                sqlite3_reset(statement);
                throw TransactionConflict("database is busy");
            }
            if (rc != SQLITE_ROW) {
                std::string message = sqlite3_errmsg(db_);
                sqlite3_reset(statement);
                throw StorageError("statement failed: " + message);
            }
            int columns = sqlite3_column_count(statement);
            std::vector<SqlValue> cells;
            cells.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                    case SQLITE_NULL: cells.emplace_back(std::monostate{}); break;
                    case SQLITE_INTEGER:
                        cells.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                        break;
                    default: {
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                        cells.emplace_back(std::string(text ? text : "",
                                                       static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                    }
                }
            }
            rows.emplace_back(std::move(cells));
        }
        if (changed) *changed = sqlite3_changes64(db_);
        sqlite3_reset(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

class SqliteTransaction final : public Transaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {}

    SqlRows query(std::string_view sql, const SqlParams& params) override {
        return connection_.step(sql, params, nullptr);
    }
    std::int64_t execute(std::string_view sql, const SqlParams& params) override {
        std::int64_t changed = 0;
        connection_.step(sql, params, &changed);
        return changed;
    }

private:
    SqliteConnection& connection_;
};

}  // namespace

// The writer checkpoints by hand (see restartLongLog); a log that starts over is cut back to its limit.
template <typename Owner>
static std::unique_ptr<SqliteConnection> writerOf(std::unique_ptr<SqliteConnection> connection,
                                                  std::uint64_t logRestartBytes, Owner* owner) {
    connection->run("PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(connection->handle(), &Owner::countLogFrames, owner);
    owner->pageBytes = static_cast<std::uint64_t>(connection->step("PRAGMA page_size", {}, nullptr).at(0).integer(0));
    connection->run(("PRAGMA journal_size_limit=" + std::to_string(logRestartBytes)).c_str());
    return connection;
}

// A reader looks up a few rows by key, on every thread that serves requests. SQLite's default cache of
// 2 MB a connection, filled on each of them, made a third of the process's memory; the file's pages
// stay in the operating system's cache anyway, and 512 KB keeps the index pages near the root.
static std::unique_ptr<SqliteConnection> readerOf(std::unique_ptr<SqliteConnection> connection) {
    connection->run("PRAGMA cache_size=-512");
    return connection;
}

// The database file holds e-mail addresses and push tokens: it is created for its owner only, and SQLite
// gives its log and shared-memory files the same mode. A file left readable by others is closed up.
static std::string ownerOnly(std::string path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StorageError("cannot open SQLite database " + path + ": " + std::strerror(errno));
    ::close(fd);
    for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
        struct stat status {};
        if (::stat(file.c_str(), &status) == 0 && (status.st_mode & 077) != 0 && ::chmod(file.c_str(), 0600) != 0)
            spdlog::warn("{} is readable by others and cannot be changed: {}", file, std::strerror(errno));
    }
    return path;
}

struct SqliteDatabase::Impl {
    Impl(std::string file, std::size_t connections, SqliteSync sync, std::uint64_t logRestartBytes)
        : path(ownerOnly(std::move(file))),
          logRestartBytes(logRestartBytes),
          flushBeforeAnswer(sync == SqliteSync::Full),
          pool(connections, [file = path] { return readerOf(std::make_unique<SqliteConnection>(file)); }),
          writerConnection(writerOf(std::make_unique<SqliteConnection>(path), logRestartBytes, this)),
          checkpointConnection(std::make_unique<SqliteConnection>(path)),
          log(path + "-wal"),
          databaseFile(path),
          writer([this] { writeLoop(); }),
          syncer([this] { syncLoop(); }),
          checkpointer([this] { checkpointLoop(); }) {}

    // Told after each of the writer's commits how many frames the log holds since it last started over
    // (the file itself keeps its size when it starts over).
    static int countLogFrames(void* self, sqlite3*, const char*, int frames) {
        auto* impl = static_cast<Impl*>(self);
        if (frames < impl->logFrames) impl->nextRestartTry = impl->firstRestartTry();  // it started over
        impl->logIsLong = impl->logBytes(frames) + impl->logRestartBytes / 64 >= impl->nextRestartTry;
        impl->logFrames = frames;
        return SQLITE_OK;
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        queued.notify_all();
        stopped.notify_all();
        checkpointDone.notify_all();
        writer.join();
        {
            std::lock_guard lock(mutex);
            writerStopped = true;
        }
        committed.notify_all();
        syncer.join();
        checkpointer.join();
    }

    // Checkpoints copy the log into the database file; done by the writer they would stall every
    // request of a group, so a thread of its own does them without blocking writers or readers. Small
    // and frequent: a checkpoint of a large log floods the disk and stalls the writer's log writes.
    // A round comes every 10 ms, at once when the writer asks for one, and one after another while
    // the log is long and not yet all copied, so that the writer's wait in keepLogShort is short.
    // SQLite flushes the database file only in a round that copies the whole log, which under writes
    // comes only while the writer waits: left to then, the flush of every page copied since the last
    // restart made most of that wait. Each round flushes what it copied instead.
    void checkpointLoop() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (!logIsLong || logCopied || lastRoundBusy || restartTryWaits)
                stopped.wait_for(lock, std::chrono::milliseconds(10), [&] { return stopping || checkpointWanted; });
            if (stopping) return;
            checkpointWanted = false;
            checkpointRunning = true;
            lock.unlock();
            bool wholeLog = false;
            bool busy = false;
            bool copiedAny = false;
            try {
                std::lock_guard checkpointing(checkpointMutex);
                SqlRows result = checkpointConnection->step("PRAGMA wal_checkpoint(PASSIVE)", {}, nullptr);
                // (busy, frames in the log, frames copied): every frame copied and the file flushed.
                wholeLog = result.at(0).integer(0) == 0 && result.at(0).integer(1) == result.at(0).integer(2);
                copiedAny = result.at(0).integer(2) != framesCopied;  // also when the log started over
                framesCopied = result.at(0).integer(2);
            } catch (const StorageError&) {
                // A busy checkpoint (another process's) is simply done at the next turn, not at once.
                busy = true;
            }
            if (copiedAny) flushDatabaseFile();
            lock.lock();
            lastRoundBusy = busy;
            ++checkpointRounds;
            checkpointRunning = false;
            logCopied = wholeLog;
            checkpointDone.notify_all();
        }
    }

    // Only spares the restart's wait: the round that lets the log start over flushes the file again.
    // A failure is told once until a flush works again, not a hundred times a second.
    void flushDatabaseFile() {
        try {
            databaseFile.flush();
            if (databaseFlushFails) spdlog::info("the database file flushes again after checkpoints");
            databaseFlushFails = false;
        } catch (const StorageError& failed) {
            if (!databaseFlushFails) spdlog::warn("after a checkpoint: {}", failed.what());
            databaseFlushFails = true;
        }
    }

    // Each caller waits on its own unit, so an answer wakes only the thread it answers.
    struct Unit {
        const std::function<void(Transaction&)>* work;
        std::exception_ptr error;
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
    };

    void submit(const std::function<void(Transaction&)>& work) {
        Unit unit;
        unit.work = &work;
        {
            std::lock_guard lock(mutex);
            queue.push_back(&unit);
        }
        queued.notify_one();
        std::unique_lock lock(unit.mutex);
        unit.answered.wait(lock, [&] { return unit.done; });
        lock.unlock();
        if (unit.error) std::rethrow_exception(unit.error);
    }

    void writeLoop() {
        constexpr std::size_t maxGroup = 512;
        for (;;) {
            std::vector<Unit*> group;
            {
                std::unique_lock lock(mutex);
                queued.wait(lock, [&] { return stopping || !queue.empty(); });
                if (queue.empty()) return;
                while (!queue.empty() && group.size() < maxGroup) {
                    group.push_back(queue.front());
                    queue.pop_front();
                }
            }
            runGroup(group);
            if (flushBeforeAnswer) {
                {
                    std::lock_guard lock(mutex);
                    flushing.insert(flushing.end(), group.begin(), group.end());
                }
                committed.notify_one();
            } else {
                answer(group);
            }
            keepLogShort();
        }
    }

    // The checkpoint thread copies the log into the database file, but under writes without a pause the
    // log never empties, so it never starts over and grows without bound. SQLite starts it over by
    // itself at a write that begins once every frame is copied and flushed and no reader still reads
    // from the log. So once the log passes three quarters of its limit, the writer, between two groups,
    // waits a few milliseconds for a checkpoint round to copy the last group; its next group then
    // starts the log over, unless a reader was still on it, and the writer tries again a little later.
    // A round already under way copies only up to where it began, so the writer goes on until it ends
    // and then waits for one round, not for the rest of that one and another.
    // Only a log that reaches its limit anyway is restarted by force, which waits for the database
    // file's flush, however long the disk takes.
    void keepLogShort() {
        std::uint64_t bytes = logBytes(logFrames);
        if (bytes >= logRestartBytes) {
            restartLog();
        } else if (bytes >= nextRestartTry) {
            {
                std::lock_guard lock(mutex);
                restartTryWaits = checkpointRunning;  // the thread holds its next round for the try
                if (restartTryWaits) return;
            }
            nextRestartTry = bytes + logRestartBytes / 16;
            waitForWholeLogCopied(std::chrono::milliseconds(8));
        } else if (restartTryWaits) {
            // The log started over before the try (by force, or on its own): nothing to wait for.
            std::lock_guard lock(mutex);
            restartTryWaits = false;
        }
    }

    void waitForWholeLogCopied(std::chrono::milliseconds longest) {
        auto deadline = std::chrono::steady_clock::now() + longest;
        std::unique_lock lock(mutex);
        do {
            // A round already under way may have started before the last group: wait for the next.
            std::uint64_t until = checkpointRounds + (checkpointRunning ? 2 : 1);
            checkpointWanted = true;
            stopped.notify_all();
            if (!checkpointDone.wait_until(lock, deadline, [&] { return stopping || checkpointRounds >= until; }))
                return;
        } while (!logCopied && !stopping);
    }

    // What the log held is then in the database file, flushed, so no answered write depends on it.
    void restartLog() {
        try {
            // The checkpoint thread stands aside: two checkpoints at once would make this one sleep in
            // SQLite's busy wait.
            std::lock_guard checkpointing(checkpointMutex);
            writerConnection->run("PRAGMA wal_checkpoint(RESTART)");
            totals.forcedRestarts.fetch_add(1, std::memory_order_relaxed);
        } catch (const StorageError& busy) {
            // Another process holds the database: the restart is tried after the next group.
            spdlog::debug("log restart postponed: {}", busy.what());
        }
    }

    // Flushes the log behind the writer: one flush covers every group committed before it, and the
    // writer runs the next group meanwhile. A unit is answered only after its flush.
    void syncLoop() {
        for (;;) {
            std::vector<Unit*> batch;
            {
                std::unique_lock lock(mutex);
                committed.wait(lock, [&] { return writerStopped || !flushing.empty(); });
                if (flushing.empty()) return;
                batch.swap(flushing);
            }
            bool anyCommitted = false;
            for (Unit* unit : batch) anyCommitted = anyCommitted || !unit->error;
            if (anyCommitted) {
                try {
                    auto started = std::chrono::steady_clock::now();
                    log.flush();
                    auto took = std::chrono::steady_clock::now() - started;
                    totals.flushes.fetch_add(1, std::memory_order_relaxed);
                    totals.flushMicroseconds.fetch_add(
                        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
                        std::memory_order_relaxed);
                } catch (...) {
                    for (Unit* unit : batch)
                        if (!unit->error) unit->error = std::current_exception();
                }
            }
            answer(batch);
        }
    }

    // Notified under the unit's lock: once its caller sees done it may return and free the unit.
    static void answer(const std::vector<Unit*>& units) {
        for (Unit* unit : units) {
            std::lock_guard lock(unit->mutex);
            unit->done = true;
            unit->answered.notify_one();
        }
    }

    void runGroup(const std::vector<Unit*>& group) {
        SqliteConnection& connection = *writerConnection;
        totals.groups.fetch_add(1, std::memory_order_relaxed);
        totals.writes.fetch_add(group.size(), std::memory_order_relaxed);
        try {
            // Another process may hold the write lock; the busy timeout waits for it.
            for (int attempt = 1;; ++attempt) {
                try {
                    connection.runPrepared("BEGIN IMMEDIATE");
                    break;
                } catch (const TransactionConflict&) {
                    if (attempt == 20) throw;
                }
            }
        } catch (...) {
            for (Unit* unit : group) unit->error = std::current_exception();
            return;
        }
        try {
            for (Unit* unit : group) {
                connection.runPrepared("SAVEPOINT unit");
                try {
                    SqliteTransaction tx(connection);
                    (*unit->work)(tx);
                    connection.runPrepared("RELEASE unit");
                } catch (...) {
                    unit->error = std::current_exception();
                    connection.runPrepared("ROLLBACK TO unit");
                    connection.runPrepared("RELEASE unit");
                }
            }
            connection.runPrepared("COMMIT");
        } catch (...) {
            std::exception_ptr failure = std::current_exception();
            try {
                connection.run("ROLLBACK");
            } catch (const StorageError&) {
            }
            for (Unit* unit : group)
                if (!unit->error) unit->error = failure;
        }
    }

    static constexpr std::uint64_t WAL_FRAME_HEADER = 24;
    const std::string path;
    const std::uint64_t logRestartBytes;
    std::uint64_t pageBytes = 4096;
    int logFrames = 0;  // the writer's own
    std::uint64_t logBytes(int frames) const {
        return static_cast<std::uint64_t>(frames) * (pageBytes + WAL_FRAME_HEADER);
    }
    // Each try pauses the writer, so the log is left to grow to three quarters of its limit first.
    std::uint64_t firstRestartTry() const { return logRestartBytes / 4 * 3; }
    std::uint64_t nextRestartTry = firstRestartTry();  // the writer's own
    const bool flushBeforeAnswer;
    ConnectionPool<SqliteConnection> pool;
    std::unique_ptr<SqliteConnection> writerConnection;
    std::unique_ptr<SqliteConnection> checkpointConnection;
    FileSync log;
    FileSync databaseFile;
    std::mutex mutex;
    std::mutex checkpointMutex;  // one checkpoint at a time: the thread's small ones or the writer's restart
    std::condition_variable queued;
    std::condition_variable committed;
    std::condition_variable stopped;  // also wakes the checkpoint thread for a round at once
    std::condition_variable checkpointDone;
    bool checkpointWanted = false;
    std::uint64_t checkpointRounds = 0;
    bool checkpointRunning = false;
    std::atomic<bool> logIsLong{false};
    bool logCopied = false;  // the last round copied every frame of the log
    bool lastRoundBusy = false;
    std::int64_t framesCopied = 0;    // the checkpoint thread's own: the log's frames copied after its last round
    bool databaseFlushFails = false;  // the checkpoint thread's own
    // The writer tries to start the log over once the running round ends; set by the writer alone.
    bool restartTryWaits = false;
    std::deque<Unit*> queue;
    std::vector<Unit*> flushing;  // committed, waiting for the log flush
    bool stopping = false;
    bool writerStopped = false;
    struct Totals {
        std::atomic<std::uint64_t> writes{0};
        std::atomic<std::uint64_t> groups{0};
        std::atomic<std::uint64_t> flushes{0};
        std::atomic<std::uint64_t> flushMicroseconds{0};
        std::atomic<std::uint64_t> forcedRestarts{0};
    } totals;
    std::thread writer;
    std::thread syncer;
    std::thread checkpointer;
};

SqliteDatabase::SqliteDatabase(std::string path, std::size_t connections, SqliteSync sync,
                               std::uint64_t logRestartBytes)
    : impl_(std::make_unique<Impl>(std::move(path), connections, sync, logRestartBytes)) {}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::transact(const std::function<void(Transaction&)>& work) { impl_->submit(work); }

std::vector<StorageCounter> SqliteDatabase::counters() const {
    auto reader = [](const std::atomic<std::uint64_t>& total) {
        return [&total] { return total.load(std::memory_order_relaxed); };
    };
    const auto& totals = impl_->totals;
    return {
        {"kovalt_sqlite_writes_total", "Units of write work the writer ran.", reader(totals.writes)},
        {"kovalt_sqlite_write_groups_total", "Groups of writes committed together.", reader(totals.groups)},
        {"kovalt_sqlite_log_flushes_total", "Flushes of the write-ahead log to disk.", reader(totals.flushes)},
        {"kovalt_sqlite_log_flush_microseconds_total", "Time spent flushing the write-ahead log.",
         reader(totals.flushMicroseconds)},
        {"kovalt_sqlite_log_forced_restarts_total",
         "Times the log reached its limit and was started over by force, holding writes meanwhile.",
         reader(totals.forcedRestarts)},
    };
}

void SqliteDatabase::read(const std::function<void(Transaction&)>& work) {
    auto lease = impl_->pool.acquire();
    lease->runPrepared("BEGIN");
    try {
        SqliteTransaction tx(*lease);
        work(tx);
        lease->runPrepared("COMMIT");
    } catch (...) {
        try {
            lease->run("ROLLBACK");
        } catch (const StorageError&) {
            lease.discard();
        }
        throw;
    }
}

}  // namespace kovalt::server
