#pragma once

#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// On the locker room's baller button (the template and every copy of it):
// the image that shows the baller and the mark shown while it is the one picked.
class BallerCell : public ComponentOf<BallerCell> {
public:
    Ref<Image> picture;
    Ref<SceneObject> pickedMark;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(picture);
        map.Remap(pickedMark);
    }
};

}  // namespace kovalt
