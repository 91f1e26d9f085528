#pragma once

#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/sprite.h"

namespace kovalt {

class BackgroundSelectedEventArgs {
public:
    explicit BackgroundSelectedEventArgs(SpriteHandle sprite) : BackgroundSprite(std::move(sprite)) {}
    SpriteHandle BackgroundSprite;
};

// The home field chooser, and the field shown behind the lobby and the
// battle screens. The service says which fields the player has unlocked;
// a chosen field is kept on the device and carried by the battles the
// player starts.
class BattleBackgroundManager : public ComponentOf<BattleBackgroundManager> {
public:
    static constexpr const char* backgroundKey = "homebackgroundid";

    Ref<SceneObject> contentRoot;
    // Copied once per field.
    Ref<Button> buttonTemplate;
    Ref<Image> backgroundImage;
    bool isLoaded = false;

    // Shows the chooser; the field list is asked for once until DestroyButtons.
    void Open();
    void Close();
    void HydrateHomefield();
    void HydrateField(const std::string& spriteID);
    void DestroyButtons();
    void Select(const BackgroundSelectedEventArgs& args);
    // The reply: entries separated by ":", one per field in picker order; a
    // missing or empty one leaves its field locked.
    void BuildButtons(const std::string& reply);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(contentRoot);
        map.Remap(buttonTemplate);
        map.Remap(backgroundImage);
    }

private:
    void Show(const SpriteHandle& sprite);

    ControlBindings bindings_;
    bool awaitingReply_ = false;
};

}  // namespace kovalt
