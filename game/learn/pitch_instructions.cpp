/*
 * Shows one of four instruction overlays, picked by the player's role and the ball type. Both
 * public display methods go through Display, which also arms the clear button that closes the
 * overlay again.
 */
#include "game/learn/pitch_instructions.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void PitchInstructions::DisplayPitchInstructions(BallType ballType) {
    Display(ballType == BallType::Baseball ? pitcherInstructionsBB : pitcherInstructionsSB);
}

void PitchInstructions::DisplayHitterInstructions(BallType ballType) {
    Display(ballType == BallType::Baseball ? hitterInstructionsBB : hitterInstructionsSB);
}

// HideInstructions also hides the overlay about to be shown, so it has to run before SetShown.
void PitchInstructions::Display(const Ref<SceneObject>& shown) {
    Owner().SetActive(true);
    ActivateScreen();
    HideInstructions();
    SetShown(shown, true);
}

void PitchInstructions::HideInstructions() {
    for (auto* overlay : {&pitcherInstructionsBB, &pitcherInstructionsSB, &hitterInstructionsBB, &hitterInstructionsSB})
        SetShown(*overlay, false);
}

void PitchInstructions::ActivateScreen() {
    // Shown twice before a tap, the overlay still closes on one tap.
    clearBinding_.Clear();
    clearBinding_.Bind(ClearModalButton, [this] {
        // Unbinding first makes the tap count once; the next Display binds again.
        clearBinding_.Clear();
        HideInstructions();
        Owner().SetActive(false);
    });
}

}  // namespace kovalt
