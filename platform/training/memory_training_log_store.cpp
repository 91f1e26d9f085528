/*
 * Keeps the log in a vector in append order, so the last row has the highest seq and a walk from
 * the front meets the oldest unsent rows first.
 */
#include "platform/training/memory_training_log_store.h"

#include <algorithm>

namespace kovalt {

std::string MemoryTrainingLogStore::LogId() {
    // Erase leaves the counter alone, so the id after memorylog1 is memorylog2.
    if (logId_.empty()) logId_ = "memorylog" + std::to_string(++logsMade_);
    return logId_;
}

void MemoryTrainingLogStore::Append(std::span<const TrainingRow> rows) {
    ++appends;
    // Numbering goes on from the last row, or from 1 when there are none.
    std::int64_t seq = rows_.empty() ? 0 : rows_.back().seq;
    for (TrainingRow row : rows) {
        row.seq = ++seq;
        rows_.push_back(row);
    }
}

std::vector<TrainingRow> MemoryTrainingLogStore::Unsent(std::size_t limit) const {
    std::vector<TrainingRow> unsent;
    for (const TrainingRow& row : rows_)
        if (!row.sent && unsent.size() < limit) unsent.push_back(row);
    return unsent;
}

void MemoryTrainingLogStore::MarkSent(std::span<const std::int64_t> seqs) {
    for (TrainingRow& row : rows_)
        if (std::find(seqs.begin(), seqs.end(), row.seq) != seqs.end()) row.sent = true;
}

void MemoryTrainingLogStore::Erase() {
    rows_.clear();
    summary_.reset();
    logId_.clear();
}

}  // namespace kovalt
