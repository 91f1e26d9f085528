#pragma once

#include <string>

#include "game/battle/battle_packet.h"
#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One of the six pitch slots of the setup screen: the pitch's icon and name,
// and where it is aimed. Tapping it opens the aiming screen for it.
class PitchSelectionButton : public ComponentOf<PitchSelectionButton> {
public:
    static constexpr const char* EMPTY_NAME = "CHOOSE PITCH";
    static constexpr const char* NO_TARGET = "NO TARGET YET";

    Ref<Text> pitchName;
    Ref<Image> pitchImage;
    // Where the slot is aimed, in words ("HIGH, INSIDE LEFT"); optional.
    Ref<Text> targetText;

    int GridIndex() const { return gridIndex_; }
    kovalt::PitchKey PitchKey() const { return pitchKey_; }
    BattlePitch Pitch() const { return {pitchKey_, gridIndex_}; }

    void ResetButton();
    // A different pitch than the slot held clears its target: the old target
    // may be one the new pitch cannot reach.
    void SetPitch(kovalt::PitchKey pitchKey);
    void SetGridIndex(int targetIndex);

    // The words for a cell of the grid as the batter sees it; "NO TARGET YET" for none.
    static std::string TargetWords(int gridIndex);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(pitchName);
        map.Remap(pitchImage);
        map.Remap(targetText);
    }

private:
    void ShowTarget();

    int gridIndex_ = -1;
    kovalt::PitchKey pitchKey_ = kovalt::PitchKey::Unassigned;
};

}  // namespace kovalt
