/*
 * Fills a pitch row's selection list once and reads the chosen count back from the text it shows.
 */
#include "game/swing/pitch_dropdown.h"

#include <charconv>
#include <string>
#include <vector>

#include "game/core/pitch_names.h"
#include "platform/log/log.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

Dropdown* PitchDropdown::List() const { return Owner().GetComponentInChildren<Dropdown>(true); }

std::optional<int> PitchDropdown::Count() {
    // A window may read the row before Awake has run; the list would then have no counts yet.
    Populate();
    Dropdown* list = List();
    if (!list) {
        log::Warning("Pitch count row {} has no selection list", Owner().Path());
        return std::nullopt;
    }
    std::string text = list->ShownText();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12 x" stops early and is refused.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        log::Warning("Pitch count row {} shows no count", Owner().Path());
        return std::nullopt;
    }
    return value;
}

void PitchDropdown::Populate() {
    if (populated_) return;
    // Set before the list is looked up, so a row without one is not tried again.
    populated_ = true;
    if (Dropdown* list = List()) {
        std::vector<std::string> counts;
        // Highest first: index 0 is "20" and index 20 is "0".
        for (int count = MAX_COUNT; count >= 0; --count) counts.push_back(std::to_string(count));
        list->ClearOptions();
        list->AddOptions(counts);
        list->SetValueWithoutNotify(0);
    }
    if (auto* label = pitchLabel.Get()) label->text = PitchKeyToString(pitchKey);
}

}  // namespace kovalt
