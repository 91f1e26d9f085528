#pragma once

#include "platform/training/training_log_store.h"

namespace kovalt {

// A log that lives as long as the object, for tests of game classes.
class MemoryTrainingLogStore final : public TrainingLogStore {
public:
    std::string LogId() override;
    void Append(std::span<const TrainingRow> rows) override;
    std::vector<TrainingRow> Rows() const override { return rows_; }
    std::vector<TrainingRow> Unsent(std::size_t limit) const override;
    void MarkSent(std::span<const std::int64_t> seqs) override;
    std::optional<std::string> Summary() const override { return summary_; }
    void SetSummary(const std::string& summary) override { summary_ = summary; }
    void Erase() override;

    // How many times Append wrote, for tests of the one-write-a-run rule.
    int appends = 0;

private:
    std::string logId_;
    std::vector<TrainingRow> rows_;
    std::optional<std::string> summary_;
    int logsMade_ = 0;
};

}  // namespace kovalt
