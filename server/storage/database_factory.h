#pragma once

#include "server/storage/database.h"

#include <memory>
#include <string>

namespace kovalt::server {

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); anything else is refused.
std::unique_ptr<Database> openDatabase(const std::string& url, std::size_t connections);

// The URL with any password replaced, for logs.
std::string redactDatabaseUrl(const std::string& url);

} // namespace kovalt::server
