#pragma once

#include "server/storage/database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// SQLite in WAL mode. Readers run beside each other on a pool of connections. Writes go to one writer
// thread that commits them in groups: each unit of work runs inside its own savepoint of a shared
// BEGIN IMMEDIATE transaction, so a refused unit is rolled back alone, and every caller returns only
// after the group's COMMIT. Units run one after another, so every transaction is serializable; one
// commit for many requests is what lets small writes keep up with the network. Several processes may
// share the file.
class SqliteDatabase final : public Database {
public:
    SqliteDatabase(std::string path, std::size_t connections);
    ~SqliteDatabase() override;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    void transact(const std::function<void(Transaction&)>& work) override;
    void read(const std::function<void(Transaction&)>& work) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kovalt::server
