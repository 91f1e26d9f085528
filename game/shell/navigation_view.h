#pragma once

#include <vector>

#include "game/shell/view.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace kovalt {

// The navigation view: the tabs, the hub and the HUD. Each showing dresses
// the hub's buttons in the player's game and names the top level on the
// battle lock.
class NavigationView : public ComponentOf<NavigationView, View> {
public:
    std::vector<SpriteHandle> baseballSprites;
    std::vector<SpriteHandle> softballSprites;
    std::vector<Ref<Image>> buttonImages;
    Ref<Text> pvpLockText;

    void OnActivate() override;

    void RemapReferences(const CloneMap& map) override {
        for (auto& image : buttonImages) map.Remap(image);
        map.Remap(pvpLockText);
    }
};

}  // namespace kovalt
