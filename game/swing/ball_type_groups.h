#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The count lists and the result rows each come in a baseball and a softball
// group; the signed-in player's group is shown (softball for any type but
// baseball) and the other hidden. Returns the group shown.
SceneObject* ShowPlayersGroup(const Ref<SceneObject>& baseballGroup, const Ref<SceneObject>& softballGroup);

}  // namespace kovalt
