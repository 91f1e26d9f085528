#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One row of the batting cage's result screen: the hits of one pitch type,
// and beside them how many of it were thrown ("OF 20"; optional).
class PitchResult : public ComponentOf<PitchResult> {
public:
    kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;
    Ref<Text> ResultText;
    Ref<Text> ThrownText;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(ResultText);
        map.Remap(ThrownText);
    }
};

}  // namespace kovalt
