/*
 * Checks the text of a training log and, separately, sums counted pitches up into JSON. parseRows
 * cuts the text into rows and hands each to parseRow, which first turns the fields into numbers
 * and then tests them against each other; one bad row refuses the whole batch and leaves its
 * reason in the caller's string. summaryJson sorts buckets into tallies by pitch and by day, and
 * each tally writes its own counts and median. No state is kept between calls.
 */
#include "server/rules/training_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace kovalt::server::training {

namespace {

// Zero is a pitch of neither ball type, which leaves it free to mean that no answer was given.
bool pitchOf(int ballType, int pitch) { return ballType == 0 ? pitch >= 1 && pitch <= 6 : pitch >= -6 && pitch <= -1; }

std::optional<std::int64_t> number(std::string_view field) {
    std::int64_t value = 0;
    const char* begin = field.data();
    const char* end = begin + field.size();
    // from_chars would read "07" as 7, so a leading zero is refused here, while a lone "0" passes.
    if (field.empty() || (field.size() > 1 && field[0] == '0') || field[0] == '+') return std::nullopt;
    auto [at, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 without an error
    // and only the end check refuses it. A value too big for 64 bits comes back as an error.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Empty parts are kept: "1,,2" gives three parts, and a trailing separator adds an empty last one.
// The parts are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::optional<TrainingRecord> parseRow(std::string_view text, std::int64_t nowSeconds, std::string& reason) {
    auto fields = split(text, ',');
    if (fields.size() != 11) {
        reason = "a row has 11 fields";
        return std::nullopt;
    }
    std::int64_t values[11] = {};
    for (std::size_t i = 0; i < 11; ++i) {
        // Only the recognition time may be empty; recognitionMs then stays unset, which differs
        // from a time of 0.
        if (i == 9 && fields[i].empty()) continue;
        auto value = number(fields[i]);
        if (!value) {
            reason = "a field is not a decimal number";
            return std::nullopt;
        }
        values[i] = *value;
    }
    TrainingRecord row;
    row.seq = values[0];
    // Clamping before the cast keeps a huge number from wrapping into a valid one: 4294967297
    // would typically be cast to 1, but becomes 100 here, which the checks below refuse in each of
    // these fields.
    auto small = [&](std::size_t i) { return static_cast<int>(std::clamp<std::int64_t>(values[i], -100, 100)); };
    row.mode = small(1);
    row.ballType = small(2);
    row.level = small(3);
    row.pitch = small(4);
    row.answer = small(5);
    row.targetCell = small(6);
    row.swingCell = small(7);
    row.right = values[8] == 1;
    // Both bounds lie outside the accepted range, so a time that was clamped is still refused
    // below.
    if (!fields[9].empty()) row.recognitionMs = static_cast<int>(std::clamp<std::int64_t>(values[9], -1, 1 << 30));
    row.loggedAt = values[10];

    auto refuse = [&](const char* why) {
        reason = why;
        return std::nullopt;
    };
    if (row.seq < 1) return refuse("a row's number starts at 1");
    if (row.mode < BATTING_CAGE || row.mode > BATTLE) return refuse("no such mode");
    if (row.ballType != 0 && row.ballType != 1) return refuse("no such ball type");
    if (row.level < 0 || row.level > 4) return refuse("no such level");
    // This tests the raw value, because row.right has already turned a 2 into false.
    if (values[8] != 0 && values[8] != 1) return refuse("right is 0 or 1");
    if (!pitchOf(row.ballType, row.pitch)) return refuse("not a pitch of the ball type");
    if (row.recognitionMs && (*row.recognitionMs < 0 || *row.recognitionMs > MAX_RECOGNITION_MS))
        return refuse("a recognition time out of range");
    if (row.loggedAt < 0 || row.loggedAt > nowSeconds + DAY_SECONDS) return refuse("a moment out of range");
    if (row.mode == BATTLE) {
        if (row.answer != 0) return refuse("a battle names no pitch");
        if (row.level != 4) return refuse("battles fly at the top level");
        if (row.targetCell < 0 || row.targetCell > 24 || row.swingCell < -1 || row.swingCell > 24)
            return refuse("a cell off the grid");
        // A swing cell of -1 means no tap, so it must come without a time, and a cell from 0 to 24
        // must come with one.
        if (row.recognitionMs.has_value() != (row.swingCell >= 0)) return refuse("a time goes with a tap");
    } else {
        if (row.answer != 0 && !pitchOf(row.ballType, row.answer)) return refuse("not an answer of the ball type");
        if (row.targetCell != -1 || row.swingCell != -1) return refuse("cells belong to battles");
        // An answer of 0 equals no pitch, so an unanswered pitch must be logged as not right.
        if (row.right != (row.answer == row.pitch)) return refuse("right is the pitch named");
        if (row.recognitionMs.has_value() != (row.answer != 0)) return refuse("a time goes with an answer");
    }
    return row;
}

// A right answer without a time counts in right but not in times, so the median can rest on fewer
// answers than right shows.
struct Tally {
    std::int64_t thrown = 0;
    std::int64_t right = 0;
    // The map keeps the times in ascending order, which median() relies on to find a position by
    // counting.
    std::map<int, std::int64_t> times;  // the right answers' times, counted

    void add(const CountedPitches& bucket) {
        thrown += bucket.count;
        if (!bucket.right) return;
        right += bucket.count;
        if (bucket.recognitionMs) times[*bucket.recognitionMs] += bucket.count;
    }

    std::optional<int> median() const {
        std::int64_t n = 0;
        for (auto& [ms, count] : times) n += count;
        if (n == 0) return std::nullopt;
        // The values at positions n/2 (and (n-1)/2, when n is even), counting from 0.
        auto at = [&](std::int64_t position) {
            for (auto& [ms, count] : times) {
                if (position < count) return ms;
                position -= count;
            }
            return times.rbegin()->first;
        };
        // With 400 counted twice and 500 and 900 once each, n is 4: positions 2 and 1 hold 500 and
        // 400, and the median is 450. For an odd n both positions are the same.
        int upper = at(n / 2);
        int lower = at((n - 1) / 2);
        return static_cast<int>(std::lround((lower + upper) / 2.0));
    }

    nlohmann::json json() const {
        nlohmann::json figures = {{"thrown", thrown}, {"right", right}};
        auto middle = median();
        // No timed right answer gives null, so that it cannot be taken for a median of 0 ms.
        figures["medianMs"] = middle ? nlohmann::json(*middle) : nlohmann::json(nullptr);
        return figures;
    }
};

}  // namespace

bool validLogId(std::string_view id) {
    return id.size() >= 8 && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::optional<std::vector<TrainingRecord>> parseRows(std::string_view text, std::int64_t nowSeconds,
                                                     std::string& reason) {
    std::vector<TrainingRecord> rows;
    // Without this, split would give one empty part, which parseRow refuses for its field count.
    if (text.empty()) return rows;
    for (std::string_view part : split(text, ';')) {
        // Checked before parsing, so exactly 200 rows pass and row 201 is refused whatever it
        // holds.
        if (rows.size() == MAX_ROWS) {
            reason = "too many rows";
            return std::nullopt;
        }
        auto row = parseRow(part, nowSeconds, reason);
        if (!row) return std::nullopt;
        rows.push_back(*row);
    }
    return rows;
}

std::string summaryJson(int ballType, std::int64_t today, const std::vector<CountedPitches>& buckets,
                        const std::vector<ConfusionCount>& confusion) {
    std::map<int, std::pair<Tally, Tally>> pitches;  // recent, before
    std::map<std::int64_t, Tally> days;
    std::int64_t total = 0;
    for (const CountedPitches& bucket : buckets) {
        total += bucket.count;
        // With today at 100, days from 94 on are recent and day 93 falls into the time before.
        auto& [recent, before] = pitches[bucket.pitch];
        (bucket.day > today - RECENT_DAYS ? recent : before).add(bucket);
        // With today at 100, this takes days 71 to 100. A bucket dated after today still counts in
        // the total and as recent, but gets no day of its own. Days without buckets are left out,
        // not written as zeros.
        if (bucket.day > today - PLOTTED_DAYS && bucket.day <= today) days[bucket.day].add(bucket);
    }
    nlohmann::json root = {{"ballType", ballType}, {"today", today}, {"total", total}};
    root["pitches"] = nlohmann::json::array();
    for (auto& [pitch, tallies] : pitches)
        root["pitches"].push_back(
            {{"pitch", pitch}, {"recent", tallies.first.json()}, {"before", tallies.second.json()}});
    root["days"] = nlohmann::json::array();
    for (auto& [day, tally] : days) {
        nlohmann::json line = tally.json();
        line["day"] = day;
        root["days"].push_back(line);
    }
    root["confusion"] = nlohmann::json::array();
    for (const ConfusionCount& cell : confusion)
        root["confusion"].push_back({{"pitch", cell.pitch}, {"answer", cell.answer}, {"count", cell.count}});
    return root.dump();
}

}  // namespace kovalt::server::training
