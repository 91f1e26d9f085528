/*
 * Stores training rows in one SQLite table and the log's id and last summary in a second, key and
 * value table. The constructor settles which database is used: the file, a fresh file, or memory.
 * After that the methods share that one connection, reading through Select and Meta and writing
 * through Transact or SetMeta. SQLite errors inside those calls surface as std::runtime_error.
 */
#include "platform/training/sqlite_training_log_store.h"

#include <array>
#include <stdexcept>
#include <system_error>

#include <sodium.h>
#include <sqlite3.h>

#include "platform/log/log.h"

namespace kovalt {

namespace {

// Runs on every open, so each statement must do nothing when its table exists. AUTOINCREMENT makes
// SQLite remember the highest seq in sqlite_sequence, which Erase has to clear as well.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS training_log ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, mode INTEGER NOT NULL, ball_type INTEGER NOT NULL,"
    " level INTEGER NOT NULL, pitch INTEGER NOT NULL, answer INTEGER NOT NULL, target_cell INTEGER NOT NULL,"
    " swing_cell INTEGER NOT NULL, is_right INTEGER NOT NULL, recognition_ms INTEGER,"
    " logged_at INTEGER NOT NULL, sent INTEGER NOT NULL DEFAULT 0) STRICT;"
    "CREATE TABLE IF NOT EXISTS training_meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT;";

// Select reads these columns by position, so a change of order here must be made there too. The
// trailing space lets a WHERE or ORDER BY clause follow directly.
constexpr const char* COLUMNS =
    "SELECT seq, mode, ball_type, level, pitch, answer, target_cell, swing_cell, is_right, recognition_ms, "
    "logged_at, sent FROM training_log ";

// Owns one prepared statement and finalizes it on destruction; a copy would finalize it twice.
// Parameters are numbered from 1, result columns from 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as the
        // std::string(key) in Meta may be gone before the statement runs.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return *this;
    }
    Statement& BindNull(int index) {
        sqlite3_bind_null(statement_, index);
        return *this;
    }
    // True while there is a row to read.
    bool Step() {
        int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_)));
        return false;
    }
    // For statements that return no rows. Resetting lets a loop bind and run the same statement
    // again, and since a reset keeps the old bindings, they are cleared separately.
    void Run() {
        Step();
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string Text(int column) const {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form. A
        // NULL column gives a null pointer, read here as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        // SQLite allocated the message, so it is copied above and then released with SQLite's own
        // function before the throw.
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// Returns an open connection that the caller must close, or null once the reason has been logged.
sqlite3* OpenAt(const std::string& path) {
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        try {
            // Opening alone does not read the file's content; these statements do, so a damaged
            // file shows up here and not at the first append.
            Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
            Exec(db, SCHEMA);
            return db;
        } catch (const std::exception& error) {
            log::Error("Training log {}: {}", path, error.what());
        }
    } else {
        log::Error("Training log {}: {}", path, db ? sqlite3_errmsg(db) : "cannot open");
    }
    // SQLite usually hands back a connection even when opening failed, and it must be closed too.
    // Closing null does nothing.
    sqlite3_close(db);
    return nullptr;
}

std::string NewLogId() {
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // 16 bytes make 32 hex digits, and sodium_bin2hex adds a terminating zero.
    std::array<char, 33> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data());
}

}  // namespace

SqliteTrainingLogStore::SqliteTrainingLogStore(const std::filesystem::path& directory) {
    // sodium_init gives 1 when the library was already started, so only a negative result is a
    // failure. It has to come before NewLogId draws random bytes.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    const std::filesystem::path file = directory / DATABASE_FILE;
    db_ = OpenAt(file.string());
    if (!db_) {
        std::error_code ec;
        // A file that exists but would not open is renamed to training.db.damaged and a new one is
        // started under the old name. With no file there, or when the rename fails, db_ stays null
        // and the in-memory database below takes over.
        if (std::filesystem::exists(file, ec)) {
            auto aside = file;
            aside += ".damaged";
            std::filesystem::rename(file, aside, ec);
            if (!ec) db_ = OpenAt(file.string());
        }
    }
    if (!db_) {
        log::Error("Training log: kept in memory for this session");
        db_ = OpenAt(":memory:");
    }
}

SqliteTrainingLogStore::~SqliteTrainingLogStore() { sqlite3_close(db_); }

