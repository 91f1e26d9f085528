/*
 * Works out which pitches need practice from the shares of right answers. For spreads a run over
 * the given pitches by error rate, while PitchToWorkOn picks the single weakest pitch and
 * WorkOnSentence puts it into words. All three take their shares from Overall, so recent and older
 * throws weigh the same.
 */
#include "game/insight/weak_pitch_mix.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/core/pitch_names.h"

namespace kovalt {

namespace {

double ErrorRate(const TrainingSummary* summary, PitchKey pitch) {
    if (!summary) return 0.5;
    auto accuracy = summary->Overall(pitch).Accuracy();
    return accuracy ? 1.0 - *accuracy : 0.5;
}

}  // namespace

std::map<PitchKey, int> WeakPitchMix::For(const std::vector<PitchKey>& pitches, const TrainingSummary* summary) {
    std::map<PitchKey, int> mix;
    if (pitches.empty()) return mix;
    for (PitchKey pitch : pitches) mix[pitch] = MIN_EACH;
    // Eleven pitches need 33 for the minimum alone, so the rest is held at 0 instead of turning
    // negative.
    int left = std::max(0, TOTAL - MIN_EACH * static_cast<int>(pitches.size()));
    // Largest remainder over the error rates; with no error anywhere the rest
    // is shared evenly.
    std::vector<double> weights;
    double sum = 0;
    for (PitchKey pitch : pitches) sum += weights.emplace_back(ErrorRate(summary, pitch));
    // Happens when each pitch was named right every time; equal weights also avoid a division by
    // zero below.
    if (sum <= 0) {
        weights.assign(pitches.size(), 1.0);
        sum = static_cast<double>(pitches.size());
    }
    std::vector<std::pair<double, std::size_t>> remainders;
    int given = 0;
    // For example, error rates 0.5, 0.25 and 0.25 leave 21 to share: 10.5, 5.25 and 5.25 give 10,
    // 5 and 5, and the one left over goes to the first, for 14, 8 and 8 in all.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        double share = left * weights[i] / sum;
        int whole = static_cast<int>(std::floor(share));
        mix[pitches[i]] += whole;
        given += whole;
        remainders.push_back({share - whole, i});
    }
    // Stable, so equal remainders favour the pitch listed first.
    std::stable_sort(remainders.begin(), remainders.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; given < left && i < remainders.size(); ++i, ++given) ++mix[pitches[remainders[i].second]];
    // What the cap cuts is not shared out again: a single pitch reaches 30 and is cut to 20.
    for (auto& [pitch, count] : mix) count = std::min(count, MAX_EACH);
    return mix;
}

std::optional<PitchKey> PitchToWorkOn(const TrainingSummary& summary) {
    std::optional<PitchKey> weakest;
    // Above any real share, so the first pitch with enough throws is taken.
    double weakestAccuracy = 2;
    int weakestMedian = -1;
    for (const TrainingSummary::PitchLine& line : summary.pitches) {
        TrainingSummary::Figures overall = summary.Overall(line.pitch);
        if (overall.thrown < MIN_THROWN) continue;
        double accuracy = *overall.Accuracy();
        // The recent median is used for ties, then the older one; with neither it is 0, which
        // loses to any slower pitch.
        int median = line.recent.medianMs.value_or(line.before.medianMs.value_or(0));
        if (accuracy < weakestAccuracy || (accuracy == weakestAccuracy && median > weakestMedian)) {
            weakest = line.pitch;
            weakestAccuracy = accuracy;
            weakestMedian = median;
        }
    }
    return weakest;
}

std::string WorkOnSentence(const TrainingSummary* summary) {
    if (!summary || summary->total == 0) return "Face a few pitches in the batting cage, and your figures show here.";
    auto pitch = PitchToWorkOn(*summary);
    if (!pitch) return "Face each pitch a few more times, and the one to work on shows here.";
    TrainingSummary::Figures overall = summary->Overall(*pitch);
    int percent = static_cast<int>(std::lround(100.0 * *overall.Accuracy()));
    if (percent >= 90) return fmt::format("Every pitch is named right at least 9 times in 10. Keep it up!");
    return fmt::format("Work on the {}: named right {} of {} times ({}%).", PitchKeyToString(*pitch), overall.right,
                       overall.thrown, percent);
}

}  // namespace kovalt
