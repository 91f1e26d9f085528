/*
 * Tests the settings store that lives in a directory, as an SQLite database plus a key file used
 * to seal the login key. Tests typically write through one store, let it go out of scope, then
 * open the same directory again or look at the files directly. Some change the files in between,
 * to see what the next opening makes of them. Each test has its own temporary directory, while the
 * recent log lines are shared and have to be cleared before a test relies on them.
 */
#include "platform/settings/device_settings_store.h"
#include "platform/settings/sqlite_settings_store.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// The name of the setting, not the login key itself. Its text is "banana", which the raw SQL
// further down spells out.
constexpr std::string_view LOGIN_KEY = SettingsStore::LOGIN_KEY;
// An unusual text, so that finding it in a file can only mean that the login key was written there
// in the clear.
const std::string SECRET = "pl41n-l0g1n-k3y-7f3a";

// Public so that the damage cases in tables can reach the files.
class DeviceSettingsStoreTest : public ::testing::Test {
public:
    void SetUp() override { log::ClearRecentLines(); }

    fs::path DatabaseFile() const { return directory.Path() / SqliteSettingsStore::DATABASE_FILE; }
    fs::path KeyFile() const { return directory.Path() / DeviceSettingsStore::KEY_FILE; }

    // Every byte of every file the store keeps, journals included.
    std::string AllStoredBytes() const {
        std::string bytes;
        for (const auto& entry : fs::recursive_directory_iterator(directory.Path())) {
            if (entry.is_regular_file()) {
                bytes += ReadFile(entry.path());
            }
        }
        return bytes;
    }

    // Looks for a part of the file name, in the top directory only.
    std::vector<fs::path> FilesNamedLike(std::string_view part) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory.Path())) {
            if (entry.path().filename().string().find(part) != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    static bool Logged(log::Level level, std::string_view part) {
        auto lines = log::RecentLines();
        return std::any_of(lines.begin(), lines.end(), [&](const log::Line& line) {
            return line.level == level && line.text.find(part) != std::string::npos;
        });
    }

    static mode_t ModeOf(const fs::path& path) {
        struct stat status {};
        // lstat describes a link itself where stat would follow it to its target.
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        // Drops the file type bits, so that the result compares directly with modes such as 0600.
        return status.st_mode & 0777;
    }

    // The raw column as SQLite holds it, read behind the store's back.
    std::pair<int, std::string> RawValue(std::string_view key) const {
        sqlite3* db = nullptr;
        // Read-only, so looking at the value cannot change the database. With no matching row the
        // result stays SQLITE_NULL and an empty text.
        sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM settings WHERE key = ?1", -1, &statement, nullptr);
        // A string_view need not end in a nul, so the length is passed along; SQLITE_TRANSIENT
        // makes SQLite take its own copy.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::pair<int, std::string> result{SQLITE_NULL, ""};
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite returns a null pointer for an empty blob, hence the check below. Using the
            // byte count keeps nul bytes inside sealed values.
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            result = {sqlite3_column_type(statement, 1),
                      data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))) : ""};
        }
        // The statement has to go first: sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    void ExecuteBehindTheStore(const char* sql) const {
        sqlite3* db = nullptr;
        // sqlite3_open creates the file if there is none, which the foreign database case below
        // relies on.
        ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    testing::TempDirectory directory;
};

TEST_F(DeviceSettingsStoreTest, ValuesSurviveReopening) {
    {
        DeviceSettingsStore store(directory.Path());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("playerId", 42);
        store.SetString(LOGIN_KEY, SECRET);
        store.SetString("sfxenabled", "False");
        store.SetInt("idshown", 1);
        store.DeleteKey("idshown");
    }
    DeviceSettingsStore store(directory.Path());

    EXPECT_EQ(store.GetInt("playerId"), 42);
    EXPECT_EQ(store.GetString(LOGIN_KEY), SECRET);
    EXPECT_EQ(store.GetString("sfxenabled"), "False");
    EXPECT_FALSE(store.HasKey("idshown"));

    store.DeleteAll();
    // A second store looks while the first is still open, so DeleteAll must have reached the
    // database by itself, without waiting for the store to close.
    EXPECT_TRUE(DeviceSettingsStore(directory.Path()).Keys().empty());
}

