/*
 * Runs one set of checks over an in-memory and a SQLite training log store, then two more on what
 * SQLite leaves on disk. Rows are appended, read back with their sequence numbers, listed as
 * unsent, marked as sent and finally erased together with the log's id and summary. The disk tests
 * reopen a log from the same directory and open one over a file of junk bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/training/memory_training_log_store.h"
#include "platform/training/sqlite_training_log_store.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

// With a time the row is a right answer equal to the pitch; without one the answer is 0 and counts
// as wrong. seq is not set here, since Append assigns it.
TrainingRow Row(int pitch, std::optional<int> ms) {
    TrainingRow row;
    row.pitch = pitch;
    row.answer = ms ? pitch : 0;
    row.right = ms.has_value();
    row.recognitionMs = ms;
    row.loggedAt = 1'798'200'000;
    return row;
}

// Both stores keep the same promises; the SQLite one also across a restart.
class TrainingLogStoreTest : public ::testing::TestWithParam<bool> {
protected:
    // Returns a store only for SQLite. In the memory case it fills the memory member and returns
    // null, which Store() takes as the sign to use that member.
    std::unique_ptr<TrainingLogStore> Open() {
        if (GetParam()) return std::make_unique<SqliteTrainingLogStore>(dir.Path());
        if (!memory) memory = std::make_unique<MemoryTrainingLogStore>();
        return nullptr;
    }
    TrainingLogStore& Store() {
        if (!store) store = Open();
        return store ? *store : *memory;
    }
    // Declared before the stores so that it is destroyed after them, and the directory outlives
    // the store working in it.
    testing::TempDirectory dir;
    std::unique_ptr<TrainingLogStore> store;
    std::unique_ptr<MemoryTrainingLogStore> memory;
};

TEST_P(TrainingLogStoreTest, RowsAreNumberedSentInOrderAndForgottenWithTheirLog) {
    TrainingLogStore& log = Store();
    const std::string id = log.LogId();
    EXPECT_EQ(log.LogId(), id);
    const TrainingRow rows[] = {Row(1, 450), Row(4, std::nullopt), Row(2, 1017)};
    log.Append(rows);
    auto kept = log.Rows();
    ASSERT_EQ(kept.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        TrainingRow expected = rows[i];
        // Numbering starts at 1 in the order given, so the input row at index 0 is expected back
        // with seq 1.
        expected.seq = static_cast<std::int64_t>(i + 1);
        EXPECT_EQ(kept[i], expected);
    }
    auto first = log.Unsent(2);
    ASSERT_EQ(first.size(), 2u);
    // Marking rows 1 and 2 leaves row 3 as the only unsent one.
    std::vector<std::int64_t> seqs{first[0].seq, first[1].seq};
    log.MarkSent(seqs);
    ASSERT_EQ(log.Unsent(10).size(), 1u);
    EXPECT_EQ(log.Unsent(10)[0].seq, 3);
    log.SetSummary("{\"total\":3}");
    EXPECT_EQ(log.Summary(), "{\"total\":3}");

    log.Erase();
    EXPECT_TRUE(log.Rows().empty());
    EXPECT_FALSE(log.Summary());
    EXPECT_NE(log.LogId(), id) << "a new log never reuses the old one's record ids";
    // The sequence starts again at 1, so only the new log id tells this row from the erased log's
    // first row.
    log.Append(std::span(rows, 1));
    EXPECT_EQ(log.Rows().at(0).seq, 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, TrainingLogStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqliteTrainingLogStoreTest, KeepsTheLogAcrossARestart) {
    testing::TempDirectory dir;
    std::string id;
    {
        // The inner scope destroys this store before the next one opens the same directory, as a
        // restart would.
        SqliteTrainingLogStore log(dir.Path());
        id = log.LogId();
        const TrainingRow rows[] = {Row(5, 600)};
        log.Append(rows);
    }
    SqliteTrainingLogStore again(dir.Path());
    EXPECT_EQ(again.LogId(), id);
    ASSERT_EQ(again.Unsent(10).size(), 1u);
    EXPECT_EQ(again.Unsent(10)[0].recognitionMs, 600);
}

TEST(SqliteTrainingLogStoreTest, ADamagedFileIsMovedAsideAndTheLogStartsEmpty) {
    testing::TempDirectory dir;
    // The unnamed stream is destroyed at the end of this statement, so the junk is flushed and the
    // file closed before the store opens it.
    std::ofstream(dir.Path() / SqliteTrainingLogStore::DATABASE_FILE) << std::string(8192, 'x');
    SqliteTrainingLogStore log(dir.Path());
    const TrainingRow rows[] = {Row(5, 600)};
    log.Append(rows);
    EXPECT_EQ(log.Rows().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "training.db.damaged"));
}

}  // namespace
}  // namespace kovalt
