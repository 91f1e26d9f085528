#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/insight/training_summary.h"

namespace kovalt::training_text {

// "80%", or a dash when nothing was thrown.
std::string Accuracy(const TrainingSummary::Figures& figures);
// "0.62 s", or a dash without a right answer.
std::string MedianTime(const TrainingSummary::Figures& figures);
// Every pitch of the ball type, in the order of the pitch tables.
std::vector<PitchKey> PitchesOf(BallType ballType);
// Two letters for a pitch, for the heat map's columns ("CB").
std::string ShortName(PitchKey pitch);

}  // namespace kovalt::training_text
