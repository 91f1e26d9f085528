#pragma once

#include <filesystem>

#include "platform/training/training_log_store.h"

struct sqlite3;

namespace kovalt {

// The training log in a SQLite database in the game's data directory. A
// database that cannot be opened or is damaged is logged as an error and the
// log is kept in memory for the session instead (moved aside when damaged), so
// training never stops the game.
class SqliteTrainingLogStore final : public TrainingLogStore {
public:
    static constexpr const char* DATABASE_FILE = "training.db";

    explicit SqliteTrainingLogStore(const std::filesystem::path& directory);
    ~SqliteTrainingLogStore() override;

    std::string LogId() override;
    void Append(std::span<const TrainingRow> rows) override;
    std::vector<TrainingRow> Rows() const override;
    std::vector<TrainingRow> Unsent(std::size_t limit) const override;
    void MarkSent(std::span<const std::int64_t> seqs) override;
    std::optional<std::string> Summary() const override;
    void SetSummary(const std::string& summary) override;
    void Erase() override;

private:
    std::vector<TrainingRow> Select(const char* sql, std::int64_t limit) const;
    std::optional<std::string> Meta(const char* key) const;
    void SetMeta(const char* key, const std::string& value);
    // Runs `work` between BEGIN IMMEDIATE and COMMIT; rolls back when it throws.
    template <typename Work>
    void Transact(Work&& work);

    sqlite3* db_ = nullptr;
};

}  // namespace kovalt