TEST_F(DeviceSettingsStoreTest, NoFileHoldsTheLoginKeyInTheClear) {
    const std::string earlier = "earl13r-l0g1n-k3y-c0de";
    {
        DeviceSettingsStore store(directory.Path());
        // Written only to be replaced: the old value must not linger in unused parts of the
        // database or in a journal either.
        store.SetString(LOGIN_KEY, earlier);
        store.SetString(LOGIN_KEY, SECRET);
        store.SetInt("playerId", 42);
        // While open, the write-ahead log holds the latest pages.
        EXPECT_EQ(AllStoredBytes().find(SECRET), std::string::npos);
    }
    auto bytes = AllStoredBytes();
    EXPECT_EQ(bytes.find(SECRET), std::string::npos);
    EXPECT_EQ(bytes.find(earlier), std::string::npos);
    EXPECT_EQ(DeviceSettingsStore(directory.Path()).GetString(LOGIN_KEY), SECRET);
}

// Seals the same text twice and compares the raw columns. Equal bytes would show that the nonce
// was reused, and would reveal to a reader of the file that the value had not changed.
TEST_F(DeviceSettingsStoreTest, EachWriteSealsTheLoginKeyWithAFreshNonce) {
    DeviceSettingsStore store(directory.Path());
    store.SetString(LOGIN_KEY, SECRET);
    auto first = RawValue(LOGIN_KEY);
    store.SetString(LOGIN_KEY, SECRET);
    auto second = RawValue(LOGIN_KEY);

    EXPECT_EQ(first.first, SQLITE_BLOB);
    EXPECT_EQ(second.first, SQLITE_BLOB);
    EXPECT_NE(first.second, second.second);
    // Other keys stay plain so the store can be inspected.
    store.SetString("homebackgroundid", "S1T0_2048");
    EXPECT_EQ(RawValue("homebackgroundid"), (std::pair<int, std::string>{SQLITE_TEXT, "S1T0_2048"}));
}

TEST_F(DeviceSettingsStoreTest, ALoginKeyFoundInTheClearIsSealedOnOpening) {
    // This store lasts for one statement. It leaves behind a closed database with its table, ready
    // for the raw insert.
    DeviceSettingsStore(directory.Path()).SetInt("playerId", 42);
    ExecuteBehindTheStore(("INSERT INTO settings VALUES ('banana', '" + SECRET + "')").c_str());

    EXPECT_EQ(DeviceSettingsStore(directory.Path()).GetString(LOGIN_KEY), SECRET);

    EXPECT_EQ(RawValue(LOGIN_KEY).first, SQLITE_BLOB);
    // Replacing the row is not enough: the clear text must also be gone from freed space and
    // journals.
    EXPECT_EQ(AllStoredBytes().find(SECRET), std::string::npos);
}

