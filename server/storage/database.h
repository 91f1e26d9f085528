#pragma once

#include "server/storage/transaction.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kovalt::server {

enum class SqlDialect { Sqlite, Postgres };

// A running total of the storage's own work, shown on the metrics page.
struct StorageCounter {
    std::string name;
    std::string help;
    std::function<std::uint64_t()> read;  // valid while the database lives
};

// The storage interface: runs a unit of work as one serializable transaction. Work that loses a race
// with another transaction is run again from the start, so it must not have effects outside the database.
class Database {
public:
    virtual ~Database() = default;

    virtual SqlDialect dialect() const = 0;
    virtual void transact(const std::function<void(Transaction&)>& work) = 0;
    // For work that only reads: it may run beside writers and must not write.
    virtual void read(const std::function<void(Transaction&)>& work) = 0;
    virtual std::vector<StorageCounter> counters() const { return {}; }
};

}  // namespace kovalt::server
