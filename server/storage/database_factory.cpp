/*
 * Picks the storage backend from the start of the database URL, and masks passwords in such URLs
 * for display.
 */
#include "server/storage/database_factory.h"

#include "server/storage/postgres_database.h"

#include <regex>

namespace kovalt::server {

std::unique_ptr<Database> openDatabase(const std::string& url, std::size_t connections, SqliteSync sync) {
    if (url.rfind("sqlite:", 0) == 0) {
        // Drops the 7 characters of "sqlite:", so sqlite:data/game.db opens data/game.db.
        std::string path = url.substr(7);
        if (path.empty()) throw StorageError("the sqlite: database URL needs a file path");
        return std::make_unique<SqliteDatabase>(path, connections, sync);
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresDatabase>(url, connections);
    throw StorageError("unsupported database URL (use sqlite:PATH or postgresql://...)");
}

std::string redactDatabaseUrl(const std::string& url) {
    static const std::regex userinfo(R"(^(postgres(ql)?://[^:/@]*):[^@]*@)");
    // A password can also be a query option; the match stops at the next &, which keeps later
    // options readable.
    static const std::regex passwordOption(R"(password=[^&]*)");
    std::string redacted = std::regex_replace(url, userinfo, "$1:***@");
    return std::regex_replace(redacted, passwordOption, "password=***");
}

}  // namespace kovalt::server
