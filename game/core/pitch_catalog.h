#pragma once

#include "game/core/insertion_ordered_map.h"
#include "game/core/pitch_info.h"
#include "game/core/vocabulary.h"

namespace kovalt {

// The tips of all twelve pitches, built once on first use and never changed.
class PitchCatalog {
public:
    using PitchInfoMap = InsertionOrderedMap<PitchKey, PitchInfo>;

    static const PitchInfoMap& Pitches();
};

}  // namespace kovalt