TEST_F(DeviceSettingsStoreTest, AWriterKilledMidWriteLeavesAReadableConsistentStore) {
    // Each round kills the writer after a different number of finished rounds
    // of writes, so the kill lands at varying points inside a write.
    for (int acknowledged : {1, 7, 23, 40}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The child opens its own store after the fork, and the parent's store from the previous
        // round is already closed, since an SQLite connection must not be carried across a fork.
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            DeviceSettingsStore store(directory.Path());
            // Runs until the kill. Each round writes text, counter and login key in this order and
            // only then sends one byte, so the parent's count covers finished rounds only.
            for (int i = 1;; ++i) {
                // Long enough to span several database pages.
                store.SetString("text", std::string(20000, static_cast<char>('a' + i % 26)) + std::to_string(i));
                store.SetInt("counter", i);
                store.SetString(LOGIN_KEY, "key-" + std::to_string(i));
                char done = 1;
                if (write(pipeEnds[1], &done, 1) != 1) {
                    // Plain exit would run the exit handlers copied from the test process; _exit
                    // leaves at once.
                    _exit(1);
                }
            }
        }
        // Without this the parent would hold the write end open itself, and read would wait
        // forever if the child died early.
        close(pipeEnds[1]);
        int seen = 0;
        char done = 0;
        while (seen < acknowledged && read(pipeEnds[0], &done, 1) == 1) {
            ++seen;
        }
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that it no longer holds locks on the database
        // when the next store opens.
        waitpid(writer, nullptr, 0);
        close(pipeEnds[0]);
        ASSERT_EQ(seen, acknowledged);

        DeviceSettingsStore store(directory.Path());
        int counter = store.GetInt("counter", -1);
        // The writer does not wait for the parent, so it may be further on than the bytes read so
        // far.
        EXPECT_GE(counter, acknowledged);
        std::string text = store.GetString("text");
        auto textFor = [](int i) { return std::string(20000, static_cast<char>('a' + i % 26)) + std::to_string(i); };
        // The text is written before the counter, so it may be one round ahead. With counter 7,
        // the kill may have come after text 8 was written but before counter 8.
        EXPECT_TRUE(text == textFor(counter) || text == textFor(counter + 1)) << "counter " << counter;
        std::string login = store.GetString(LOGIN_KEY);
        // The login key is written after the counter, so it may be one round behind: with counter
        // 7 it is key-7 or key-6.
        EXPECT_TRUE(login == "key-" + std::to_string(counter) || login == "key-" + std::to_string(counter - 1))
            << "counter " << counter;
    }
    // A killed writer is not damage: none of the rounds may log a settings error or move the
    // database aside.
    EXPECT_FALSE(Logged(log::Level::Error, "Settings"));
    EXPECT_TRUE(FilesNamedLike("damaged").empty());
}

