#pragma once

#include "server/storage/sql_value.h"

#include <string_view>

namespace kovalt::server {

// One open database transaction. SQL uses "?" placeholders; values are always bound, never spliced.
class Transaction {
public:
    virtual ~Transaction() = default;

    virtual SqlRows query(std::string_view sql, const SqlParams& params = {}) = 0;
    // Returns the number of rows changed.
    virtual std::int64_t execute(std::string_view sql, const SqlParams& params = {}) = 0;
};

}  // namespace kovalt::server
