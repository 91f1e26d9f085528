#pragma once

#include "server/storage/database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// PostgreSQL through libpq: every transaction runs SERIALIZABLE, so several server processes on one
// database keep every rule; a transaction that loses a race is run again.
class PostgresDatabase final : public Database {
public:
    PostgresDatabase(std::string url, std::size_t connections);
    ~PostgresDatabase() override;

    SqlDialect dialect() const override { return SqlDialect::Postgres; }
    void transact(const std::function<void(Transaction&)>& work) override;
    void read(const std::function<void(Transaction&)>& work) override;
    // Transactions run again after losing a serialization race.
    std::vector<StorageCounter> counters() const override;

private:
    void run(const char* begin, const std::function<void(Transaction&)>& work);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt::server
