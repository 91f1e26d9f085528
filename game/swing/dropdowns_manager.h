#pragma once

#include "game/core/pitch_profile.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The batting cage's count lists: the group of the player's ball type is shown,
// and in it the rows of the pitches the chosen level throws.
class DropdownsManager : public ComponentOf<DropdownsManager> {
public:
    Ref<SceneObject> baseballDropdowns;
    Ref<SceneObject> softballDropdowns;

    // activeProfile is the level's flight-time table.
    void ConfigureDropdowns(const PitchProfile::PitchMap& activeProfile);
};

}  // namespace kovalt
