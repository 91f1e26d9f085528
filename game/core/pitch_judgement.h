#pragma once

#include <optional>

#include "game/core/vocabulary.h"

namespace kovalt {

// Where a pitch was judged. Stored and sent by number: never renumber.
enum class TrainingMode : int {
    BattingCage = 0,
    Career = 1,
    Battle = 2,
};

// One judged pitch, as the mode that judged it saw it: raised once a pitch at
// the moment of its call, for whoever keeps the training log.
struct PitchJudgedEventArgs {
    TrainingMode mode = TrainingMode::BattingCage;
    BallType ballType = BallType::Baseball;
    BattingLevel level = BattingLevel::LittleLeague;
    PitchKey pitch = PitchKey::Unassigned;
    // The pitch named; Unassigned when none was, and in a battle, whose tap names a cell.
    PitchKey answer = PitchKey::Unassigned;
    // The battle grid's cells: where the pitch ended and where the batter tapped (-1: none).
    int targetCell = -1;
    int swingCell = -1;
    bool right = false;
    // Frame time from the release to the answer; none when the pitch was taken without one.
    std::optional<double> recognitionSeconds;
};

}  // namespace kovalt
