/*
 * Looks up one pitch in the catalog and copies its two tips into the window.
 */
#include "game/learn/pitch_info_modal.h"

#include "game/core/pitch_catalog.h"
#include "game/core/pitch_info.h"

namespace kovalt {

PitchInfoModal& PitchInfoModal::HydratePitchInfo(PitchKey pitchKey) {
    const PitchInfo& info = PitchCatalog::Pitches().At(pitchKey);
    // An unset text is skipped and the other still filled.
    if (auto* text = visualTip.Get()) text->text = info.VisualTip;
    if (auto* text = battleTip.Get()) text->text = info.BattleTip;
    return *this;
}

}  // namespace kovalt
