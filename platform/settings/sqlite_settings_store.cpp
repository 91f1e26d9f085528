/*
 * Keeps settings as rows of one SQLite table, reached through a single connection with five
 * statements prepared once and reused. Construction tries the file, then a fresh file if the old
 * one was damaged, then a memory database; if even that fails, the connection stays null, reads
 * find nothing and saves log an error. The public class only forwards to Database, whose mutex
 * covers each use of the connection after construction. Failed reads and writes are logged, not
 * reported to the caller.
 */
#include "platform/settings/sqlite_settings_store.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <system_error>

#include <sqlite3.h>

#include "platform/log/log.h"

namespace kovalt {

namespace {

// In a STRICT table an ANY column keeps each value in the type it was bound with. The text "12"
// stays text instead of becoming the integer 12, and LoadLocked relies on that to pick the right
// alternative.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT";

// Sole owner of one prepared statement. Copying is deleted because two owners would finalize the
// same handle twice.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }

    void Finalize() {
        // Finalizing null does nothing, and the pointer is cleared afterwards, so Close may run
        // more than once and the destructor may follow it.
        sqlite3_finalize(statement);
        statement = nullptr;
    }

    int Prepare(sqlite3* connection, const char* sql) {
        // Overwrites the handle without freeing an earlier one, so the Statement must be empty or
        // finalized first; Close does this before Open runs again. The persistent flag tells
        // SQLite that the statement will be kept for a long time.
        return sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    }

    sqlite3_stmt* Get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

// Leaves a shared statement ready for its next use however the caller returns.
class Use {
public:
    // Borrows the raw handle, so the Statement must not be finalized while a Use exists. The mutex
    // must be held until the Use is gone.
    explicit Use(const Statement& statement) : statement(statement.Get()) {}
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
        // Without the reset, a SELECT stopped at its first row would keep its read transaction
        // open and could hold up a checkpoint. Clearing the bindings also drops SQLite's copies of
        // the key and value. The code returned by the reset only repeats a step error that Check
        // has already seen.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    sqlite3_stmt* operator*() const { return statement; }

private:
    sqlite3_stmt* statement;
};

// The explicit length lets a view without a terminating NUL be bound, and SQLITE_TRANSIENT makes
// SQLite copy the text, so the caller's buffer need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The text is fetched before its size, because fetching may convert the value and the size must be
// that of the UTF-8 form. A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool IsDamage(int result) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, which is SQLITE_CORRUPT.
    int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path SidePath(const std::filesystem::path& database, std::string_view suffix) {
    auto path = database;
    // Appends with += rather than /, so settings.db and -wal give settings.db-wal and not a path
    // inside a directory.
    path += suffix;
    return path;
}

// settings.db and its journal files become settings.db.damaged-<time>[-n], -wal and -shm alike.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& database) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = std::string(".damaged-") + stamp;
    auto aside = SidePath(database, base);
    // The stamp only resolves seconds and a rename would replace an existing file, so a second
    // damaged file within the same second gets -1, the next -2.
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = SidePath(database, base + "-" + std::to_string(n));
    }
    std::error_code error;
    // The database goes first: if this rename fails, nothing has moved and the journals still sit
    // beside their own file.
    std::filesystem::rename(database, aside, error);
    if (error) {
        return std::nullopt;
    }
    // Journals left behind would lie next to the new settings.db under the names SQLite looks for,
    // although they belong to the old file.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(SidePath(database, journal))) {
            std::filesystem::rename(SidePath(database, journal), SidePath(aside, journal), error);
        }
    }
    return aside;
}

}  // namespace

class SqliteSettingsStore::Database {
public:
    explicit Database(const std::filesystem::path& directory) {
        if (!OpenIn(directory)) {
            log::Error("Settings: keeping settings in memory only; they will be lost on exit");
            // Releases whatever the failed attempt left open, since Open overwrites the connection
            // pointer. The memory database then goes through the same Open, with the same table
            // and statements.
            Close();
            if (!Open(":memory:").empty()) {
                Close();
            }
            return;
        }
        persistent = true;
    }

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { Close(); }

    bool IsPersistent() const { return persistent; }

    std::optional<Value> Load(std::string_view key) const {
        std::lock_guard lock(mutex);
        // The mutex is not recursive, so the Locked functions take no lock themselves and expect
        // the caller to hold it.
        return LoadLocked(key);
    }

    void Save(std::string_view key, const Value& value) {
        std::lock_guard lock(mutex);
        SaveLocked(key, value);
    }

    void Erase(std::string_view key) {
        std::lock_guard lock(mutex);
        if (connection == nullptr) {
            return;
        }
        // Declared after the lock and so destroyed before it: the reset still happens under the
        // mutex. Erasing a missing key simply ends in SQLITE_DONE and is not an error.
        Use use(erase);
        BindText(*use, 1, key);
        Check(sqlite3_step(*use), "erase", key);
    }

    void EraseAll() {
        std::lock_guard lock(mutex);
        if (connection == nullptr) {
            return;
        }
        Use use(eraseAll);
        Check(sqlite3_step(*use), "erase", "all keys");
    }

