#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// On each item of the store's list, beside its button: the item it sells.
class StoreButton : public ComponentOf<StoreButton> {
public:
    Products TempName = Products::Unassigned;
    // Shown on a baller the player owns already; set by the scene.
    Ref<SceneObject> ownedMark;

    void RemapReferences(const CloneMap& map) override { map.Remap(ownedMark); }
};

// Raised by the store when one of its items is tapped.
class StoreButtonSelectedEventArgs {
public:
    explicit StoreButtonSelectedEventArgs(const kovalt::StoreButton& button) : button_(&button) {}
    const kovalt::StoreButton& StoreButton() const { return *button_; }

private:
    const kovalt::StoreButton* button_;
};

}  // namespace kovalt