TEST_F(DeviceSettingsStoreTest, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the test as an
        // argument.
        void (*damage)(DeviceSettingsStoreTest&);
    };
    const Case cases[] = {
        {"not a database",
         [](DeviceSettingsStoreTest& test) { WriteFile(test.DatabaseFile(), std::string(8192, 'x')); }},
        {"scribbled pages",
         [](DeviceSettingsStoreTest& test) {
             {
                 DeviceSettingsStore store(test.directory.Path());
                 // 200 values of 100 characters come to 20000 bytes, enough for the file to reach
                 // past the stretch overwritten below.
                 for (int i = 0; i < 200; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::string bytes = ReadFile(test.DatabaseFile());
             ASSERT_GT(bytes.size(), 8192u);
             // Leaves the first 4096 bytes alone, including SQLite's header, so the file still
             // looks like a database and the damage shows only further in.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xA5');
             WriteFile(test.DatabaseFile(), bytes);
         }},
        {"another program's database",
         [](DeviceSettingsStoreTest& test) { test.ExecuteBehindTheStore("CREATE TABLE settings (name, colour)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's files, as exactly one moved database is expected for
        // each case.
        fs::remove_all(directory.Path());
        fs::create_directories(directory.Path());
        c.damage(*this);
        // Taken before the store opens, to show later that the file was moved with its contents
        // untouched.
        std::string damagedBytes = ReadFile(DatabaseFile());
        log::ClearRecentLines();

        {
            DeviceSettingsStore store(directory.Path());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(Logged(log::Level::Error, "damaged"));
            EXPECT_TRUE(store.Keys().empty());
            store.SetInt("playerId", 7);
        }

        auto aside = FilesNamedLike(".damaged-");
        // SQLite's side files may have been moved along with the database; only the database
        // itself is counted.
        std::erase_if(aside, [](const fs::path& path) {
            return path.string().ends_with("-wal") || path.string().ends_with("-shm");
        });
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(ReadFile(aside.front()) == damagedBytes)
            << "the damaged file was changed before it was moved aside";
        EXPECT_EQ(DeviceSettingsStore(directory.Path()).GetInt("playerId"), 7);
    }
}

TEST_F(DeviceSettingsStoreTest, AnUnusableDirectoryKeepsSettingsInMemory) {
    WriteFile(directory.Path() / "plain-file", "");
    // A path below a plain file can never become a directory, whatever rights the user has, so
    // this fails even for root.
    DeviceSettingsStore store(directory.Path() / "plain-file" / "kovalt");

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(Logged(log::Level::Error, "memory"));
    store.SetInt("playerId", 42);
    store.SetString(LOGIN_KEY, SECRET);
    EXPECT_EQ(store.GetInt("playerId"), 42);
    EXPECT_EQ(store.GetString(LOGIN_KEY), SECRET);
}

TEST_F(DeviceSettingsStoreTest, TheKeyFileIsReadableByItsOwnerOnly) {
    DeviceSettingsStore store(directory.Path());
    store.SetString(LOGIN_KEY, SECRET);

    EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    // The 32 bytes are the key's full length; the cases below show that shorter and longer files
    // are refused.
    EXPECT_EQ(fs::file_size(KeyFile()), 32u);
    EXPECT_TRUE(FilesNamedLike(".new-").empty());
}

TEST_F(DeviceSettingsStoreTest, AKeyFileOpenToOthersIsRestrictedAndStillUsed) {
    DeviceSettingsStore(directory.Path()).SetString(LOGIN_KEY, SECRET);
    // Lets the group and others read the key. The store has to tighten the mode and warn, yet go
    // on using the same key, or the login key sealed with it would be lost.
    ASSERT_EQ(chmod(KeyFile().c_str(), 0644), 0);

    DeviceSettingsStore store(directory.Path());

    EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    EXPECT_TRUE(Logged(log::Level::Warning, "device key file"));
    EXPECT_EQ(store.GetString(LOGIN_KEY), SECRET);
}

// Spoils the key file between two openings. The sealed value then counts as absent and is left out
// of Keys, other settings stay readable, and a newly written login key must survive the next
// opening. The last case has the right length, so only the attempt to unseal can show that the key
// is wrong.
TEST_F(DeviceSettingsStoreTest, WithoutItsKeyTheLoginKeyReadsAsAbsent) {
    struct Case {
        const char* name;
        void (*change)(const fs::path& keyFile);
    };
    const Case cases[] = {
        {"missing", [](const fs::path& keyFile) { fs::remove(keyFile); }},
        {"empty", [](const fs::path& keyFile) { WriteFile(keyFile, ""); }},
        {"truncated", [](const fs::path& keyFile) { WriteFile(keyFile, ReadFile(keyFile).substr(0, 16)); }},
        {"too long", [](const fs::path& keyFile) { WriteFile(keyFile, ReadFile(keyFile) + "x"); }},
        {"another key", [](const fs::path& keyFile) { WriteFile(keyFile, std::string(32, 'k')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DeviceSettingsStore store(directory.Path());
            store.SetInt("playerId", 42);
            store.SetString(LOGIN_KEY, SECRET);
        }
        c.change(KeyFile());
        log::ClearRecentLines();

        {
            DeviceSettingsStore store(directory.Path());
            EXPECT_FALSE(store.HasKey(LOGIN_KEY));
            EXPECT_EQ(store.GetString(LOGIN_KEY, "none"), "none");
            EXPECT_EQ(store.Keys(), std::vector<std::string>{"playerId"});
            EXPECT_TRUE(Logged(log::Level::Warning, "login key"));
            EXPECT_EQ(store.GetInt("playerId"), 42);
            store.SetString(LOGIN_KEY, "new-key");
        }
        EXPECT_EQ(DeviceSettingsStore(directory.Path()).GetString(LOGIN_KEY), "new-key");
        EXPECT_EQ(ModeOf(KeyFile()), 0600u);
    }
}

TEST_F(DeviceSettingsStoreTest, AKeyFileThatIsALinkIsRefusedAndTheLoginKeyIsNotStored) {
    // The target holds 32 bytes, a valid length, so the link itself is the only reason to refuse
    // it.
    WriteFile(directory.Path() / "elsewhere", std::string(32, 'k'));
    fs::create_symlink(directory.Path() / "elsewhere", KeyFile());

    DeviceSettingsStore store(directory.Path());
    store.SetString(LOGIN_KEY, SECRET);
    store.SetInt("playerId", 42);

    EXPECT_TRUE(Logged(log::Level::Error, "device key file"));
    EXPECT_TRUE(Logged(log::Level::Error, "login key"));
    // With no key to seal it, the login key is dropped and not written in the clear; other
    // settings are still stored.
    EXPECT_FALSE(store.HasKey(LOGIN_KEY));
    EXPECT_EQ(store.GetInt("playerId"), 42);
    EXPECT_EQ(AllStoredBytes().find(SECRET), std::string::npos);
}

}  // namespace
}  // namespace kovalt
