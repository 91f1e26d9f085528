#pragma once

#include "game/core/vocabulary.h"
#include "game/learn/pitch_button.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One pitch of the aiming screen's menu: its name, underlined in gold while
// it is the slot's pitch.
class PitchOptionButton : public ComponentOf<PitchOptionButton> {
public:
    // The look of learn mode's pitch buttons.
    static constexpr Color SELECTED = PitchButton::SELECTED;
    static constexpr Color UNSELECTED = PitchButton::UNSELECTED;

    kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;
    Ref<Image> underline;
    Ref<Text> buttonText;

    PitchOptionButton& Select();
    void Deselect();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(underline);
        map.Remap(buttonText);
    }
};

}  // namespace kovalt