    void ForgetOverwritten() {
        std::lock_guard lock(mutex);
        if (connection != nullptr) {
            // Overwritten values can linger in older WAL frames. This checkpoint writes the newest
            // pages into the database file and cuts the WAL to zero bytes; secure_delete takes
            // care of old content within the database file itself.
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        }
    }

    std::vector<std::string> ListKeys() const {
        std::lock_guard lock(mutex);
        std::vector<std::string> keys;
        if (connection == nullptr) {
            return keys;
        }
        Use use(listKeys);
        int result = SQLITE_ROW;
        // Ends with SQLITE_DONE after the last row. With any other code the error is logged and
        // the keys read so far are returned.
        while ((result = sqlite3_step(*use)) == SQLITE_ROW) {
            keys.push_back(ColumnText(*use, 0));
        }
        Check(result, "list", "keys");
        return keys;
    }

private:
    bool OpenIn(const std::filesystem::path& directory) {
        std::error_code error;
        if (directory.empty()) {
            log::Error("Settings: no settings directory was given");
            return false;
        }
        // True only when a directory was really created, so one that already existed keeps its
        // permissions and a new one is opened to its owner alone. Both calls report through the
        // same error, checked below.
        if (std::filesystem::create_directories(directory, error)) {
            std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
        }
        if (error) {
            log::Error("Settings: cannot create the settings directory {}: {}", directory.string(), error.message());
            return false;
        }
        auto path = directory / DATABASE_FILE;
        std::string problem = Open(path);
        if (problem.empty()) {
            return true;
        }
        // The file must be closed before it is moved or given up. Close leaves the damaged flag
        // alone, so the test below still sees what Open found.
        Close();
        // Only damage justifies moving the file. After another failure, such as a lock held too
        // long or missing rights, it stays in place for a later start and this run uses memory.
        if (!damaged) {
            log::Error("Settings: cannot open the settings database {}: {}", path.string(), problem);
            return false;
        }
        auto aside = MoveAside(path);
        if (!aside) {
            log::Error("Settings: the settings database {} is damaged ({}) and cannot be moved aside", path.string(),
                       problem);
            return false;
        }
        log::Error("Settings: the settings database {} is damaged ({}); moved it to {} and starting empty",
                   path.string(), problem, aside->string());
        problem = Open(path);
        if (!problem.empty()) {
            log::Error("Settings: cannot create a new settings database {}: {}", path.string(), problem);
            return false;
        }
        return true;
    }

    // Empty when the database is ready; otherwise what went wrong, with
    // `damaged` telling whether the file itself is at fault.
    std::string Open(const std::filesystem::path& path) {
        damaged = false;
        // SQLITE_OPEN_NOFOLLOW refuses a database path that contains a symbolic link.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
        int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
        if (result != SQLITE_OK) {
            // SQLite usually hands out a connection even when opening fails, and it carries the
            // fuller message; it is null when there was no memory for one. Close must still
            // release it.
            return connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
        }
        sqlite3_extended_result_codes(connection, 1);
        // Waits up to 5000 ms for a lock held by another connection before giving up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(connection, 5000);

        // Checked before anything is written, so a damaged file is moved aside as it was found.
        if (auto problem = QuickCheck(); !problem.empty()) {
            return problem;
        }
        if (auto problem = CheckOwnTable(); !problem.empty()) {
            return problem;
        }
        // WAL keeps the last committed state whole when a write is cut off;
        // FULL makes each committed write durable before it returns.
        for (const char* sql :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA secure_delete=ON", SCHEMA}) {
            if (auto problem = Execute(sql); !problem.empty()) {
                return problem;
            }
        }
        // Preparing resolves table and column names, so this has to follow the creation of the
        // table.
        const std::pair<Statement*, const char*> statements[] = {
            {&select, "SELECT value FROM settings WHERE key = ?1"},
            {&upsert,
             "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
             "excluded.value"},
            {&erase, "DELETE FROM settings WHERE key = ?1"},
            {&eraseAll, "DELETE FROM settings"},
            {&listKeys, "SELECT key FROM settings ORDER BY key"},
        };
        for (auto [statement, sql] : statements) {
            if (int prepared = statement->Prepare(connection, sql); prepared != SQLITE_OK) {
                damaged = IsDamage(prepared);
                return sqlite3_errmsg(connection);
            }
        }
        return {};
    }

