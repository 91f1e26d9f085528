#pragma once

#include "app/scene/screen_services.h"
#include "game/battle/friends_list.h"
#include "platform/scene/button.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The friends list panel over a screen (the home tab, the settings window):
// the rows, the number field and its add button, over a dim button that
// closes it (`closeButton`). Both start hidden.
FriendsList& BuildFriendsList(SceneObject& home, const ScreenServices& services, Button*& closeButton);

}  // namespace kovalt
