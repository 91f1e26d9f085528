#pragma once

#include "server/storage/transaction.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kovalt::server {

enum class SqlDialect { Sqlite, Postgres };

// The storage interface: runs a unit of work as one serializable transaction. Work that loses a race
// with another transaction is run again from the start, so it must not have effects outside the database.
class Database {
public:
    virtual ~Database() = default;

    virtual SqlDialect dialect() const = 0;
    virtual void transact(const std::function<void(Transaction&)>& work) = 0;
    // For work that only reads: it may run beside writers and must not write.
    virtual void read(const std::function<void(Transaction&)>& work) = 0;
    // Transactions run again after losing a race, since the start.
    virtual std::uint64_t conflictRetries() const { return 0; }
};

}  // namespace kovalt::server
