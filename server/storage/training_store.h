#pragma once

#include "server/rules/training_rules.h"
#include "server/storage/transaction.h"

#include <string>
#include <vector>

namespace kovalt::server::training_store {

// Stores the rows the account has not stored yet under this log id; a row sent again changes
// nothing. Returns how many were new.
std::int64_t add(Transaction& tx, std::int64_t account, const std::string& logId,
                 const std::vector<TrainingRecord>& rows, std::int64_t receivedAtMs);

// The account's pitches of a ball type counted by pitch, day, rightness and time; and which pitch was
// taken for which, of the named answers.
std::vector<training::CountedPitches> countedPitches(Transaction& tx, std::int64_t account, int ballType);
std::vector<training::ConfusionCount> confusion(Transaction& tx, std::int64_t account, int ballType);

}  // namespace kovalt::server::training_store
