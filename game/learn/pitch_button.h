#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One of learn mode's pitch buttons: the pitch's name, underlined in gold
// while it is the pitch shown.
class PitchButton : public ComponentOf<PitchButton> {
public:
    static constexpr Color SELECTED{255 / 255.0f, 200 / 255.0f, 8 / 255.0f, 1};
    static constexpr Color UNSELECTED{1, 1, 1, 1};

    // The button's place among the shown pitch buttons; set at activation.
    int Index = -1;
    Ref<Text> buttonText;
    Ref<Image> underline;
    kovalt::PitchKey pitchKey = kovalt::PitchKey::Unassigned;

    kovalt::PitchKey PitchKey() const { return pitchKey; }

    // True, and drawn selected, when the target is this button's pitch.
    bool UpdateAndGetButtonState(kovalt::PitchKey targetPitchKey);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(buttonText);
        map.Remap(underline);
    }
};

}  // namespace kovalt
