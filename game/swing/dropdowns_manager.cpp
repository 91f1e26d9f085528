/*
 * Matches the pitch count rows to a level.
 */
#include "game/swing/dropdowns_manager.h"

#include "game/swing/ball_type_groups.h"
#include "game/swing/pitch_dropdown.h"

namespace kovalt {

void DropdownsManager::ConfigureDropdowns(const PitchProfile::PitchMap& activeProfile) {
    ShowPlayersGroup(baseballDropdowns, softballDropdowns);
    // Rows of both groups are visited, so those in the hidden group are set as well.
    for (auto* row : Owner().GetComponentsInChildren<PitchDropdown>(true))
        row->Owner().SetActive(activeProfile.Contains(row->PitchKey()));
}

}  // namespace kovalt
