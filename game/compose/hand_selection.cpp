/*
 * Runs the screen where the pitcher picks a throwing hand. Activate loads the four pictures, shows
 * both hands deselected and binds the buttons, which stay bound until Deactivate. A tap goes
 * through Select, which redraws the buttons and passes the hand to the battle host. Continue then
 * reads the hand from the pitch manager, the state that decides whether the player may move on to
 * the setup screen.
 */
#include "game/compose/hand_selection.h"

#include "game/compose/pitch_manager.h"
#include "game/compose/pvp_picture.h"
#include "platform/render/house_style.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {
// The chosen hand's button wears a gold outline besides its picture, so it reads without the picture too.
void ShowHand(const Ref<Button>& button, Image* picture, const SpriteHandle& sprite, bool selected) {
    if (picture) picture->SetSprite(sprite);
    auto* face = button ? button->Owner().GetComponent<Image>() : nullptr;
    // The outline sits on the button's own Image, a different one from the picture, so either may
    // be absent without affecting the other.
    if (!face) return;
    face->outlineWidth = selected ? 8.0f : 0.0f;
    face->outlineColor = house::GOLD;
}
}  // namespace

void HandSelection::Activate() {
    leftSelectedSprite = PvpPicture(&UI::PVP::LeftHandSelectedSprite);
    leftDeselectedSprite = PvpPicture(&UI::PVP::LeftHandDeselectedSprite);
    rightSelectedSprite = PvpPicture(&UI::PVP::RightHandSelectedSprite);
    rightDeselectedSprite = PvpPicture(&UI::PVP::RightHandDeselectedSprite);
    Owner().SetActive(true);
    // Both hands start deselected, also when the last turn's hand is kept.
    ShowHands(PitchHand::Unassigned);
    // Clearing first keeps a reopened screen from running each action twice.
    bindings_.Clear();
    bindings_.Bind(backButton, [this] {
        if (auto* host = battleManager.Get()) host->CloseForRefund(false);
        Deactivate();
    });
    bindings_.Bind(leftHandButton, [this] { SelectLeft(); });
    bindings_.Bind(rightHandButton, [this] { SelectRight(); });
    bindings_.Bind(continueButton, [this] { PuntToPitchSetup(); });
    // The manager may still hold a hand from before, so Continue can be usable although neither
    // button looks selected.
    RefreshContinue();
}

void HandSelection::Deactivate() {
    bindings_.Clear();
    Owner().SetActive(false);
}

void HandSelection::SelectLeft() { Select(PitchHand::Left); }
void HandSelection::SelectRight() { Select(PitchHand::Right); }

void HandSelection::Select(PitchHand hand) {
    ShowHands(hand);
    // The host must be told before RefreshContinue, which looks at the manager's hand and not at
    // the one tapped here.
    if (auto* host = battleManager.Get()) host->SetPitchHand(hand);
    RefreshContinue();
}

void HandSelection::ShowHands(PitchHand selected) {
    const bool left = selected == PitchHand::Left, right = selected == PitchHand::Right;
    ShowHand(leftHandButton, leftHandButtonImage.Get(), left ? leftSelectedSprite : leftDeselectedSprite, left);
    ShowHand(rightHandButton, rightHandButtonImage.Get(), right ? rightSelectedSprite : rightDeselectedSprite, right);
}

void HandSelection::RefreshContinue() {
    auto* manager = pitchManager.Get();
    if (auto* button = continueButton.Get())
        button->SetInteractable(manager && manager->PitchHand != PitchHand::Unassigned);
}

void HandSelection::PuntToPitchSetup() {
    auto* manager = pitchManager.Get();
    // Repeats the condition of the Continue button, because this method is public and can be
    // called without a tap.
    if (!manager || manager->PitchHand == PitchHand::Unassigned) return;
    manager->ShowPitchSetup();
    Deactivate();
}

}  // namespace kovalt
