#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/vocabulary.h"

namespace kovalt {

// What the web service answers about the player's whole training log for one
// ball type: per pitch, the last 7 days beside the time before; per day, the
// last 30 days; and which pitch was taken for which.
struct TrainingSummary {
    struct Figures {
        int thrown = 0;
        int right = 0;
        // Of the right answers; none when there was no right answer.
        std::optional<int> medianMs;

        // 0 to 1; none when nothing was thrown.
        std::optional<double> Accuracy() const;
    };
    struct PitchLine {
        PitchKey pitch = PitchKey::Unassigned;
        Figures recent;
        Figures before;
    };
    struct DayLine {
        // Days since 1970-01-01 (UTC).
        std::int64_t day = 0;
        Figures figures;
    };
    struct Confusion {
        PitchKey pitch = PitchKey::Unassigned;
        PitchKey answer = PitchKey::Unassigned;
        int count = 0;
    };

    static constexpr int RECENT_DAYS = 7;
    static constexpr int PLOTTED_DAYS = 30;

    BallType ballType = BallType::Baseball;
    std::int64_t today = 0;
    std::int64_t total = 0;
    std::vector<PitchLine> pitches;
    std::vector<DayLine> days;
    std::vector<Confusion> confusion;

    // Nothing, with the reason in `error`, for text that is not a summary.
    static std::optional<TrainingSummary> FromJson(const std::string& json, std::string& error);

    const PitchLine* Line(PitchKey pitch) const;
    // Recent and before together.
    Figures Overall(PitchKey pitch) const;
    int Confused(PitchKey pitch, PitchKey answer) const;
};

}  // namespace kovalt
