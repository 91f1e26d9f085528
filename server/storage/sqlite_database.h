#pragma once

#include "server/storage/database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// SQLite in WAL mode: one connection per concurrent request, writers serialised by BEGIN IMMEDIATE,
// so every transaction is serializable. Several processes may share the file.
class SqliteDatabase final : public Database {
public:
    SqliteDatabase(std::string path, std::size_t connections);
    ~SqliteDatabase() override;

    SqlDialect dialect() const override { return SqlDialect::Sqlite; }
    void transact(const std::function<void(Transaction&)>& work) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kovalt::server
