/*
 * Builds the map of pitch tips inside a static initialiser, which the language runs once even when
 * threads race to the first call.
 */
#include "game/core/pitch_catalog.h"

namespace kovalt {

const PitchCatalog::PitchInfoMap& PitchCatalog::Pitches() {
    static const PitchInfoMap pitches = [] {
        PitchInfoMap map;
        // This order, baseball before softball, is the order in which the map iterates.
        for (PitchKey key : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup, PitchKey::BBCurveball,
                             PitchKey::BBSlider, PitchKey::BB2SeamChangeup, PitchKey::SB4Seam, PitchKey::SBChangeup,
                             PitchKey::SBCurveball, PitchKey::SBDropball, PitchKey::SBRiseball, PitchKey::SBScrewball})
            map.Insert(key, PitchInfo(key));
        return map;
    }();
    return pitches;
}

}  // namespace kovalt
