/*
 * Writes training rows as CSV text, turning stored numbers into readable words through the small
 * helpers above the writer. Values with no meaning for a row become empty fields, so every line
 * keeps the header's twelve columns.
 */
#include "game/insight/training_csv.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>

#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"

namespace kovalt {

namespace {

// These are the log's own mode numbers, not ModeId, where batting cage is 1, career 2 and battle
// 3.
const char* ModeName(int mode) {
    switch (mode) {
        case 0: return "batting cage";
        case 1: return "career";
        case 2: return "battle";
        default: return "unknown";
    }
}

// A stored number the game no longer names is written as the number.
std::string PitchName(int pitch) {
    // 0 is PitchKey::Unassigned, meaning no pitch, and leaves the field empty.
    if (pitch == 0) return "";
    auto key = static_cast<PitchKey>(pitch);
    // Min and Max are enumerators but not pitches, so they are written as -7 and 7 rather than
    // passed to PitchKeyToString, which raises an error for values without a text.
    if (key == PitchKey::Min || key == PitchKey::Max || !IsNamed(key)) return std::to_string(pitch);
    return PitchKeyToString(key);
}

// Uses the enumerator name because BattingLevelToString would change its wording with the
// signed-in player's ball type.
std::string LevelName(int level) {
    auto value = static_cast<BattingLevel>(level);
    return IsNamed(value) ? EnumName(value) : std::to_string(level);
}

// A negative cell number gives an empty field; 0 is a real cell.
std::string Cell(int cell) { return cell < 0 ? "" : std::to_string(cell); }

}  // namespace

void WriteTrainingCsv(std::ostream& out, const std::string& logId, const std::vector<TrainingRow>& rows) {
    out << "record_id,judged_at_utc,mode,ball_type,level,pitch,answer,right,recognition_ms,target_cell,swing_cell,"
           "sent\n";
    for (const TrainingRow& row : rows) {
        // loggedAt is read as whole seconds since the Unix epoch, so 0 would print as
        // 1970-01-01T00:00:00Z.
        const auto at = std::chrono::sys_seconds(std::chrono::seconds(row.loggedAt));
        // The first two values form one column: log "abc" with seq 12 gives the record_id
        // "abc-12".
        out << fmt::format("{}-{},{:%Y-%m-%dT%H:%M:%SZ},{},{},{},{},{},{},{},{},{},{}\n", logId, row.seq, at,
                           ModeName(row.mode), row.ballType == 1 ? "softball" : "baseball", LevelName(row.level),
                           PitchName(row.pitch), PitchName(row.answer), row.right ? "yes" : "no",
                           row.recognitionMs ? std::to_string(*row.recognitionMs) : "", Cell(row.targetCell),
                           Cell(row.swingCell), row.sent ? "yes" : "no");
    }
}

}  // namespace kovalt
