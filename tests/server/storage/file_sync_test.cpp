#include "server/storage/file_sync.h"

#include "server/storage/sql_value.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace kovalt::server {
namespace {

TEST(FileSync, FlushesTheFileThePathNamesNowAndReportsAMissingOne) {
    auto dir = std::filesystem::temp_directory_path() / ("kovalt-file-sync-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto log = dir / "kovalt.db-wal";
    FileSync sync(log.string());
    EXPECT_THROW(sync.flush(), StorageError);

    std::ofstream(log) << "first";
    EXPECT_NO_THROW(sync.flush());
    // The log was replaced (SQLite deletes it when the last connection closes): the new one is flushed,
    // and a path that names nothing is an error, not a silent flush of the old file.
    std::ofstream(dir / "next") << "second";
    std::filesystem::rename(dir / "next", log);
    EXPECT_NO_THROW(sync.flush());
    std::filesystem::remove(log);
    EXPECT_THROW(sync.flush(), StorageError);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kovalt::server
