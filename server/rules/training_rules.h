#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::server {

// One judged pitch as the game logs it; (account, log id, seq) names it.
struct TrainingRecord {
    std::int64_t seq = 0;
    int mode = 0;
    int ballType = 0;
    int level = 0;
    int pitch = 0;
    int answer = 0;
    int targetCell = -1;
    int swingCell = -1;
    bool right = false;
    std::optional<int> recognitionMs;
    std::int64_t loggedAt = 0;
};

namespace training {

constexpr int BATTING_CAGE = 0;
constexpr int CAREER = 1;
constexpr int BATTLE = 2;
constexpr std::size_t MAX_ROWS = 200;
// A pitch is answered during its flight or soon after: never a minute later.
constexpr int MAX_RECOGNITION_MS = 60000;
constexpr int RECENT_DAYS = 7;
constexpr int PLOTTED_DAYS = 30;
constexpr std::int64_t DAY_SECONDS = 86400;

// A log id is 8 to 64 letters and digits, made by the device.
bool validLogId(std::string_view id);

// The rows of one request ("seq,mode,ball,level,pitch,answer,target,swing,right,ms,at" joined by ";"),
// each checked against what a game could have judged: the pitch and answer of the ball type, cells on
// the grid, the answer's rightness matching it, a time only with an answer, and a moment no later
// than a day past `nowSeconds`. Nothing for text that breaks any of these, with the reason.
std::optional<std::vector<TrainingRecord>> parseRows(std::string_view text, std::int64_t nowSeconds,
                                                     std::string& reason);

// One bucket of judged pitches, as the store counts them: `count` pitches with the same keys.
struct CountedPitches {
    int pitch = 0;
    std::int64_t day = 0;
    bool right = false;
    std::optional<int> recognitionMs;
    std::int64_t count = 0;
};
struct ConfusionCount {
    int pitch = 0;
    int answer = 0;
    std::int64_t count = 0;
};

// The summary the game shows, as JSON: per pitch the last RECENT_DAYS days (today included) beside
// the time before, per day the last PLOTTED_DAYS days, and the confusion counts. The median time is
// of the right answers with a time; an even count takes the mean of the middle two, rounded.
std::string summaryJson(int ballType, std::int64_t today, const std::vector<CountedPitches>& buckets,
                        const std::vector<ConfusionCount>& confusion);

}  // namespace training
}  // namespace kovalt::server
