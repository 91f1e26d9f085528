#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::server {

struct SeasonWindow {
    std::int64_t startMs = 0;  // inclusive
    std::int64_t endMs = 0;    // exclusive
    std::string key;           // names the season's counters in storage

    bool contains(std::int64_t nowMs) const { return nowMs >= startMs && nowMs < endMs; }
};

// Tiers are reached strictly in order; tiers 2, 5 and 8 need battle wins, the others top-level hits.
int tiersReached(int hits, int wins);

// Event ballers earned by the reached tiers.
std::vector<std::string_view> eventBallersForTiers(int tiers);

// "1:hits:wins"
std::string seasonProgressText(int hits, int wins);

}  // namespace kovalt::server
