#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kovalt::server {

// A bound parameter or a result cell. Text is the common form of both databases' results.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;

class SqlRow {
public:
    explicit SqlRow(std::vector<SqlValue> cells) : cells_(std::move(cells)) {}

    std::size_t size() const { return cells_.size(); }
    bool isNull(std::size_t column) const;
    std::int64_t integer(std::size_t column) const;
    std::string text(std::size_t column) const;

private:
    std::vector<SqlValue> cells_;
};

using SqlRows = std::vector<SqlRow>;

// Thrown for any failure of the database itself; the transaction is rolled back.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the database cannot be reached (a server down, a connection lost before COMMIT): the
// request changed nothing and may be sent again later.
class DatabaseUnavailable : public StorageError {
public:
    using StorageError::StorageError;
};

// Thrown when a transaction lost a race with another one and may simply be run again.
class TransactionConflict : public StorageError {
public:
    using StorageError::StorageError;
};

}  // namespace kovalt::server
