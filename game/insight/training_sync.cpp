/*
 * Sends stored rows in batches and keeps the last summary answered. Both senders pass the rows,
 * the log's id and the credentials by value into Send, which holds them while it waits on the
 * service. SendUnsent sets sending_ and works against the live store; SendThenErase empties the
 * store first, and its Send touches neither the store nor the flag. Keep is where a reply replaces
 * the summary in memory and in the store, and Start reads the stored text back.
 */
#include "game/insight/training_sync.h"

#include <algorithm>

#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {

BallType PlayersBallType() {
    auto player = PlayerProfile::Instance();
    return player && player->ActiveGameType == BallType::Softball ? BallType::Softball : BallType::Baseball;
}

}  // namespace

void TrainingSync::Start() {
    if (!log || !log->store) return;
    if (auto stored = log->store->Summary()) {
        std::string error;
        summary_ = TrainingSummary::FromJson(*stored, error);
        if (!summary_) log::Warning("Training log: the stored summary is not one ({}); ignored", error);
    }
}

void TrainingSync::SendUnsent() {
    if (sending_ || !log || !log->store || !PlayerProfile::Instance()) return;
    TrainingLogStore& store = *log->store;
    // Set before the routine starts, because Send clears it when it ends.
    sending_ = true;
    StartRoutine(*this,
                 Send(DBHelper::BuildValidationForm(), store.LogId(), store.Unsent(SIZE_MAX), PlayersBallType(), true));
}

void TrainingSync::SendThenErase() {
    if (!log || !log->store) return;
    // Pitches still pending go to the store first, so Unsent picks them up and they don't stay
    // behind for the next player.
    log->EndRun();
    TrainingLogStore& store = *log->store;
    std::vector<TrainingRow> unsent = store.Unsent(SIZE_MAX);
    std::string logId = store.LogId();
    store.Erase();
    summary_.reset();
    summaryUpdated_.Raise(*this);
    if (!unsent.empty() && PlayerProfile::Instance())
        StartRoutine(*this, Send(DBHelper::BuildValidationForm(), std::move(logId), std::move(unsent),
                                 PlayersBallType(), false));
}

// `fromStore`: the rows are the store's, marked sent as each batch is taken,
// and the last reply is kept; otherwise they are a logged-out player's,
// sent once more and forgotten.
Routine TrainingSync::Send(WebForm validation, std::string logId, std::vector<TrainingRow> rows, BallType ballType,
                           bool fromStore) {
    std::size_t at = 0;
    // The body runs once even with no rows: the empty batch is how the service is asked for a
    // summary alone.
    do {
        const std::size_t end = std::min(rows.size(), at + DBHelper::TRAINING_BATCH);
        std::vector<TrainingRow> batch(rows.begin() + static_cast<std::ptrdiff_t>(at),
                                       rows.begin() + static_cast<std::ptrdiff_t>(end));
        // Fresh for each batch, so an earlier reply can't pass for this one's.
        std::optional<std::string> answer;
        std::optional<int> status;
        co_await DBHelper::RecordTraining(
            validation, logId, batch, ballType, [&](const std::string& body) { answer = body; },
            [&](std::optional<int> failed) { status = failed; });
        // A logout emptied the log meanwhile: what came back is the last player's.
        if (fromStore && log->store->LogId() != logId) break;
        if (!answer && status != 400) {
            if (fromStore)
                log::Info("Training log: {} pitches wait to be sent (no answer)", rows.size() - at);
            else
                log::Warning("Training log: {} pitches of the player who logged out could not be sent",
                             rows.size() - at);
            break;
        }
        // Rows the service refuses would be refused for ever: they are dropped.
        if (!answer)
            log::Warning("Training log: the service refused {} pitches; they are not sent again", batch.size());
        // Reached by answered and refused (400) batches alike; after other failures the loop has
        // ended and the rows stay unsent.
        if (fromStore) {
            std::vector<std::int64_t> seqs;
            for (const TrainingRow& row : batch) seqs.push_back(row.seq);
            log->store->MarkSent(seqs);
        }
        at = end;
        // Replies to earlier batches are dropped, since more rows were still to come; if the last
        // batch is refused, the old summary stays.
        if (at >= rows.size() && answer && fromStore) Keep(*answer);
    } while (at < rows.size());
    // Both breaks lead here too, so a failed send doesn't block the next.
    if (fromStore) sending_ = false;
}

void TrainingSync::Keep(const std::string& json) {
    std::string error;
    auto parsed = TrainingSummary::FromJson(json, error);
    if (!parsed) {
        log::Warning("Training log: the reply is not a summary ({}); nothing changed", error);
        return;
    }
    summary_ = std::move(parsed);
    log->store->SetSummary(json);
    summaryUpdated_.Raise(*this);
}

}  // namespace kovalt