    std::string Execute(const char* sql) {
        int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) {
            return {};
        }
        damaged = IsDamage(result);
        return sqlite3_errmsg(connection);
    }

    // A table of that name from another program is not ours to write into.
    std::string CheckOwnTable() {
        Statement exists;
        int result =
            exists.Prepare(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (result == SQLITE_OK) {
            result = sqlite3_step(exists.Get());
        }
        // No row means no such table yet, as in a new database; the schema step will create it.
        if (result == SQLITE_DONE) {
            return {};
        }
        if (result == SQLITE_ROW) {
            Statement probe;
            // Preparing is enough to test the columns: a missing key or value column makes it fail
            // with SQLITE_ERROR, and no row is read. Extra columns do not matter.
            result = probe.Prepare(connection, "SELECT key, value FROM settings LIMIT 0");
            if (result == SQLITE_OK) {
                return {};
            }
            if ((result & 0xff) == SQLITE_ERROR) {
                // Counted as damage although the file may be sound, because that flag is what
                // makes OpenIn keep the file under another name and start a new one.
                damaged = true;
                return sqlite3_errmsg(connection);
            }
        }
        damaged = IsDamage(result);
        return sqlite3_errmsg(connection);
    }

    std::string QuickCheck() {
        Statement check;
        // The argument 1 stops the check at the first problem, so a single step yields either "ok"
        // or that problem. Opening reads little of the file, so this is where a file that is no
        // database shows up.
        int result = check.Prepare(connection, "PRAGMA quick_check(1)");
        if (result == SQLITE_OK) {
            result = sqlite3_step(check.Get());
        }
        if (result == SQLITE_ROW) {
            std::string verdict = ColumnText(check.Get(), 0);
            // The verdict becomes part of a log message, so it is flattened to one line.
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            if (verdict == "ok") {
                return {};
            }
            damaged = true;
            return verdict;
        }
        damaged = IsDamage(result);
        return sqlite3_errmsg(connection);
    }

    void Close() {
        // Statements first: a connection with live statements does not close.
        for (Statement* statement : {&select, &upsert, &erase, &eraseAll, &listKeys}) {
            statement->Finalize();
        }
        sqlite3_close(connection);
        connection = nullptr;
    }

    std::optional<Value> LoadLocked(std::string_view key) const {
        if (connection == nullptr) {
            return std::nullopt;
        }
        Use use(select);
        BindText(*use, 1, key);
        int result = sqlite3_step(*use);
        if (result != SQLITE_ROW) {
            // SQLITE_DONE means the key is missing and logs nothing. A real error is logged, but
            // it too reads as a missing key.
            Check(result, "read", key);
            return std::nullopt;
        }
        switch (sqlite3_column_type(*use, 0)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(*use, 0);
                // SQLite integers have 64 bits. A stored 3000000000 is ignored here, where a plain
                // cast to a 32-bit int would give -1294967296.
                if (number < INT_MIN || number > INT_MAX) {
                    log::Warning("Settings: \"{}\" holds a number out of range; ignoring it", key);
                    return std::nullopt;
                }
                return Value(static_cast<int>(number));
            }
            case SQLITE_TEXT: return Value(ColumnText(*use, 0));
            case SQLITE_BLOB: {
                const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(*use, 0));
                // An empty blob comes back as a null pointer with size 0, which makes an empty
                // vector.
                return Value(Bytes(data, data + sqlite3_column_bytes(*use, 0)));
            }
            // Reached for floating-point numbers and NULL, which no alternative of Value can hold.
            default:
                log::Warning("Settings: \"{}\" holds a value of an unknown kind; ignoring it", key);
                return std::nullopt;
        }
    }

    void SaveLocked(std::string_view key, const Value& value) {
        if (connection == nullptr) {
            log::Error("Settings: no settings database; \"{}\" was not stored", key);
            return;
        }
        Use use(upsert);
        BindText(*use, 1, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(*use, 2, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            BindText(*use, 2, *text);
        } else {
            const auto& bytes = std::get<Bytes>(value);
            sqlite3_bind_blob64(*use, 2, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        }
        Check(sqlite3_step(*use), "store", key);
    }

    // Must run right after the step and before the Use resets the statement, since sqlite3_errmsg
    // describes the connection's latest call. The message names the key but leaves out the value.
    void Check(int result, std::string_view action, std::string_view key) const {
        if (result != SQLITE_DONE && result != SQLITE_ROW) {
            log::Error("Settings: could not {} \"{}\": {}", action, key, sqlite3_errmsg(connection));
        }
    }

    sqlite3* connection = nullptr;
    bool persistent = false;
    // Describes the latest Open only, and has meaning just when that returned a problem.
    bool damaged = false;
    Statement select;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
    Statement listKeys;
    // The one lock: the connection is opened without SQLite's own, since the
    // shared statements need a lock around each bind-step-reset anyway.
    mutable std::mutex mutex;
};

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& directory)
    : database(std::make_unique<Database>(directory)) {}

// Defined here because unique_ptr needs the complete Database type to delete it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::IsPersistent() const { return database->IsPersistent(); }

std::optional<SettingsStore::Value> SqliteSettingsStore::Load(std::string_view key) const {
    return database->Load(key);
}

void SqliteSettingsStore::Save(std::string_view key, const Value& value) { database->Save(key, value); }

void SqliteSettingsStore::Erase(std::string_view key) { database->Erase(key); }

void SqliteSettingsStore::EraseAll() { database->EraseAll(); }

std::vector<std::string> SqliteSettingsStore::ListKeys() const { return database->ListKeys(); }

void SqliteSettingsStore::ForgetOverwritten() { database->ForgetOverwritten(); }

}  // namespace kovalt
