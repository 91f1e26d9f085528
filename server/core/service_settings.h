#pragma once

#include "server/rules/account_rules.h"
#include "server/rules/career_rules.h"
#include "server/rules/season_rules.h"

#include <cstdint>

namespace kovalt::server {

// The game rules' settings that an operator may change.
struct ServiceSettings {
    ApiVersion minimumClientVersion{1, 22};
    SeasonWindow season;
    CareerTiming careerTiming;
    std::int64_t stuckHalfTimeoutMs = 30 * 60 * 1000;
    // The shortest time between two runs of a half that a game can produce.
    std::int64_t minRunIntervalMs = 2000;
    double accountsPerMinutePerAddress = 10;
};

}  // namespace kovalt::server
