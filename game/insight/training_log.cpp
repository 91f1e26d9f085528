/*
 * Turns each judged pitch into a plain row and gathers the rows in memory until EndRun hands them
 * to the store in one call.
 */
#include "game/insight/training_log.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "platform/log/log.h"

namespace kovalt {

void TrainingLog::Record(const PitchJudgedEventArgs& judged) {
    TrainingRow row;
    row.mode = static_cast<int>(judged.mode);
    row.ballType = static_cast<int>(judged.ballType);
    row.level = static_cast<int>(judged.level);
    row.pitch = static_cast<int>(judged.pitch);
    row.answer = static_cast<int>(judged.answer);
    row.targetCell = judged.targetCell;
    row.swingCell = judged.swingCell;
    row.right = judged.right;
    // Negative times count as 0, and the rest round to whole milliseconds: 0.4567 s becomes 457. A
    // pitch without a time leaves the row's default.
    if (judged.recognitionSeconds)
        row.recognitionMs = static_cast<int>(std::lround(std::max(0.0, *judged.recognitionSeconds) * 1000.0));
    if (clock)
        row.loggedAt = std::chrono::duration_cast<std::chrono::seconds>(clock->UtcNow().time_since_epoch()).count();
    pending_.push_back(row);
}

void TrainingLog::EndRun() {
    if (pending_.empty() || !store) return;
    try {
        store->Append(pending_);
    } catch (const std::exception& error) {
        log::Error("Training log: {} pitches not kept ({})", pending_.size(), error.what());
    }
    // Runs after a failed write too, so those pitches are not carried into the next one.
    pending_.clear();
}

}  // namespace kovalt
