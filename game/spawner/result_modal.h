#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The flash over the play area that says whether a pitch was a hit or a strike.
class ResultModal : public ComponentOf<ResultModal> {
public:
    Ref<SceneObject> correctImage;
    Ref<SceneObject> strikeImage;

    // Shows the hit or the strike mark; the other is left as it is.
    void DisplayResult(bool isCorrect);
    void HideModal();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(correctImage);
        map.Remap(strikeImage);
    }
};

}  // namespace kovalt
