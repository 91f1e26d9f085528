#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/insight/training_summary.h"

namespace kovalt {

// Practice aimed at the weak pitches: how many of each pitch a level throws
// to put in a batting cage run. Every pitch gets at least MIN_EACH; the rest
// of TOTAL goes to the pitches by their error rate (a pitch never thrown
// counts as half wrong), and no pitch gets more than the cage's MAX_EACH.
struct WeakPitchMix {
    static constexpr int MIN_EACH = 3;
    static constexpr int MAX_EACH = 20;
    static constexpr int TOTAL = 30;

    static std::map<PitchKey, int> For(const std::vector<PitchKey>& pitches, const TrainingSummary* summary);
};

// The pitch to work on: the lowest share of right answers among the pitches
// thrown at least MIN_THROWN times (the slower median breaks a tie); none
// while no pitch was thrown that often.
std::optional<PitchKey> PitchToWorkOn(const TrainingSummary& summary);

// The sentence under the screen's title.
std::string WorkOnSentence(const TrainingSummary* summary);

inline constexpr int MIN_THROWN = 3;

}  // namespace kovalt
