/*
 * On a press, asks WeakPitchMix for a count for each pitch in the active profile and sets the
 * dropdown rows to match.
 */
#include "game/insight/weak_pitch_button.h"

#include "game/insight/weak_pitch_mix.h"
#include "game/swing/pitch_dropdown.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void WeakPitchButton::OnActivate() {
    if (!button) button = Owner().GetComponent<Button>();
    bindings_.Bind(button, [this] { Fill(); });
}

void WeakPitchButton::Fill() {
    auto* view = cage.Get();
    if (!view) return;
    const TrainingSummary* summary = sync ? sync->Summary() : nullptr;
    auto player = PlayerProfile::Instance();
    // Without a player, or with figures for the other ball type, the mix is worked out with no
    // summary, which weighs the pitches equally.
    if (summary && (!player || summary->ballType != player->ActiveGameType)) summary = nullptr;
    const auto mix = WeakPitchMix::For(view->ActiveProfile.Pitches.Keys(), summary);
    auto* manager = view->dropdownsManager.Get();
    if (!manager) return;
    for (auto* row : manager->Owner().GetComponentsInChildren<PitchDropdown>(false)) {
        auto it = mix.find(row->PitchKey());
        const int count = it == mix.end() ? 0 : it->second;
        // The value runs against the count: a count of 0 sets MAX_COUNT, and a count of MAX_COUNT
        // sets 0.
        if (Dropdown* list = row->List()) list->SetValue(PitchDropdown::MAX_COUNT - count);
    }
}

}  // namespace kovalt
