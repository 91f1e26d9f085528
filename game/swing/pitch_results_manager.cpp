/*
 * Writes a run's hits and thrown counts into the result rows of the player's group.
 * ConfigureResults decides which rows are visible; ShowThrown changes text alone.
 */
#include "game/swing/pitch_results_manager.h"

#include <string>

#include "game/swing/ball_type_groups.h"
#include "game/swing/pitch_result.h"

namespace kovalt {

void PitchResultsManager::ConfigureResults(const std::map<PitchKey, int>& scorecard) {
    SceneObject* group = ShowPlayersGroup(baseballDropdowns, softballDropdowns);
    if (!group) return;
    for (auto* row : group->GetComponentsInChildren<PitchResult>(true)) {
        auto it = scorecard.find(row->PitchKey);
        // Presence in the scorecard counts, not the number: a pitch thrown with 0 hits keeps its
        // row and shows "0".
        row->Owner().SetActive(it != scorecard.end());
        if (it == scorecard.end()) continue;
        if (auto* text = row->ResultText.Get()) text->text = std::to_string(it->second);
    }
}

void PitchResultsManager::ShowThrown(const InsertionOrderedMap<PitchKey, int>& thrown) {
    SceneObject* group = ShowPlayersGroup(baseballDropdowns, softballDropdowns);
    if (!group) return;
    for (auto* row : group->GetComponentsInChildren<PitchResult>(true)) {
        auto* text = row->ThrownText.Get();
        if (!text) continue;
        // A pitch that was not thrown gets an empty text, which clears the count of an earlier
        // run.
        text->text = thrown.Contains(row->PitchKey) ? "OF " + std::to_string(thrown.At(row->PitchKey)) : std::string{};
    }
}

}  // namespace kovalt
