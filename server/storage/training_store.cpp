/*
 * Writes a player's logged pitches to training_log and reads them back as grouped counts. Each
 * function runs on the caller's transaction and neither begins nor commits one, so several calls
 * can share a commit or roll back together. Both reads narrow to one account and one ball type and
 * leave the counting to SQL, so their results grow with the number of distinct groups, not with
 * the pitches logged.
 */
#include "server/storage/training_store.h"

namespace kovalt::server::training_store {

std::int64_t add(Transaction& tx, std::int64_t account, const std::string& logId,
                 const std::vector<TrainingRecord>& rows, std::int64_t receivedAtMs) {
    std::int64_t added = 0;
    // A row whose account, log id and seq are already stored changes 0 rows, so the sum counts
    // only new ones: sending seq 1 to 3 after 1 and 2 were stored returns 1.
    for (const TrainingRecord& row : rows)
        added += tx.execute(
            "INSERT INTO training_log (account_id, log_id, seq, mode, ball_type, level, pitch, answer, target_cell,"
            " swing_cell, is_right, recognition_ms, logged_at, received_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, log_id, seq) DO NOTHING",
            {account, logId, row.seq, std::int64_t{row.mode}, std::int64_t{row.ballType}, std::int64_t{row.level},
             std::int64_t{row.pitch}, std::int64_t{row.answer}, std::int64_t{row.targetCell},
             std::int64_t{row.swingCell}, std::int64_t{row.right ? 1 : 0},
             row.recognitionMs ? SqlValue(std::int64_t{*row.recognitionMs}) : SqlValue(std::monostate{}), row.loggedAt,
             receivedAtMs});
    return added;
}

std::vector<training::CountedPitches> countedPitches(Transaction& tx, std::int64_t account, int ballType) {
    // Integer division turns logged_at into a day number: 86399 gives day 0 and 86400 day 1. Rows
    // without a recognition time form a group of their own.
    SqlRows rows = tx.query(
        "SELECT pitch, logged_at / 86400, is_right, recognition_ms, COUNT(*) FROM training_log"
        " WHERE account_id = ? AND ball_type = ? GROUP BY pitch, logged_at / 86400, is_right, recognition_ms",
        {account, std::int64_t{ballType}});
    std::vector<training::CountedPitches> counted;
    counted.reserve(rows.size());
    for (const SqlRow& row : rows) {
        training::CountedPitches bucket;
        bucket.pitch = static_cast<int>(row.integer(0));
        bucket.day = row.integer(1);
        bucket.right = row.integer(2) != 0;
        // A null time leaves the field as the bucket was built, so a missing time is not read as
        // zero milliseconds.
        if (!row.isNull(3)) bucket.recognitionMs = static_cast<int>(row.integer(3));
        bucket.count = row.integer(4);
        counted.push_back(bucket);
    }
    return counted;
}

std::vector<training::ConfusionCount> confusion(Transaction& tx, std::int64_t account, int ballType) {
    // Right answers are counted too, as the cells where pitch equals answer; only answer 0 is left
    // out.
    SqlRows rows = tx.query(
        "SELECT pitch, answer, COUNT(*) FROM training_log WHERE account_id = ? AND ball_type = ? AND answer <> 0"
        " GROUP BY pitch, answer ORDER BY pitch, answer",
        {account, std::int64_t{ballType}});
    std::vector<training::ConfusionCount> cells;
    for (const SqlRow& row : rows)
        cells.push_back({static_cast<int>(row.integer(0)), static_cast<int>(row.integer(1)), row.integer(2)});
    return cells;
}

}  // namespace kovalt::server::training_store
