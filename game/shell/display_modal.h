#pragma once

#include "game/shell/giveaway_popup.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The full-screen information modal of the season pass rewards: a large
// picture and its explanation. One per scene; a second removes itself.
class DisplayModal : public ComponentOf<DisplayModal> {
public:
    Ref<Image> Display;
    Ref<SceneObject> Background;
    Ref<kovalt::GiveawayPopup> GiveawayPopup;
    Ref<Text> MoreInfoText;

    static DisplayModal* Instance();

    void ShowThing();
    void ShowGiveaway();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(Display);
        map.Remap(Background);
        map.Remap(GiveawayPopup);
        map.Remap(MoreInfoText);
    }
};

}  // namespace kovalt
