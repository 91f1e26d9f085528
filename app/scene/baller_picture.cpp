/*
 * Looks the picture up once, in Start, and does nothing without an image or a picture source.
 */
#include "app/scene/baller_picture.h"

#include "platform/scene/image.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void BallerPicture::Start() {
    auto* image = Owner().GetComponent<Image>();
    if (image && pictures) image->SetSprite(pictures->Get256(ballerId));
}

}  // namespace kovalt
