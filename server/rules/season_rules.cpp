/*
 * Turns a season's hit and win counts into the number of tiers reached, which eventBallersForTiers
 * takes to list the ballers earned so far.
 */
#include "server/rules/season_rules.h"

#include <array>

namespace kovalt::server {

namespace {

struct Tier {
    bool wins;
    int count;
};

constexpr std::array<Tier, 10> TIERS = {{
    {false, 50},
    {false, 100},
    {true, 3},
    {false, 150},
    {false, 200},
    {true, 6},
    {false, 250},
    {false, 300},
    {true, 10},
    {false, 500},
}};

}  // namespace

int tiersReached(int hits, int wins) {
    int reached = 0;
    for (const Tier& tier : TIERS) {
        // Both counts are running totals that no tier uses up, and the first tier missed ends the
        // walk: 160 hits and 2 wins reach 2 tiers, because the third wants 3 wins.
        if ((tier.wins ? wins : hits) < tier.count) break;
        ++reached;
    }
    return reached;
}

std::vector<std::string_view> eventBallersForTiers(int tiers) {
    std::vector<std::string_view> ballers;
    if (tiers >= 1) ballers.insert(ballers.end(), {"android463-female", "android463-male"});
    if (tiers >= 4) ballers.insert(ballers.end(), {"cyclob-female", "cyclob-male"});
    if (tiers >= 7) ballers.insert(ballers.end(), {"karen", "knucks"});
    if (tiers >= 10) ballers.insert(ballers.end(), {"tigerqueen", "heaterthehero"});
    return ballers;
}

std::string seasonProgressText(int hits, int wins) { return "1:" + std::to_string(hits) + ":" + std::to_string(wins); }

}  // namespace kovalt::server