template <typename Work>
void SqliteTrainingLogStore::Transact(Work&& work) {
    // IMMEDIATE takes the write lock now instead of at the first write. It stands outside the try
    // because a BEGIN that failed leaves nothing to roll back.
    Exec(db_, "BEGIN IMMEDIATE");
    try {
        work();
        Exec(db_, "COMMIT");
    } catch (...) {
        // Called directly and not through Exec, so a failing rollback cannot replace the exception
        // being passed on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> SqliteTrainingLogStore::Meta(const char* key) const {
    Statement select(db_, "SELECT value FROM training_meta WHERE key = ?");
    select.Bind(1, std::string(key));
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void SqliteTrainingLogStore::SetMeta(const char* key, const std::string& value) {
    Statement upsert(db_,
                     "INSERT INTO training_meta (key, value) VALUES (?, ?) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, std::string(key)).Bind(2, value).Run();
}

std::string SqliteTrainingLogStore::LogId() {
    // The id is stored on first use, so later calls on the same database return the same one.
    if (auto id = Meta("log_id")) return *id;
    std::string id = NewLogId();
    SetMeta("log_id", id);
    return id;
}

void SqliteTrainingLogStore::Append(std::span<const TrainingRow> rows) {
    if (rows.empty()) return;
    Transact([&] {
        // Prepared once and reused for each row; it is finalized when the lambda returns, before
        // COMMIT.
        Statement insert(db_,
                         "INSERT INTO training_log (mode, ball_type, level, pitch, answer, target_cell, swing_cell, "
                         "is_right, recognition_ms, logged_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const TrainingRow& row : rows) {
            insert.Bind(1, row.mode).Bind(2, row.ballType).Bind(3, row.level).Bind(4, row.pitch);
            insert.Bind(5, row.answer).Bind(6, row.targetCell).Bind(7, row.swingCell).Bind(8, row.right ? 1 : 0);
            // No answer is stored as NULL, which Select turns back into an empty optional, so it
            // stays distinct from 0 ms.
            if (row.recognitionMs)
                insert.Bind(9, *row.recognitionMs);
            else
                insert.BindNull(9);
            insert.Bind(10, row.loggedAt).Run();
        }
    });
}

// The clause passed in must hold exactly one parameter, the row limit, which is bound here.
std::vector<TrainingRow> SqliteTrainingLogStore::Select(const char* where, std::int64_t limit) const {
    Statement select(db_, (std::string(COLUMNS) + where).c_str());
    select.Bind(1, limit);
    std::vector<TrainingRow> rows;
    while (select.Step()) {
        TrainingRow row;
        row.seq = select.Integer(0);
        row.mode = static_cast<int>(select.Integer(1));
        row.ballType = static_cast<int>(select.Integer(2));
        row.level = static_cast<int>(select.Integer(3));
        row.pitch = static_cast<int>(select.Integer(4));
        row.answer = static_cast<int>(select.Integer(5));
        row.targetCell = static_cast<int>(select.Integer(6));
        row.swingCell = static_cast<int>(select.Integer(7));
        row.right = select.Integer(8) != 0;
        if (!select.IsNull(9)) row.recognitionMs = static_cast<int>(select.Integer(9));
        row.loggedAt = select.Integer(10);
        row.sent = select.Integer(11) != 0;
        rows.push_back(row);
    }
    return rows;
}

// SQLite takes a negative LIMIT as no limit.
std::vector<TrainingRow> SqliteTrainingLogStore::Rows() const { return Select("ORDER BY seq LIMIT ?", -1); }

std::vector<TrainingRow> SqliteTrainingLogStore::Unsent(std::size_t limit) const {
    return Select("WHERE sent = 0 ORDER BY seq LIMIT ?", static_cast<std::int64_t>(limit));
}

void SqliteTrainingLogStore::MarkSent(std::span<const std::int64_t> seqs) {
    if (seqs.empty()) return;
    Transact([&] {
        Statement mark(db_, "UPDATE training_log SET sent = 1 WHERE seq = ?");
        for (std::int64_t seq : seqs) mark.Bind(1, seq).Run();
    });
}

std::optional<std::string> SqliteTrainingLogStore::Summary() const { return Meta("summary"); }

void SqliteTrainingLogStore::SetSummary(const std::string& summary) { SetMeta("summary", summary); }

void SqliteTrainingLogStore::Erase() {
    Transact([&] {
        // The meta table holds both the id and the summary, so the next LogId call makes a new id.
        // Sharing a transaction with the rows keeps old rows from ending up under that new id.
        Exec(db_, "DELETE FROM training_log; DELETE FROM training_meta;");
        // Numbering starts again with the new log's id.
        Exec(db_, "DELETE FROM sqlite_sequence WHERE name = 'training_log'");
    });
}

}  // namespace kovalt
