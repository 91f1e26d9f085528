/*
 * Applies a look to an answer button, sprite and tint together; without an Image nothing changes.
 */
#include "game/spawner/answer_button.h"

#include "platform/scene/scene_object.h"

namespace kovalt {

void AnswerButton::Show(const SpriteHandle& sprite, Color color) {
    if (!buttonImage) buttonImage = Owner().GetComponent<Image>();
    Image* image = buttonImage.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->color = color;
}

}  // namespace kovalt
