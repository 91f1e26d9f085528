/*
 * Switches between two groups of buttons by the profile's ball type, hiding one group before it
 * shows the other, and skips a group whose reference is empty.
 */
#include "game/spawner/pitch_type_manager.h"

#include "game/webservice/player_profile.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& group, bool shown) {
    if (auto* object = group.Get()) object->SetActive(shown);
}
}  // namespace

void PitchTypeManager::ShowButtons() {
    auto profile = PlayerProfile::Instance();
    // Without a profile the type is Unassigned, which matches neither branch.
    BallType type = profile ? profile->ActiveGameType : BallType::Unassigned;
    if (type == BallType::Baseball) {
        SetShown(softballButtons, false);
        SetShown(baseballButtons, true);
    } else if (type == BallType::Softball) {
        SetShown(baseballButtons, false);
        SetShown(softballButtons, true);
    }
}

void PitchTypeManager::HideButtons() {
    SetShown(baseballButtons, false);
    SetShown(softballButtons, false);
}

}  // namespace kovalt
