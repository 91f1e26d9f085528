/*
 * Switches a choice between its two looks by setting the text colour and the underline object's
 * active state together; an unset reference is skipped, so either part may be absent.
 */
#include "game/shell/selection_button.h"

#include "game/shell/shell_colours.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void SelectionButton::DisplaySelected() {
    if (auto* text = ButtonText.Get()) text->color = shell_colours::SELECTED;
    if (auto* underline = ButtonUnderline.Get()) underline->Owner().SetActive(true);
}

void SelectionButton::DisplayDeselected() {
    if (auto* text = ButtonText.Get()) text->color = shell_colours::WHITE;
    if (auto* underline = ButtonUnderline.Get()) underline->Owner().SetActive(false);
}

}  // namespace kovalt
