/*
 * Switches between two scene groups by the player's ball type.
 */
#include "game/swing/ball_type_groups.h"

#include "game/webservice/player_profile.h"

namespace kovalt {

SceneObject* ShowPlayersGroup(const Ref<SceneObject>& baseballGroup, const Ref<SceneObject>& softballGroup) {
    auto profile = PlayerProfile::Instance();
    // With no signed-in player this is false, so the softball group is shown.
    bool baseball = profile && profile->ActiveGameType == BallType::Baseball;
    SceneObject* shown = baseball ? baseballGroup.Get() : softballGroup.Get();
    SceneObject* hidden = baseball ? softballGroup.Get() : baseballGroup.Get();
    // Either group may be missing; the other is still switched.
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
    return shown;
}

}  // namespace kovalt
