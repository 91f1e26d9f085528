/*
 * Switches a menu entry between its two looks by changing text colour and underline together;
 * Select returns the entry itself so the caller can keep it.
 */
#include "game/compose/pitch_option_button.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

PitchOptionButton& PitchOptionButton::Select() {
    if (auto* line = underline.Get()) line->Owner().SetActive(true);
    if (auto* text = buttonText.Get()) text->color = SELECTED;
    return *this;
}

void PitchOptionButton::Deselect() {
    if (auto* text = buttonText.Get()) text->color = UNSELECTED;
    if (auto* line = underline.Get()) line->Owner().SetActive(false);
}

}  // namespace kovalt
