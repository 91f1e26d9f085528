/*
 * Checks the button's pitch against a target and shows the match through the label's colour and
 * the underline.
 */
#include "game/learn/pitch_button.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

bool PitchButton::UpdateAndGetButtonState(kovalt::PitchKey targetPitchKey) {
    const bool selected = targetPitchKey == pitchKey;
    // Label and underline are optional; the returned answer does not depend on either.
    if (auto* label = buttonText.Get()) label->color = selected ? SELECTED : UNSELECTED;
    if (auto* line = underline.Get()) line->Owner().SetActive(selected);
    return selected;
}

}  // namespace kovalt
