#pragma once

#include "server/storage/database.h"
#include "server/storage/sqlite_database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); anything else is refused.
// The SQLite sync setting does not apply to PostgreSQL, whose own settings decide.
std::unique_ptr<Database> openDatabase(const std::string& url, std::size_t connections,
                                       SqliteSync sync = SqliteSync::Full);

// The URL with any password replaced, for logs.
std::string redactDatabaseUrl(const std::string& url);

}  // namespace kovalt::server
