#pragma once

#include "server/storage/database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// When a write is answered: Full after the log holding it is flushed to disk, so a power cut loses no
// answered write; Normal right after COMMIT, so only a crash of the whole machine can lose the last
// moments of answered writes (the file itself stays sound either way).
enum class SqliteSync { Full, Normal };

// SQLite in WAL mode. Readers run beside each other on a pool of connections. Writes go to one writer
// thread that commits them in groups: each unit of work runs inside its own savepoint of a shared
// BEGIN IMMEDIATE transaction, so a refused unit is rolled back alone. A group holds whatever was
// queued when the writer took it, so a lone request commits at once. After COMMIT a second thread
// flushes the log to disk while the writer runs the next group, and callers return only after that
// flush (SqliteSync::Full). Units run one after another, so every transaction is serializable; one commit and one flush
// for many requests is what lets small writes keep up with the network. Several processes may share
// the file.
class SqliteDatabase final : public Database {
public:
    // Past logRestartBytes the writer starts the log over between two groups, so it stays bounded
    // under writes without a pause. Each start pauses the writes for a moment, so the log is let grow
    // well past what a checkpoint round copies.
    static constexpr std::uint64_t DEFAULT_LOG_RESTART_BYTES = 160ull * 1024 * 1024;

    SqliteDatabase(std::string path, std::size_t connections, SqliteSync sync = SqliteSync::Full,
                   std::uint64_t logRestartBytes = DEFAULT_LOG_RESTART_BYTES);
    ~SqliteDatabase() override;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    void transact(const std::function<void(Transaction&)>& work) override;
    void read(const std::function<void(Transaction&)>& work) override;
    // What the writer did: units, groups, log flushes and their time, forced log restarts. The time over
    // the flushes is what a full-durability write waits for the disk.
    std::vector<StorageCounter> counters() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt::server
