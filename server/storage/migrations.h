#pragma once

#include "server/storage/database.h"

namespace kovalt::server {

// Brings the schema up to the newest version, one transaction per version, recorded in
// schema_migrations. Safe to run from several processes at once.
// Returns the number of versions applied.
int applyMigrations(Database& database);

int latestSchemaVersion();

}  // namespace kovalt::server
