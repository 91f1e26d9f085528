#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One row of the batting cage's result screen: the hits of one pitch type.
class PitchResult : public ComponentOf<PitchResult> {
public:
    kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;
    Ref<Text> ResultText;

    void RemapReferences(const CloneMap& map) override { map.Remap(ResultText); }
};

}  // namespace kovalt
