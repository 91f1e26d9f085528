/*
 * Turns training figures into the short texts the training screen shows, and supplies its pitch
 * list and column labels. Missing figures become one shared dash, so a real 0% stays distinct from
 * no data.
 */
#include "game/insight/training_figures_text.h"

#include <fmt/format.h>
#include <cmath>

#include "game/core/pitch_profile.h"

namespace kovalt::training_text {

namespace {
constexpr const char* NONE = "\xE2\x80\x93";  // an en dash
}  // namespace

// Rounds to the nearest whole percent, halves upward: a share of 0.625 shows as 63%.
std::string Accuracy(const TrainingSummary::Figures& figures) {
    auto accuracy = figures.Accuracy();
    return accuracy ? fmt::format("{}%", std::lround(*accuracy * 100)) : NONE;
}

std::string MedianTime(const TrainingSummary::Figures& figures) {
    return figures.medianMs ? fmt::format("{:.2f} s", *figures.medianMs / 1000.0) : NONE;
}

// Majors is used because its row has no empty cells for either ball type; a lower level such as
// LittleLeague would give only three pitches.
std::vector<PitchKey> PitchesOf(BallType ballType) {
    return PitchProfile(ballType, BattingLevel::Majors).Pitches.Keys();
}

// Unique only within one ball type: "4S" and "CB" each stand for a baseball and a softball pitch.
std::string ShortName(PitchKey pitch) {
    switch (pitch) {
        case PitchKey::BB2Seam: return "2S";
        case PitchKey::BB4Seam: return "4S";
        case PitchKey::BB4SeamChangeup: return "4C";
        case PitchKey::BBCurveball: return "CB";
        case PitchKey::BBSlider: return "SL";
        case PitchKey::BB2SeamChangeup: return "2C";
        case PitchKey::SB4Seam: return "4S";
        case PitchKey::SBChangeup: return "CH";
        case PitchKey::SBCurveball: return "CB";
        case PitchKey::SBDropball: return "DB";
        case PitchKey::SBRiseball: return "RB";
        case PitchKey::SBScrewball: return "SC";
        default: return "?";
    }
}

}  // namespace kovalt::training_text
