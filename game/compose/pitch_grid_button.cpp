/*
 * Draws the state of one aiming cell with two images: an overlay shared by the invalid and
 * selected looks, and an arrow for the pitch's movement. MarkInvalid also blocks the cell's
 * button, and ResetButton undoes both looks and the block. SelectButton and DeselectButton change
 * only the images, never whether the cell takes taps.
 */
#include "game/compose/pitch_grid_button.h"

#include "game/compose/pvp_picture.h"
#include "platform/scene/button.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {
void SetShown(Image* image, bool shown) {
    if (image) image->Owner().SetActive(shown);
}
}  // namespace

bool PitchGridButton::IsInvalid() const {
    auto* button = Owner().GetComponent<Button>();
    // The button's interactable state is the only record of invalidity, so a cell without a Button
    // is never invalid.
    return button && !button->Interactable();
}

void PitchGridButton::SetInteractable(bool interactable) {
    if (auto* button = Owner().GetComponent<Button>()) button->SetInteractable(interactable);
}

void PitchGridButton::MarkInvalid() {
    if (auto* overlay = buttonSelected.Get()) {
        overlay->SetSprite(invalidSprite);
        overlay->color.a = OVERLAY_ALPHA;
        overlay->preserveAspect = true;
        SetShown(overlay, true);
    }
    SetInteractable(false);
}

void PitchGridButton::ResetButton() {
    if (auto* overlay = buttonSelected.Get()) {
        overlay->ClearSprite();
        // Back to opaque white, since both looks lower the alpha to 123 / 255, about 0.48.
        overlay->color = {1, 1, 1, 1};
        SetShown(overlay, false);
    }
    SetShown(pitchPath.Get(), false);
    SetInteractable(true);
}

void PitchGridButton::SelectButton(PitchHand pitchHand, PitchKey pitchKey) {
    if (auto* overlay = buttonSelected.Get()) {
        overlay->color.a = OVERLAY_ALPHA;
        overlay->SetSprite(selectedSprite);
        SetShown(overlay, true);
    }
    if (auto* arrow = pitchPath.Get()) {
        // The direction depends on the hand as well as the pitch, so the arrow is looked up again
        // on each selection.
        arrow->SetSprite(PvpPicture([&] { return UI::PVP::GetPitchDirection(pitchHand, pitchKey); }));
        SetShown(arrow, true);
    }
}

void PitchGridButton::DeselectButton() {
    SetShown(pitchPath.Get(), false);
    SetShown(buttonSelected.Get(), false);
}

}  // namespace kovalt
