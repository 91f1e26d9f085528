#pragma once

#include <cstdint>
#include <optional>

namespace kovalt {

// One judged pitch as the device keeps it. The numbers are the game's own
// enumeration values; `seq` is given by the store and, with the log's id,
// names the row everywhere (the web service stores a row once by that pair).
struct TrainingRow {
    std::int64_t seq = 0;
    int mode = 0;
    int ballType = 0;
    int level = 0;
    int pitch = 0;
    // The pitch named, 0 when none was (a battle's tap names a cell instead).
    int answer = 0;
    // The battle grid's cells: where the pitch ended and where the batter
    // tapped; -1 when not a battle or when nothing was tapped.
    int targetCell = -1;
    int swingCell = -1;
    bool right = false;
    // From the release to the answer, in frame time; none without an answer.
    std::optional<int> recognitionMs;
    // When it was judged, in seconds since 1970 (UTC).
    std::int64_t loggedAt = 0;
    bool sent = false;

    bool operator==(const TrainingRow&) const = default;
};

}  // namespace kovalt
