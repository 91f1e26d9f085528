#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// One answer button: names a pitch, and shows whether it was the right answer.
// Each look is a picture and a tint, so the marks read even where the scene
// has no pictures for them.
class AnswerButton : public ComponentOf<AnswerButton> {
public:
    kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;

    SpriteHandle correctSprite;
    SpriteHandle incorrectSprite;
    SpriteHandle defaultSprite;
    Color correctColor{0.2f, 0.75f, 0.3f, 1};
    Color incorrectColor{0.85f, 0.2f, 0.2f, 1};
    Color defaultColor{1, 1, 1, 1};

    // Looked up on the button's own object on first use when the scene leaves it unset.
    Ref<Image> buttonImage;

    void ShowCorrect() { Show(correctSprite, correctColor); }
    void ShowIncorrect() { Show(incorrectSprite, incorrectColor); }
    void CleanButton() { Show(defaultSprite, defaultColor); }

    void RemapReferences(const CloneMap& map) override { map.Remap(buttonImage); }

private:
    void Show(const SpriteHandle& sprite, Color color);
};

}  // namespace kovalt
