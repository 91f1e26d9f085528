#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// Learn mode's tip window: how the pitch looks, and where it goes.
class PitchInfoModal : public ComponentOf<PitchInfoModal> {
public:
    Ref<Text> visualTip;
    Ref<Text> battleTip;

    // Fills both tips from the pitch catalog; returns this window.
    PitchInfoModal& HydratePitchInfo(PitchKey pitchKey);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(visualTip);
        map.Remap(battleTip);
    }
};

}  // namespace kovalt
