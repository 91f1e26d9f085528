/*
 * Checks how SqliteDatabase looks after its files on disk: the write-ahead log stays bounded under
 * constant load, and the database and log are accessible to their owner alone. Both tests work on
 * real files in a temporary directory and look at them from outside while the database is open,
 * because SQLite normally removes the log when the last connection closes.
 */
#include "server/storage/sqlite_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kovalt::server {
namespace {

// The process id keeps parallel test runs apart. Anything left under the same name is removed
// first, so the test does not start with old rows or modes.
std::filesystem::path freshDirectory(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Returns the permission bits without the file type. A missing file gives 0, which fails a
// comparison with 0600.
unsigned mode(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Writers that never pause, with readers beside them: the log must still start over, and every
// answered write must be in the database afterwards.
TEST(SqliteUpkeep, TheLogStaysBoundedUnderWritesWithoutAPause) {
    auto dir = freshDirectory("kovalt-sqlite-log");
    auto file = dir / "kovalt.db";
    constexpr std::uint64_t limit = 256 * 1024;
    std::atomic<std::uint64_t> largest{0};
    // Raised after transact has returned, so it counts the writes that callers were told had
    // succeeded.
    std::atomic<int> answered{0};
    {
        SqliteDatabase database(file.string(), 2, SqliteSync::Normal, limit);
        database.transact(
            [](Transaction& tx) { tx.execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"); });
        std::atomic<bool> writing{true};
        std::vector<std::thread> threads;
        for (int w = 0; w < 4; ++w)
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    database.transact([](Transaction& tx) {
                        tx.execute("INSERT INTO notes (body) VALUES (?)", {std::string(2000, 'n')});
                    });
                    ++answered;
                }
            });
        threads.emplace_back([&] {
            while (writing) database.read([](Transaction& tx) { tx.query("SELECT COUNT(*) FROM notes"); });
        });
        std::thread watcher([&] {
            while (writing) {
                std::error_code ignored;
                // The log may be absent at this moment. The overload with an error code reports
                // that without throwing, which in this thread would end the whole process.
                auto size = std::filesystem::file_size(dir / "kovalt.db-wal", ignored);
                largest = std::max<std::uint64_t>(largest, ignored ? 0 : size);
            }
        });
        // Joins the four writers but not the reader, which is last in the list and loops until the
        // flag is cleared. Joining it before that would wait forever.
        for (std::size_t t = 0; t + 1 < threads.size(); ++t) threads[t].join();
        writing = false;
        threads.back().join();
        watcher.join();
    }
    // 800 rows of 2 KB make several megabytes of log; a log that starts over stays near its limit.
    EXPECT_LT(largest.load(), 4 * limit);
    // The first database is closed by now, so the count comes from what reached the disk and not
    // from an open connection.
    SqliteDatabase reopened(file.string(), 1);
    std::int64_t rows = 0;
    reopened.read([&](Transaction& tx) { rows = tx.query("SELECT COUNT(*) FROM notes")[0].integer(0); });
    EXPECT_EQ(rows, answered.load());
    std::filesystem::remove_all(dir);
}

TEST(SqliteUpkeep, TheDatabaseAndItsLogAreTheOwnersOnly) {
    auto dir = freshDirectory("kovalt-sqlite-mode");
    {
        SqliteDatabase database((dir / "new.db").string(), 1);
        // Writing a table makes SQLite create the log, so there is a file whose mode can be
        // checked.
        database.transact([](Transaction& tx) { tx.execute("CREATE TABLE t (x INTEGER)"); });
        EXPECT_EQ(mode(dir / "new.db"), 0600u);
        EXPECT_EQ(mode(dir / "new.db-wal"), 0600u);
    }
    // A database an older build left readable by everyone is closed up.
    std::ofstream(dir / "old.db").close();
    // Set explicitly, since the mode of a new file depends on the umask. An empty file counts as
    // an empty database, so opening it works and must by itself tighten the mode.
    std::filesystem::permissions(dir / "old.db", std::filesystem::perms(0644));
    SqliteDatabase old((dir / "old.db").string(), 1);
    EXPECT_EQ(mode(dir / "old.db"), 0600u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kovalt::server
