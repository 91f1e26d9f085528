#pragma once

#include <string>

#include "game/core/vocabulary.h"

namespace kovalt {

// The two coaching tips of a pitch: how it looks, and where it goes.
class PitchInfo {
public:
    // Unassigned, the bounds and any value outside the twelve pitches are a NotImplementedError.
    explicit PitchInfo(kovalt::PitchKey pitchKey);

    kovalt::PitchKey PitchKey;
    std::string VisualTip;
    std::string BattleTip;
};

}  // namespace kovalt
