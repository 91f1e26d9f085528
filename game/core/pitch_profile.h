#pragma once

#include "game/core/insertion_ordered_map.h"
#include "game/core/vocabulary.h"

namespace kovalt {

// The pitches one ball type throws at one batting level, with each pitch's flight
// time in seconds. Pitches keeps the order of the tables; a spawner may replace
// the map of its own copy.
class PitchProfile {
public:
    using PitchMap = InsertionOrderedMap<PitchKey, float>;

    // Baseball selects the baseball table, any other ball type the softball one.
    // A level outside LittleLeague..Majors is an InvalidOperationError.
    PitchProfile(BallType ballType, kovalt::BattingLevel level);

    kovalt::BattingLevel BattingLevel;
    PitchMap Pitches;
};

}  // namespace kovalt
