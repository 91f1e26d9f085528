#pragma once

#include "game/battle/pitch_composer.h"
#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

class PitchManager;

// The composer's first screen: the pitcher throws left- or right-handed.
// Continue leads to the six slots once a hand is chosen; back leaves the
// battle (refunding a new battle's fee).
class HandSelection : public ComponentOf<HandSelection> {
public:
    // Taken from the battle's package when the screen opens.
    SpriteHandle leftSelectedSprite;
    SpriteHandle leftDeselectedSprite;
    SpriteHandle rightSelectedSprite;
    SpriteHandle rightDeselectedSprite;
    Ref<Button> backButton;
    Ref<Button> leftHandButton;
    Ref<Button> rightHandButton;
    Ref<Button> continueButton;
    Ref<Image> leftHandButtonImage;
    Ref<Image> rightHandButtonImage;
    Ref<PitchComposerHost> battleManager;
    Ref<PitchManager> pitchManager;

    void Activate();
    void Deactivate();
    void SelectLeft();
    void SelectRight();
    // Continue: to the setup screen when a hand is chosen, else nothing.
    void PuntToPitchSetup();

private:
    void Select(PitchHand hand);
    void ShowHands(PitchHand selected);
    void RefreshContinue();

    ControlBindings bindings_;
};

}  // namespace kovalt
