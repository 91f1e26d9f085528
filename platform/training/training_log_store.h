#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/training/training_row.h"

namespace kovalt {

// The training log on the device: the rows judged here, whether each has
// reached the web service, and the last summary it answered. Every write is
// one transaction.
class TrainingLogStore {
public:
    TrainingLogStore() = default;
    TrainingLogStore(const TrainingLogStore&) = delete;
    TrainingLogStore& operator=(const TrainingLogStore&) = delete;
    virtual ~TrainingLogStore() = default;

    // The log's own random id, made when the log is first used and again
    // after Erase, so rows of an earlier log never share a record id.
    virtual std::string LogId() = 0;
    // Appends the rows in one transaction, numbering them after the last.
    virtual void Append(std::span<const TrainingRow> rows) = 0;
    // Every row, oldest first.
    virtual std::vector<TrainingRow> Rows() const = 0;
    // The oldest rows not yet sent, at most `limit`.
    virtual std::vector<TrainingRow> Unsent(std::size_t limit) const = 0;
    virtual void MarkSent(std::span<const std::int64_t> seqs) = 0;
    virtual std::optional<std::string> Summary() const = 0;
    virtual void SetSummary(const std::string& summary) = 0;
    // Forgets every row, the summary and the log's id.
    virtual void Erase() = 0;
};

}  // namespace kovalt
