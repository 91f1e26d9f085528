#pragma once

#include <cstdint>
#include <string>

#include "game/core/picture_source.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One row of the friends list: the friend's baller and name, and a button
// that removes the friend.
class FriendObject : public ComponentOf<FriendObject> {
public:
    Ref<Image> DisplayBaller;
    Ref<Text> DisplayName;
    Ref<Button> RemoveFriendButton;
    // Set by the scene (and copied into every row made from the template).
    PictureSource* pictures = nullptr;

    void ConfigureObject(std::int32_t userId, const std::string& ballerId, const std::string& displayName);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(DisplayBaller);
        map.Remap(DisplayName);
        map.Remap(RemoveFriendButton);
    }

private:
    void RemoveFriend(std::int32_t userId);

    ControlBindings bindings_;
};

}  // namespace kovalt
