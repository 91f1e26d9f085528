#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// Shows a sprite tinted by a colour. The sprite belongs to its package: once the
// package closes, the image shows nothing.
class Image : public ComponentOf<Image> {
public:
    Color color;
    bool preserveAspect = false;
    // Fraction shown of a filled bar, 0..1 (1 for ordinary pictures).
    float fillAmount = 1.0f;
    // The panel's shape, in canvas pixels: rounded corners (half the shorter
    // side makes a circle, which also crops a picture), an outline inside the
    // edge and a soft shadow below.
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor{1, 1, 1, 1};
    bool shadow = false;

    void SetSprite(const SpriteRef& sprite) { sprite_ = sprite; }
    void SetSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
    void ClearSprite() { sprite_.reset(); }
    SpriteRef GetSprite() const { return sprite_.lock(); }
    std::string SpriteName() const {
        auto s = sprite_.lock();
        return s ? s->name : std::string{};
    }

private:
    SpriteHandle sprite_;
};

}  // namespace kovalt
