#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// One cell of the battle's swing grid: shows a right or a wrong swing.
class SpawnerNode : public ComponentOf<SpawnerNode> {
public:
    Ref<SceneObject> correctImage;
    Ref<SceneObject> incorrectImage;

    void CleanDisplay() {
        Set(correctImage, false);
        Set(incorrectImage, false);
    }
    void DisplayCorrect() { Set(correctImage, true); }
    void DisplayIncorrect() { Set(incorrectImage, true); }

    void RemapReferences(const CloneMap& map) override {
        map.Remap(correctImage);
        map.Remap(incorrectImage);
    }

private:
    static void Set(const Ref<SceneObject>& object, bool shown) {
        if (auto* o = object.Get()) o->SetActive(shown);
    }
};

}  // namespace kovalt
