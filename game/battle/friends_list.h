#pragma once

#include <string>

#include "game/battle/friend_object.h"
#include "game/core/picture_source.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/input_field.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The friends list panel: a row per friend of the friend catalog, and a field
// where an account number is typed and added. Usable from its first
// Initialize (the home view's first opening) on.
class FriendsList : public ComponentOf<FriendsList> {
public:
    Ref<Button> addFreindButton;
    Ref<InputField> userInputField;
    // The row template; it may sit anywhere and is never destroyed by a rebuild.
    Ref<FriendObject> friendObject;
    Ref<SceneObject> content;
    Ref<Text> statusText;
    bool isReady = false;

    static FriendsList* Instance();

    void Initialize();
    void PopulateFriendDisplays();
    Routine ShowStatusText(std::string text);

    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(addFreindButton);
        map.Remap(userInputField);
        map.Remap(friendObject);
        map.Remap(content);
        map.Remap(statusText);
    }

private:
    void AddFriend();
};

}  // namespace kovalt
